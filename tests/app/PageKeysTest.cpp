#include "app/AppTest.h"
#include "panels/property/Property.h"
#include "support/PropertyPanel.h"

#include <QClipboard>
#include <QMimeData>

namespace kanvix::test {
namespace {

/// Where the keys are while a key with Ctrl is pressed.
class PageKeys : public AppTest
{
protected:
    /// Presses the key and says what it did to the page: a step that Ctrl+D, Ctrl+L or Ctrl+N makes, or the
    /// page file that Ctrl+E writes, and what the element's caption is then.
    QString Outcome(const QString& key, const ObjectPtr& object)
    {
        const QString exported = TempPath(QString("exported %1.xml").arg(++m_exports));
        if (key == "Ctrl+E")
            user.ChooseFile(exported);
        MainPage& page = Doc().CurrentPage();
        const size_t count = page.objects.size();
        const int pages = Doc().PageCount();
        QTest::keySequence(QApplication::focusWindow(), QKeySequence(key));
        QCoreApplication::processEvents();
        QStringList outcome;
        if (page.objects.size() != count)
            outcome += "duplicated";
        if (object->locked)
            outcome += "locked";
        if (Doc().PageCount() != pages)
            outcome += "new page";
        if (QFile::exists(exported))
            outcome += ContentOf(exported).contains("<p>" + object->caption.toUtf8() + "</p>")
                           ? "exported"
                           : "exported before";
        outcome += View().IsEditing() ? "editing" : object->caption;
        return outcome.join(", ");
    }

private:
    int m_exports = 0;
};

} // namespace

// A key with Ctrl acts as it does on the page, except a text's own Select All, Copy, Cut, Paste, Undo and
// Redo: in a caption editor, which it ends first as a click outside does, one that a pasted picture opened
// among them, and in a field of the panel, where Qt's line edit would take Ctrl+E for itself.
TEST_F(PageKeys, AKeyWithCtrlActsWhereverTheTextHasTheKeys)
{
    const struct
    {
        QString key;
        QString outcome;
    } cases[] = {{"Ctrl+E", "exported, x"},
                 {"Ctrl+D", "duplicated, x"},
                 {"Ctrl+L", "locked, x"},
                 {"Ctrl+N", "new page, x"}};
    const auto picture = [] {
        auto* data = new QMimeData;
        data->setImageData(QImage::fromData(PngBytes(Qt::red)));
        QGuiApplication::clipboard()->setMimeData(data);
    };
    for (const auto& row : cases) {
        for (const KindId kind : {KindId::Label, KindId::TextArea, KindId::Image}) {
            SCOPED_TRACE(qPrintable(row.key + ' ' + QString::number(int(kind))));
            Doc().SetCurrentPage(0);
            Activate();
            View().setFocus();
            if (kind == KindId::Image) {
                picture();
                Press("Ctrl+V");
            } else {
                Push<AddCommand>(Doc(), CreateObject(kind, {100, 100}));
                Press("Return");
            }
            ASSERT_TRUE(View().IsEditing());
            const ObjectPtr object = Objects().back();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "x");
            EXPECT_EQ(Outcome(row.key, object), row.outcome);
        }
        Doc().SetCurrentPage(0);
        const ObjectPtr object = Objects().back();
        Doc().ClearSelection();
        Doc().AddToSelection({object}, false);
        Doc().UpdateProperty();
        Activate();
        auto& field = Control<QLineEdit>(*Find<Property>(), "Bounds:");
        QTest::mouseClick(&field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), &field);
        object->locked = false;
        EXPECT_EQ(Outcome(row.key, object), row.outcome);
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace kanvix::test
