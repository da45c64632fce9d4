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
        const QColor paper = Screenshot().pixelColor(inside);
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

} // namespace kanvix::test
