#pragma once

#include "app/commands/CommandFamily.h"

class QToolBar;

namespace kanvix {

/// What surrounds the canvas.
struct Bars
{
    QToolBar* tabBar;
    QToolBar* toolBarObject;
};

/// Shows and hides what surrounds the canvas, and keeps that from run to run.
class LayoutCommands : public CommandFamily
{
public:
    LayoutCommands(const Workspace& workspace, const Bars& bars) : CommandFamily(workspace), m_bars(bars) {}

    void RestoreLayout();
    void SaveLayout() const;

    /// A presentation has the window to itself.
    void SetBarsVisible(bool visible);

    void slot_ToolBar();

private:
    void SetToolBarVisible(bool visible);

    const Bars m_bars;
};

} // namespace kanvix
