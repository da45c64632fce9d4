#include "widgets/Prompts.h"

#include "model/MainDoc.h"
#include "support/Modal.h"
#include "support/Support.h"
#include "widgets/FileDialogs.h"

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

TEST(FileDialogs, TheOverwriteQuestionIsAboutTheFinalName)
{
    MakeFile("taken.xml", "x");
    ModalUser user;
    user.ChooseFile(TempPath("taken")).Press(QMessageBox::Cancel).ChooseFile(TempPath("free.XML"));
    EXPECT_EQ(AskSaveName(nullptr, "Export", "name", {"Xml Files (*.xml)"}).path, TempPath("free.XML"));

    user.ChooseFile(TempPath("taken")).Press(QMessageBox::Ok);
    EXPECT_EQ(AskSaveName(nullptr, "Export", "name", {"Xml Files (*.xml)"}).path, TempPath("taken.xml"));
}

} // namespace kanvix::test
