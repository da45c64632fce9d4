#pragma once

#include <QAction>

#include <functional>

namespace kanvix {

/// While a view covers the canvas, the shortcuts of the actions that act on the page's elements do nothing:
/// their keys go to the widget that has the keyboard, as keys of its own.
class CoveredCanvasKeys final : public QObject
{
public:
    /// Watches the whole program's keys.
    CoveredCanvasKeys(QList<QAction*> actions, std::function<bool()> covered, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QList<QAction*> m_actions;
    const std::function<bool()> m_covered;
};

} // namespace kanvix
