#pragma once

#include "base/Globals.h"

#include <QButtonGroup>
#include <QToolBar>
#include <QToolButton>

namespace kanvix {

/// The narrow bar at the window's edge that chooses what the side dock shows.
class SideBar : public QToolBar
{
    Q_OBJECT

public:
    explicit SideBar(QWidget* parent);

    /// Checks the button of g_SideMode, if it has one.
    void SetCurrent();
    void slot_UpdateLang();

signals:
    void signal_SideChange(SideMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildButtons();

    QButtonGroup* const m_buttonGroup;
};

/// While checked, it looks like a tab that opens towards the dock.
class SideButton : public QToolButton
{
public:
    explicit SideButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kanvix
