#include "base/Globals.h"
#include "e2e/ColoredPages.h"
#include "e2e/Desktop.h"
#include "storage/Package.h"

namespace kanvix::test {

using Editor = Desktop;

TEST_F(Editor, SavesWhatWasAddedMovedAndTyped)
{
    QProcess& editor = StartEditor();
    QuickAdd("Rectangle");
    QuickAdd("Button");
    Keys("ctrl+z ctrl+y");
    const QString path = SaveAs("plan");

    // On the rectangle: beside the button, and above its property panel.
    Drag({160, 185}, {460, 385});
    Keys("ctrl+n");
    QuickAdd("Label");
    Keys("ctrl+a Return ctrl+a");
    Type("Sign in");
    Keys("Return ctrl+s ctrl+q");
    WaitForExit(editor);

    MainDoc doc;
    ASSERT_TRUE(OpenPackage(doc, path, false).read);
    ASSERT_EQ(doc.PageCount(), 2);
    const ObjectList& first = doc.PageAt(1)->objects;
    ASSERT_EQ(first.size(), 2u) << qPrintable(first.front()->Name());
    EXPECT_EQ(first[0]->Kind(), KindId::Canvas);
    EXPECT_EQ(first[0]->Rect().topLeft(), QPointF(372, 272));
    EXPECT_EQ(first[1]->Kind(), KindId::Button);
    EXPECT_EQ(doc.PageAt(2)->objects.at(0)->caption, "Sign in");
    EXPECT_FALSE(QFile::exists(TempPath("HOME/.local/share/Talvenord/Kanvix/temp")));
}

TEST_F(Editor, TakesOverThePackageOfASecondStart)
{
    ASSERT_TRUE(WritePackage(MainDoc(), TempPath("sub/Größe.KANVIX")));
    StartEditor();
    // Only this user may hand over a package.
    const QFileInfoList sockets = QDir(TempPath("TMPDIR")).entryInfoList(QDir::System);
    ASSERT_EQ(sockets.size(), 1);
    EXPECT_EQ(sockets[0].permissions()
                  & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WaitForExit(Launch({}));
    WaitForExit(Launch({"other.kanvix", "Größe.KANVIX"}, TempPath("sub")));
    WaitForWindow("Größe - Talvenord Kanvix");
}

TEST_F(Editor, StartsAndListensAgainAfterItWasKilled)
{
    for (const char* name : {"a.kanvix", "b.kanvix"})
        ASSERT_TRUE(WritePackage(MainDoc(), TempPath(name)));
    QProcess& killed = StartEditor();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished());

    StartEditor({TempPath("a.kanvix")}, "a - ");
    WaitForExit(Launch({TempPath("b.kanvix")}));
    WaitForWindow("b - ");
}

TEST_F(Editor, PresentsFullScreenAndComesBack)
{
    StartEditor({MakeColoredPages("show.kanvix")}, "show - ");
    const QSize maximized = ActiveWindowSize();

    constexpr QPoint kUnderTheBars(300, 30);
    Keys("ctrl+f");
    WaitUntil("the full screen", [this] { return ActiveWindowSize() == kScreen; });
    WaitForPixel(kUnderTheBars, kPageColors[0]);
    Click({200, 200});
    WaitForPixel(kUnderTheBars, kPageColors[2]);
    Keys("Prior");
    WaitForPixel(kUnderTheBars, kPageColors[1]);

    // The pen, then its pop-up and the last colour there.
    const QPoint corner(kScreen.width(), kScreen.height());
    Click(corner - QPoint(118, 20));
    Drag({100, 300}, {500, 300});
    WaitForPixel({300, 300}, Qt::red);
    const QPoint more = corner - QPoint(90, 20);
    Click(more);
    Click(corner - QPoint(90, 265));
    Drag({100, 200}, {500, 200});
    WaitForPixel({300, 200}, Qt::blue);
    EXPECT_NE(Screenshot().pixelColor(300, 206), Qt::blue);
    // The widest pen.
    Click(more);
    Click(corner - QPoint(90, 83));
    Drag({100, 250}, {500, 250});
    WaitForPixel({300, 256}, Qt::blue);

    // Without the pen, the same button offers the zoom.
    const auto pageWidth = [this, kUnderTheBars] {
        const QImage screen = Screenshot();
        int width = 0;
        for (int x = 0; x < screen.width(); ++x)
            width += screen.pixelColor(x, kUnderTheBars.y()) == kPageColors[1];
        return width;
    };
    Click(corner - QPoint(118, 20));
    const int former = pageWidth();
    Click(more);
    Click(corner - QPoint(90, 208));
    WaitUntil("a larger page", [&] { return pageWidth() > former * 21 / 20; });

    Keys("Escape");
    WaitUntil("the former size", [&] { return ActiveWindowSize() == maximized; });
    WaitForPixel({300, 300}, kPageColors[1]);
    WaitUntil("the bars again", [&] { return Screenshot().pixelColor(kUnderTheBars) != kPageColors[1]; });
    Keys("Next");
    WaitForPixel({300, 300}, kPageColors[2]);
}

} // namespace kanvix::test
