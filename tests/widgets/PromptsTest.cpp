#include "widgets/Prompts.h"

#include "model/MainDoc.h"
#include "support/Modal.h"
#include "support/Support.h"
#include "widgets/FileDialogs.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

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

// A long word breaks only between characters as they are shown: never between a letter and its accent, nor
// inside an emoji with its skin tone.
TEST(Prompts, ALongWordBreaksBetweenWholeCharacters)
{
    for (const QString& character : {QString("e\u0301"), QString("\U0001F44D\U0001F3FD")}) {
        ModalUser user;
        user.Expect<QMessageBox>([&](QMessageBox& box) {
            const auto labels = box.findChildren<QLabel*>();
            const auto label =
                std::ranges::find_if(labels, [](const QLabel* l) { return l->text().size() > 100; });
            ASSERT_NE(label, labels.end());
            const QStringList pieces = (*label)->text().split(QChar(0x200b));
            EXPECT_GT(pieces.size(), 2);
            // Each piece holds whole characters, the first one the letter before them too.
            for (qsizetype i = 0; i < pieces.size(); ++i)
                EXPECT_EQ((pieces[i].size() - (i == 0 ? 1 : 0)) % character.size(), 0) << i;
            EXPECT_EQ(pieces.join(""), 'x' + character.repeated(120));
            box.accept();
        });
        ShowMessage(nullptr, QMessageBox::Warning, 'x' + character.repeated(120));
    }
}

// A message that names a long path fits the screen, its OK button on it: the path keeps its beginning and the
// file's name, and loses its middle.
TEST(Prompts, AMessageFitsTheScreen)
{
    const QString path = "/home/" + QString("folder/").repeated(1428) + "name.kanvix";
    ASSERT_GT(path.size(), 10'000);
    for (const bool informative : {false, true}) {
        ModalUser user;
        user.Expect<QMessageBox>([&](QMessageBox& box) {
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().height();
            const QAbstractButton* ok = box.button(QMessageBox::Ok);
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
            QStringList texts;
            for (const QLabel* label : box.findChildren<QLabel*>())
                texts += label->text().remove(QChar(0x200b));
            const auto shown =
                std::ranges::find_if(texts, [](const QString& text) { return text.contains("/home/"); });
            ASSERT_NE(shown, texts.end());
            EXPECT_TRUE(shown->contains(QRegularExpression("^(Cannot find file )?/home/folder/folder/")))
                << shown->left(40).toStdString();
            EXPECT_TRUE(shown->endsWith("folder/name.kanvix")) << shown->right(40).toStdString();
            EXPECT_TRUE(shown->contains(u'\u2026'));
            box.accept();
        });
        if (informative)
            ShowFileError(nullptr, CannotFind(path).Error());
        else
            ShowMessage(nullptr, QMessageBox::Warning, path);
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
