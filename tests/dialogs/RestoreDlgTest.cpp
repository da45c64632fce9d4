#include "dialogs/RestoreDlg.h"

#include "base/Folders.h"
#include "dialogs/Controls.h"
#include "dialogs/Editor.h"
#include "dialogs/LinkDlg.h"
#include "elements/Factory.h"
#include "model/Box.h"
#include "support/Modal.h"

#include <QListWidget>
#include <QTest>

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

// Each preview of a page shows the page's pictures once they are decoded, without waiting for them.
TEST(PagePreviews, ShowPicturesAsTheyArrive)
{
    const auto pageOfPicture = [](MainDoc& doc, const QColor& color) {
        doc.NewPage();
        doc.CurrentPage().size = {400, 320};
        const ObjectPtr image = CreateObject(KindId::Image);
        image->SetRect({0, 0, 400, 320});
        auto& picture = dynamic_cast<A_Image&>(*image);
        picture.imageFile = *StoreInWorkFolder("preview.png", RgbPngBytes(color, {400, 320}));
        picture.LoadPicture();
        doc.CurrentPage().objects = {image};
    };
    const ObjectPtr label = CreateObject(KindId::Label);
    // Each its own picture, so that neither finds it decoded by the other.
    const std::function<std::unique_ptr<QDialog>(MainDoc&)> dialogs[] = {
        [&](MainDoc& doc) {
            pageOfPicture(doc, Qt::red);
            auto dialog = std::make_unique<LinkDlg>(doc, label.get(), nullptr);
            QTest::keyClick(dialog->findChildren<Editor*>().at(0), Qt::Key_End);
            return dialog;
        },
        [&](MainDoc& doc) {
            pageOfPicture(doc, Qt::blue);
            doc.CloseCurrentPage();
            return std::make_unique<RestoreDlg>(doc, nullptr);
        },
    };
    for (const auto& open : dialogs) {
        MainDoc doc;
        const std::unique_ptr<QDialog> dialog = open(doc);
        const QColor color = PreviewOf(*dialog).pixelColor(200, 140);
        ASSERT_TRUE(PicturesArrive());
        const QImage preview = PreviewOf(*dialog);
        EXPECT_NE(preview.pixelColor(preview.rect().center()), color);
        EXPECT_NE(preview.pixelColor(preview.rect().center()), QColor(Qt::white));
    }
}

} // namespace kanvix::test
