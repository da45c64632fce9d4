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

} // namespace kanvix::test
