#include "e2e/ColoredPages.h"
#include "e2e/Desktop.h"

#include <QSettings>

namespace kanvix::test {
namespace {

struct Dialogs : Desktop
{
    /// The top-left corner of the inside of the window that has the focus.
    QPoint ActiveWindowPosition()
    {
        const QString position = Xdotool({"getwindowfocus", "getwindowgeometry"}).section("Position: ", 1);
        return {position.section(',', 0, 0).toInt(), position.section(',', 1).section(' ', 0, 0).toInt()};
    }

    QString StoredSetting(const QString& key) const
    {
        return QSettings(TempPath("HOME/.local/share/Talvenord/Kanvix/Setting.ini"), QSettings::IniFormat)
            .value(key)
            .toString();
    }
};

} // namespace

TEST_F(Dialogs, TheScreenPickerTakesTheGridColourFromAnywhereOnTheScreen)
{
    StartEditor({MakeColoredPages("pick.kanvix")}, "pick - ");
    constexpr QPoint kOnThePage(300, 300);
    WaitForPixel(kOnThePage, kPageColors[0]);

    Click({115, 30});
    Click({200, 186});
    WaitForWindow("Grid and Grid960 Option");
    const QPoint dialog = ActiveWindowPosition();
    Click(dialog + QPoint(300, 77));
    // The picker's mark darkens the middle of the screen as it fades in.
    const QPoint middle(kScreen.width() / 2, kScreen.height() / 2);
    const QColor unmarked = Screenshot().pixelColor(middle);
    Click(dialog + QPoint(419, 105));
    WaitUntil("the picker", [&] { return Screenshot().pixelColor(middle) != unmarked; });
    // It covers the whole screen, and so takes a click far from the pop-up too.
    Click(kOnThePage);
    WaitForWindow("Grid and Grid960 Option");
    Keys("Return");
    WaitForWindow("pick - ");
    EXPECT_EQ(StoredSetting("Grid/Color"), QColor(kPageColors[0]).name());
}

} // namespace kanvix::test
