#include "dialogs/RestoreDlg.h"

#include "dialogs/Controls.h"
#include "model/Box.h"
#include "support/Modal.h"

#include <QListWidget>

namespace kanvix::test {
namespace {

struct RestoreDialog : testing::Test
{
    RestoreDialog()
    {
        for (const QSize& size : {QSize(800, 600), QSize(200, 800), QSize(400, 320)}) {
            doc.NewPage();
            doc.CurrentPage().size = size;
            doc.CurrentPage().objects = {MakeBox({QPointF(), size})};
            closed.append(&doc.CurrentPage());
            doc.CloseCurrentPage();
        }
        doc.MarkSaved();
    }

    MainDoc doc;
    QList<const MainPage*> closed;
};

} // namespace

TEST_F(RestoreDialog, OkAppendsTheTickedPagesAndCancelNone)
{
    for (const QString button : {"Cancel", "OK"}) {
        EXPECT_FALSE(doc.IsModified());
        RestoreDlg dialog(doc, nullptr);
        EXPECT_TRUE(LabelsOf(dialog).contains("Found 3 closed pages."));
        for (const int row : {2, 1})
            Shown<QListWidget>(dialog).item(row)->setCheckState(Qt::Checked);
        ButtonOf(dialog, button).click();
    }
    EXPECT_EQ(doc.PageAt(2), closed[1]);
    EXPECT_EQ(doc.PageAt(3), closed[2]);
    EXPECT_EQ(doc.ClosedPages().size(), 1u);
    EXPECT_EQ(doc.CurrentNumber(), 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RestoreDialog, PreviewsTheCurrentRowFittedAndCentred)
{
    RestoreDlg dialog(doc, nullptr);
    EXPECT_EQ(PreviewOf(dialog).pixelColor(5, 9), QColor(Qt::white));
    EXPECT_EQ(PreviewOf(dialog).pixelColor(5, 10), QColor(Qt::black));
    Shown<QListWidget>(dialog).setCurrentRow(1);
    EXPECT_EQ(PreviewOf(dialog).pixelColor(159, 5), QColor(Qt::white));
    EXPECT_EQ(PreviewOf(dialog).pixelColor(160, 5), QColor(Qt::black));
}

TEST_F(RestoreDialog, ClearAllAsksFirst)
{
    RestoreDlg dialog(doc, nullptr);
    dialog.show();
    ModalUser user;
    user.Press(QMessageBox::Cancel).Press(QMessageBox::Ok);
    ButtonOf(dialog, "Clear All").click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(doc.ClosedPages().size(), 3u);

    Shown<QListWidget>(dialog).item(0)->setCheckState(Qt::Checked);
    ButtonOf(dialog, "Clear All").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(doc.ClosedPages().empty());
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_FALSE(ButtonOf(RestoreDlg(doc, nullptr), "Clear All").isEnabled());
}

} // namespace kanvix::test
