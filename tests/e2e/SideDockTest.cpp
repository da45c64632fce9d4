#include "e2e/ColoredPages.h"
#include "e2e/Desktop.h"
#include "storage/Package.h"

namespace kanvix::test {

using SideDock = Desktop;

TEST_F(SideDock, ADragFromThePalettePlacesTheElementWhereItsPictureWas)
{
    QProcess& editor = StartEditor();
    constexpr QPoint kThirdItem(kScreen.width() - 110, 230);
    const QPoint drops[] = {{200, 200}, {600, 450}};
    for (const QPoint& drop : drops) {
        const QPoint inside = drop + QPoint(80, 80);
        const QColor paper = PaintedPixel(inside);
        DragAndDrop(kThirdItem, drop);
        WaitUntil("the dropped chart", [&] { return Screenshot().pixelColor(inside) != paper; });
    }
    // Neither of these adds anything.
    DragAndDrop(kThirdItem, kThirdItem + QPoint(-100, 200));
    Xdotool({"click", "--repeat", "2", "1"});
    const QString path = SaveAs("plan");
    Keys("ctrl+q");
    WaitForExit(editor);

    MainDoc doc;
    ASSERT_TRUE(OpenPackage(doc, path, false).read);
    const ObjectList& objects = doc.CurrentObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->Kind(), KindId::PieChart);
    EXPECT_EQ(objects[0]->Rect().x(), drops[0].x() + 12);
    EXPECT_EQ(objects[1]->Rect().topLeft() - objects[0]->Rect().topLeft(), drops[1] - drops[0]);
}

TEST_F(SideDock, ADragInThePageBrowserMovesThePage)
{
    StartEditor({MakeColoredPages("pages.kanvix")}, "pages - ");

    const auto card = [](int index) { return QPoint(112 + 224 * index, 205); };
    Keys("F2");
    WaitForPixel(card(2), kPageColors[2]);
    DragAndDrop(card(0), card(2));
    WaitForPixel(card(0), kPageColors[1]);
    WaitForPixel(card(1), kPageColors[2]);
}

// While the page browser or the templates cover the canvas, the keys that act on the page's elements do
// nothing to them; once the canvas shows again they do.
TEST_F(SideDock, KeysOfThePageDoNothingBehindAViewThatCoversIt)
{
    const QString path = MakeColoredPages("pages.kanvix");
    QProcess& editor = StartEditor({path}, "pages - ");
    constexpr QPoint kOnFirstPage(500, 450);
    constexpr QPoint kEmptyPart(900, 800);
    // The buttons of the side bar.
    constexpr QPoint kPalette(1422, 128);
    constexpr QPoint kCovering[] = {{1422, 226}, {1422, 178}};
    for (const QPoint& view : kCovering) {
        Keys("ctrl+a");
        Click(view);
        WaitUntil("the covering view",
                  [&] { return Screenshot().pixelColor(kOnFirstPage) != kPageColors[0]; });
        Click(kEmptyPart);
        Keys("ctrl+a Left ctrl+shift+Up ctrl+l ctrl+g ctrl+d ctrl+x Delete");
        Click(kPalette);
        WaitForPixel(kOnFirstPage, kPageColors[0]);
        MainDoc doc;
        SaveAndRead(path, doc);
        ASSERT_EQ(doc.PageAt(1)->objects.size(), 1u) << view.y();
        EXPECT_EQ(doc.PageAt(1)->objects.front()->Rect(), QRectF(0, 0, 600, 400)) << view.y();
        EXPECT_FALSE(doc.PageAt(1)->objects.front()->locked) << view.y();
    }
    Keys("ctrl+a Delete");
    MainDoc doc;
    SaveAndRead(path, doc);
    EXPECT_TRUE(doc.PageAt(1)->objects.empty());
    Keys("ctrl+q");
    WaitForExit(editor);
}

// Behind the page browser and the templates the Edit menu offers none of its commands that act on the page's
// elements: however the keys walk it, they reach Find... alone. With the canvas shown, the first is Cut.
TEST_F(SideDock, TheEditMenuOffersNothingForThePageBehindAViewThatCoversIt)
{
    const QString path = MakeColoredPages("pages.kanvix");
    QProcess& editor = StartEditor({path}, "pages - ");
    constexpr QPoint kOnFirstPage(500, 450);
    constexpr QPoint kPalette(1422, 128);
    constexpr QPoint kCovering[] = {{1422, 226}, {1422, 178}};
    const auto choose = [&](const QString& walk) {
        Keys("alt+e");
        WaitUntil("the menu", [&] { return ProgramWindows() == 2; });
        Keys(walk);
    };
    Keys("ctrl+a");
    for (const QPoint& view : kCovering) {
        Click(view);
        WaitUntil("the covering view",
                  [&] { return Screenshot().pixelColor(kOnFirstPage) != kPageColors[0]; });
        for (const char* walk : {"Return", "Down Down Return", "Up Return"}) {
            choose(walk);
            WaitForWindow("Find");
            Keys("Escape");
            WaitUntil("the window alone", [&] { return ProgramWindows() == 1; });
        }
        Click(kPalette);
        WaitForPixel(kOnFirstPage, kPageColors[0]);
    }
    MainDoc doc;
    SaveAndRead(path, doc);
    EXPECT_EQ(doc.PageAt(1)->objects.size(), 1u);
    choose("Return");
    WaitUntil("the window alone", [&] { return ProgramWindows() == 1; });
    MainDoc cut;
    SaveAndRead(path, cut);
    EXPECT_TRUE(cut.PageAt(1)->objects.empty());
    Keys("ctrl+q");
    WaitForExit(editor);
}

} // namespace kanvix::test
