#include "model/Mixins.h"
#include "storage/Templates.h"
#include "support/Support.h"

#include <QImage>

namespace kanvix {
namespace {

QSet<int> LinkedPages(const MainPage& page)
{
    QSet<int> ids;
    for (const ObjectPtr& object : page.objects) {
        if (const auto* linkTo = dynamic_cast<const LinkTo*>(object.get()))
            ids += QSet<int>(linkTo->links.begin(), linkTo->links.end());
    }
    ids.remove(0);
    return ids;
}

TEST(Samples, OpenWithLinksThatReachEveryPage)
{
    const QString folder = KANVIX_SAMPLES_DIR "/";
    for (const QString title : {"Desktop Dialog", "Phone App", "Web Site"}) {
        SCOPED_TRACE(qPrintable(title));
        EXPECT_EQ(QImage(TemplatePreview(folder, title)).size(), kCardSize);
        MainDoc doc;
        const ReadOutcome outcome = OpenPackage(doc, TemplatePackage(folder, title), false);
        ASSERT_TRUE(outcome.read);
        EXPECT_EQ(outcome.errors, QStringList());
        EXPECT_GT(doc.PageCount(), 2);

        QList<int> reached = {doc.PageAt(1)->pageId};
        for (qsizetype i = 0; i < reached.size(); ++i) {
            const MainPage* page = doc.PageById(reached[i]);
            ASSERT_NE(page, nullptr);
            const QSet<int> targets = LinkedPages(*page);
            EXPECT_FALSE(targets.isEmpty()) << "no way on from " << qPrintable(page->title);
            for (const int id : targets) {
                if (!reached.contains(id))
                    reached.append(id);
            }
        }
        EXPECT_EQ(reached.size(), doc.PageCount());
    }
}

} // namespace
} // namespace kanvix
