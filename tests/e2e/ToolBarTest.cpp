#include "e2e/Desktop.h"
#include "storage/Package.h"

namespace kanvix::test {

/// The program on a screen of the given width.
class ScreenWidth : public Desktop, public testing::WithParamInterface<int>
{
protected:
    ScreenWidth() : Desktop({GetParam(), 768}) {}
};

// The bar hides behind its arrow whatever follows the first control that does not fit, and the quick-add
// field comes last: "+" reaches it only while the whole bar is shown.
TEST_P(ScreenWidth, KeepsTheQuickAddFieldOnTheToolBar)
{
    QProcess& editor = StartEditor();
    QuickAdd("Button");
    const QString path = SaveAs("added");
    Keys("ctrl+q");
    WaitForExit(editor);

    MainDoc doc;
    ASSERT_TRUE(OpenPackage(doc, path, false).read);
    const ObjectList& objects = doc.PageAt(1)->objects;
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->Kind(), KindId::Button);
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenWidth, testing::Values(1024, 1281, 1300, 1366, 1920));

} // namespace kanvix::test
