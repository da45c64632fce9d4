#include "export/print/PrintOrPdfDlg.h"

#include "base/INI.h"
#include "export/ExportCommands.h"
#include "export/Samples.h"
#include "export/print/ArrangementPanel.h"
#include "export/print/Printer.h"
#include "support/Buttons.h"
#include "support/Modal.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace kanvix::test {
namespace {

// The tests see none of the machine's printers.
[[maybe_unused]] const bool kNoPrinters = qputenv("CUPS_SERVER", "/nonexistent/cups.sock");

QString Counter(const QWidget& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains('/'))
            return label->text();
    }
    return {};
}

// Header, footer, date and range.
QList<QLineEdit*> Edits(const QWidget& dialog)
{
    return dialog.findChild<ArrangementPanel*>()->findChildren<QLineEdit*>();
}

} // namespace

TEST(PrintOrPdfDlg, PreviewFollowsTheOptions)
{
    MainDoc doc;
    SetNumberedPages(doc, 5);
    PrintOrPdfDlg dialog(true, doc, nullptr);
    dialog.show();
    auto* size = dialog.findChild<QComboBox*>();
    EXPECT_EQ(Counter(dialog), "1/5");
    EXPECT_FALSE(size->isVisible());
    EXPECT_FALSE(FindButton(dialog, "<<")->isEnabled());

    dialog.findChild<QListWidget*>()->setCurrentRow(SheetOptions::Thumbnails);
    EXPECT_TRUE(size->isVisible());
    Click(dialog, ">>");
    Click(dialog, ">>");
    EXPECT_FALSE(FindButton(dialog, ">>")->isEnabled());
    EXPECT_EQ(Counter(dialog), "3/3");
    size->setCurrentIndex(SheetOptions::Medium);
    EXPECT_EQ(Counter(dialog), "1/2");

    Edits(dialog).last()->setText("none");
    EXPECT_EQ(Counter(dialog), "1/2");
    Click(dialog, "Pages (For example 1,2,4-8)");
    EXPECT_EQ(Counter(dialog), "1/0");
}

// The dialog does not wait for the pictures of its preview.
TEST(PrintOrPdfDlg, ThePreviewShowsEachPictureAsItArrives)
{
    MainDoc doc;
    const ObjectPtr object = CreateObject(KindId::Image, {0, 0});
    auto& image = dynamic_cast<A_Image&>(*object);
    image.imageFile = MakeFile("photo.png", RgbPngBytes(Qt::red, {3000, 2000}));
    image.LoadPicture();
    object->SetRect({0, 0, 300, 200});
    doc.CurrentPage().objects = {object};
    const PrintOrPdfDlg dialog(true, doc, nullptr);
    const auto hasRed = [&] {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            const QImage shown = label->pixmap().toImage();
            if (!shown.isNull() && shown.pixelColor(shown.rect().center()) == Qt::red)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(hasRed());
    ASSERT_TRUE(PicturesArrive());
    EXPECT_TRUE(hasRed());
}

TEST(PrintOrPdfDlg, WritesThePdfAndRemembersTheOptions)
{
    MainDoc doc;
    SetNumberedPages(doc, 3);
    ModalUser user;
    user.Expect<PrintOrPdfDlg>([](PrintOrPdfDlg& dialog) {
        dialog.findChild<QListWidget*>()->setCurrentRow(SheetOptions::Handouts);
        dialog.findChild<QComboBox*>()->setCurrentIndex(SheetOptions::Medium);
        Edits(dialog).first()->setText("Head");
        Click(dialog, "Page titles");
        Click(dialog, "OK");
    });
    user.ChooseFile(TempPath("report")).Press(QMessageBox::Ok);
    ExportPDF(nullptr, doc);
    const QStringList sheets{"Head P1 P2 T1 T2", "Head P3 T3"};
    EXPECT_EQ(user.messages, QStringList{"Export finish.\n" + TempPath("report.pdf")});
    EXPECT_EQ(WordsOfPdf(TempPath("report.pdf")), sheets);
    EXPECT_EQ(INI::Value({"Export", "PageTitle"}), "1");

    user.ChooseFile(TempPath("again.PDF")).Press(QMessageBox::Ok);
    PrintOrPdfDlg(true, doc, nullptr).accept();
    EXPECT_EQ(WordsOfPdf(TempPath("again.PDF")), sheets);
}

TEST(PrintOrPdfDlg, StaysOpenAndSaysWhyWhenTheOutputFails)
{
    MainDoc doc;
    SetNumberedPages(doc, 3);
    ModalUser user;
    PrintOrPdfDlg print(false, doc, nullptr);
    print.show();
    Click(print, "Properties...");
    user.Press(QMessageBox::Ok);
    print.accept();
    EXPECT_EQ(user.messages.last(), "Export fail.\nNo printer is installed.");
    EXPECT_TRUE(print.isVisible());

    const QString path = MakeFile("report.pdf", "old");
    const FileSizeLimit fullDisk(2000);
    PrintOrPdfDlg pdf(true, doc, nullptr);
    pdf.show();
    user.ChooseFile(TempPath("report")).Press(QMessageBox::Ok).Press(QMessageBox::Ok);
    pdf.accept();
    EXPECT_TRUE(user.messages.last().startsWith("Export fail.\n" + path));
    EXPECT_TRUE(pdf.isVisible());
    EXPECT_EQ(ContentOf(path), "old");
    EXPECT_EQ(INI::Value({"Export", "PrintWhat"}), "");
}

TEST(Printer, AppliesOnlyMarginsThatLeaveRoom)
{
    const QLocale former;
    QLocale::setDefault(QLocale::German);
    Printer panel(true, nullptr);
    QLocale::setDefault(former);
    const QList<QLineEdit*> edits = panel.findChildren<QLineEdit*>();
    const auto type = [&](int side, const QString& text) {
        edits[side]->clear();
        QTest::keyClicks(edits[side], text);
    };
    type(0, "12.5");
    type(1, "-");
    type(2, "-3");
    type(3, "250");
    EXPECT_EQ(panel.ChosenPaper().margins, QMarginsF(12.5, 0, -3, 250));
    type(0, "400");
    EXPECT_EQ(panel.ChosenPaper().margins.left(), 40);

    Click(panel, "LandScape");
    EXPECT_EQ(panel.ChosenPaper().orientation, QPageLayout::Landscape);
    EXPECT_FALSE(panel.ChosenPaper().PrintableRect().isEmpty());
}

} // namespace kanvix::test
