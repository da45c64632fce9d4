#include "e2e/Desktop.h"
#include "elements/Factory.h"
#include "model/Caption.h"
#include "storage/Package.h"

namespace kanvix::test {

using CaptionKeys = Desktop;

// The keys of Redo in the caption editors redo the typing, and leave what the canvas has undone alone.
TEST_F(CaptionKeys, RedoInAnEditorRedoesItsTypingAlone)
{
    const QString longCaption = QString("long ").repeated(3 * kLongText);
    MainDoc doc;
    for (const QString& caption : {QString("short area"), longCaption}) {
        if (doc.CurrentObjects().size() > 0)
            doc.NewPage();
        const ObjectPtr area = CreateObject(KindId::TextArea, {100, 100});
        area->caption = caption;
        doc.CurrentPage().objects.push_back(area);
    }
    const QString path = TempPath("areas.kanvix");
    ASSERT_TRUE(WritePackage(doc, path));

    QProcess& editor = StartEditor({path}, "areas - ");
    // An edit of the caption, undone on the canvas; then one typed, and Redo in the editor.
    Keys("ctrl+a Return ctrl+a");
    Type("abc");
    Keys("ctrl+Return ctrl+z Return ctrl+End");
    Type("X");
    Keys("ctrl+y ctrl+Return ctrl+z");

    // Typing undone in the editor comes back however often Redo is pressed.
    Keys("Next ctrl+a Return ctrl+End");
    Type("Q");
    Keys("ctrl+Return ctrl+z Return ctrl+End");
    Type("XYZ");
    Keys("ctrl+z" + QString(" ctrl+y").repeated(40) + " ctrl+Return ctrl+s ctrl+q");
    WaitForExit(editor);

    MainDoc saved;
    ASSERT_TRUE(OpenPackage(saved, path, false).read);
    ASSERT_EQ(saved.PageCount(), 2);
    EXPECT_EQ(saved.PageAt(1)->objects.at(0)->caption, "short area");
    EXPECT_TRUE(saved.PageAt(2)->objects.at(0)->caption == longCaption + "XYZ");
}

// Save, Save As and Exit keep the document or leave it: their keys end an open edit as a click outside does,
// the typing committed as one step, and then act. Exit asks about saving as it always does.
TEST_F(CaptionKeys, SaveAndExitEndTheEditAndAct)
{
    MainDoc doc;
    const ObjectPtr button = CreateObject(KindId::Button, {100, 100});
    button->caption = "Sign in";
    doc.CurrentPage().objects.push_back(button);
    const QString path = TempPath("save.kanvix");
    ASSERT_TRUE(WritePackage(doc, path));
    const auto caption = [](const QString& file) {
        MainDoc saved;
        EXPECT_TRUE(OpenPackage(saved, file, false).read);
        return saved.CurrentObjects().at(0)->caption;
    };
    const auto saved = [&] {
        MainDoc doc;
        SaveAndRead(path, doc);
        return doc.CurrentObjects().at(0)->caption;
    };

    QProcess& editor = StartEditor({path}, "save - ");
    Keys("ctrl+a Return End");
    Type("ZQXJ");
    EXPECT_EQ(saved(), "Sign inZQXJ");
    // The typing is one step of the history.
    Keys("ctrl+z");
    EXPECT_EQ(saved(), "Sign in");

    Keys("ctrl+y Return End");
    Type("2");
    Keys("ctrl+shift+s");
    WaitForWindow("Save As");
    Type(TempPath("other"));
    Keys("Return");
    WaitForWindow("other - ");
    EXPECT_EQ(caption(TempPath("other.kanvix")), "Sign inZQXJ2");

    Keys("Return End");
    Type("3");
    Keys("ctrl+q");
    WaitUntil("the question about saving", [&] { return ProgramWindows() == 2; });
    Keys("Return");
    WaitForExit(editor);
    EXPECT_EQ(caption(TempPath("other.kanvix")), "Sign inZQXJ23");
}

} // namespace kanvix::test
