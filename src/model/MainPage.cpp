#include "model/MainPage.h"

#include "model/PageFile.h"

namespace kanvix {
namespace {

int NextPageId()
{
    static int last = 0;
    return ++last;
}

} // namespace

MainPage::MainPage(const QSize& size, const QString& title) : pageId(NextPageId()), size(size), title(title)
{
}

std::unique_ptr<MainPage> MainPage::Duplicate() const
{
    auto copy = std::make_unique<MainPage>(size, title);
    copy->objects = CloneAll(objects);
    copy->modified = true;
    return copy;
}

QByteArray MainPage::Save(const MainDoc& doc, QSet<QString>& attachments) const
{
    return PageXml(size, title, objects, doc, attachments);
}

} // namespace kanvix
