#include "widgets/Prompts.h"

#include "model/MainDoc.h"
#include "support/Modal.h"
#include "support/Support.h"
#include "widgets/FileDialogs.h"

#include <QDirIterator>
#include <QLabel>

namespace kanvix::test {

TEST(Prompts, OnlyDiscardOrASuccessfulSaveLetsADocumentGo)
{
    MainDoc doc;
    EXPECT_FALSE(MaybeSave(nullptr, doc, {}));
    doc.CurrentPage().modified = true;
    const struct
    {
        QMessageBox::StandardButton answer;
        bool saves;
        bool stops;
    } cases[] = {
        {QMessageBox::Save, true, false},
        {QMessageBox::Save, false, true},
        {QMessageBox::Discard, false, false},
        {QMessageBox::Cancel, true, true},
    };
    for (const auto& row : cases) {
        ModalUser user;
        user.Press(row.answer);
        EXPECT_EQ(MaybeSave(nullptr, doc, [&] { return row.saves; }), row.stops);
    }
    ModalUser user;
    user.Expect<QMessageBox>([](QMessageBox& box) { box.close(); });
    EXPECT_TRUE(MaybeSave(nullptr, doc, {}));
}

TEST(Prompts, FileNamesAreNotReadAsHtml)
{
    ModalUser user;
    user.Expect<QMessageBox>([](QMessageBox& box) {
        for (const QLabel* label : box.findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        box.accept();
    });
    ShowFileError(nullptr, "<b>name</b>");
}

// A title bar holds an icon and three buttons, each about a line high, beside a bold title.
TEST(Prompts, AShortMessageLeavesRoomForTheWholeTitle)
{
    ModalUser user;
    user.Expect<QMessageBox>([](QMessageBox& box) {
        QFont bold = box.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        EXPECT_GE(box.width(), metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height());
        box.accept();
    });
    ShowMessage(nullptr, QMessageBox::Information, "Done.");
}

// A name of 300 bytes in a package is one word, which a label would clip at the box's edge.
TEST(Prompts, ALongNameWrapsWithinTheBox)
{
    const QString name = "entry-" + QString("x").repeated(290) + ".png";
    for (const bool informative : {false, true}) {
        ModalUser user;
        user.Expect<QMessageBox>([](QMessageBox& box) {
            for (const QLabel* label : box.findChildren<QLabel*>()) {
                if (!label->text().contains("entry-"))
                    continue;
                const QRect laid = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10'000),
                                                                     Qt::TextWordWrap, label->text());
                EXPECT_LE(laid.width(), label->width());
                EXPECT_EQ(label->text().remove(QChar(0x200b)).count('x'), 290);
            }
            box.accept();
        });
        const QString text = "The picture \"" + name + "\" could not be read.";
        if (informative)
            ShowMessage(nullptr, QMessageBox::Warning, "Warning", text);
        else
            ShowMessage(nullptr, QMessageBox::Warning, text);
    }
}

TEST(FileDialogs, TheOverwriteQuestionIsAboutTheFinalName)
{
    MakeFile("taken.xml", "x");
    ModalUser user;
    user.ChooseFile(TempPath("taken")).Press(QMessageBox::Cancel).ChooseFile(TempPath("free.XML"));
    EXPECT_EQ(AskSaveName(nullptr, "Export", "name", {"Xml Files (*.xml)"}).path, TempPath("free.XML"));

    user.ChooseFile(TempPath("taken")).Press(QMessageBox::Ok);
    EXPECT_EQ(AskSaveName(nullptr, "Export", "name", {"Xml Files (*.xml)"}).path, TempPath("taken.xml"));
}

// Typing a.png under the bitmap filter writes a.png.bmp: a question about a.png would be about a file never
// touched, and two questions are one too many.
TEST(FileDialogs, AskOnceAboutTheFileThatIsWritten)
{
    const QString replace = "a.png.bmp already exists.\nDo you want to replace it?";
    const struct
    {
        QStringList existing;
        QString typed;
        SaveWrites writes;
        QStringList questions;
        QMessageBox::StandardButton answer;
        QString written;
    } cases[] = {
        {{"a.png"}, "a.png", SaveWrites::ChosenFile, {}, {}, "a.png.bmp"},
        {{"a.png", "a.png.bmp"}, "a.png", SaveWrites::ChosenFile, {replace}, QMessageBox::Ok, "a.png.bmp"},
        {{"a.png.bmp"}, "a.png.bmp", SaveWrites::ChosenFile, {replace}, QMessageBox::Ok, "a.png.bmp"},
        {{"a.png.bmp"}, "a.png", SaveWrites::ChosenFile, {replace}, QMessageBox::Cancel, "b.bmp"},
        {{"a.png", "a.png.bmp"}, "a.png", SaveWrites::OtherFiles, {}, {}, "a.png.bmp"},
    };
    int row = 0;
    for (const auto& c : cases) {
        const QString folder = QString::number(++row) + '/';
        for (const QString& name : c.existing)
            MakeFile(folder + name, "x");
        ModalUser user;
        user.ChooseFile(TempPath(folder + c.typed));
        if (!c.questions.isEmpty())
            user.Press(c.answer);
        if (c.answer == QMessageBox::Cancel)
            user.ChooseFile(TempPath(folder + "b"));
        EXPECT_EQ(AskSaveName(nullptr, "Export", "name", {"PNG Files (*.png)", "Bitmap Files (*.bmp)"},
                              "Bitmap Files (*.bmp)", c.writes)
                      .path,
                  TempPath(folder + c.written))
            << row;
        EXPECT_EQ(user.messages, c.questions) << row;
    }
}

// Every save dialog goes through AskSaveName, which keeps the replace question to itself.
TEST(FileDialogs, OnlyTheSaveNameDialogOpensAFileDialog)
{
    QDirIterator files(KANVIX_SOURCE_DIR, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const bool opens = QString::fromUtf8(ContentOf(path)).contains("QFileDialog");
        EXPECT_EQ(opens, path.endsWith("/widgets/FileDialogs.cpp")) << qPrintable(path);
    }
}

} // namespace kanvix::test
