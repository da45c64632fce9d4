#pragma once

#include <QAction>

#include <functional>

class QActionGroup;

namespace kanvix {

/// While a view covers the canvas, the actions that act on the page's elements are disabled, in the menus,
/// the tool bars and the context menus, and their keys go to the widget that has the keyboard, as keys of its
/// own.
class CoveredCanvasActions final : public QObject
{
public:
    /// Watches the whole program's keys.
    CoveredCanvasActions(const QList<QAction*>& actions, std::function<bool()> covered, QObject* parent);

    /// Enables or disables the actions as the canvas is covered or shown. An action disabled for a reason of
    /// its own stays so.
    void FollowCover();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QActionGroup* const m_actions;
    const std::function<bool()> m_covered;
};

} // namespace kanvix
