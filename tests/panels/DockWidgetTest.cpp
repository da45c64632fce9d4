#include "panels/DockFixture.h"

#include <QLabel>

namespace kanvix::test {

using SideDock = DockFixture;

TEST_F(SideDock, ShowsOnePanelAndCollapsesOnTheSameMode)
{
    using enum SideMode;
    const std::pair<SideMode, SideMode> steps[] = {
        {PageBrowser, PageBrowser}, {Templates, Templates}, {Templates, Collapsed},
        {PageBrowser, PageBrowser}, {Objects, Objects},     {Objects, Collapsed},
        {Collapsed, Collapsed},     {Objects, Objects},
    };
    for (const auto& [asked, shown] : steps) {
        Enter(asked);
        EXPECT_EQ(g_SideMode, shown);
        EXPECT_EQ(dock.isVisible(), shown != Collapsed);
        EXPECT_EQ(content.Palette().isVisible(), shown == Objects);
        EXPECT_EQ(content.TemplateBrowser().isVisible(), shown == Templates);
        EXPECT_EQ(content.PageBrowser().isVisible(), shown == PageBrowser);
        EXPECT_EQ(Titles(content.PageBrowser()).size(), shown == PageBrowser ? 1 : 0);
        if (shown != Collapsed) {
            EXPECT_EQ(dock.width(), shown == Objects ? content.sizeHint().width() : window.width());
        }
    }
}

TEST_F(SideDock, CollapsesThePaletteOnlyWhenToldTo)
{
    dock.CollapseSidePanel(false);
    EXPECT_EQ(g_SideMode, SideMode::Objects);
    dock.CollapseSidePanel(true);
    EXPECT_EQ(g_SideMode, SideMode::Collapsed);
    Enter(SideMode::Templates);
    dock.CollapseSidePanel(false);
    EXPECT_EQ(g_SideMode, SideMode::Collapsed);
}

TEST_F(SideDock, LetsThePaletteBeResizedOnceItHasSettled)
{
    Enter(SideMode::Objects);
    Enter(SideMode::Objects);
    const int width = dock.width();
    EXPECT_EQ(dock.minimumWidth(), dock.maximumWidth());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock.minimumWidth() == 48; }, 60'000));
    EXPECT_EQ(dock.maximumWidth(), width + 100);
}

TEST_F(SideDock, CarriesThePropertyPanelBelowThePalette)
{
    auto* property = new QLabel("rows", &window);
    content.SetPropertyDocked(*property, true);
    property->show();
    QApplication::processEvents();
    EXPECT_EQ(property->parentWidget(), &content);
    EXPECT_EQ(property->y(), content.Palette().geometry().bottom() + 1);

    content.SetPropertyDocked(*property, false);
    QApplication::processEvents();
    EXPECT_EQ(content.Palette().geometry().bottom(), content.height() - 1);
}

} // namespace kanvix::test
