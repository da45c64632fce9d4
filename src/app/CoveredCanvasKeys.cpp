#include "app/CoveredCanvasKeys.h"

#include "widgets/ShortcutKeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace kanvix {

CoveredCanvasKeys::CoveredCanvasKeys(QList<QAction*> actions, std::function<bool()> covered, QObject* parent)
    : QObject(parent), m_actions(std::move(actions)), m_covered(std::move(covered))
{
    qApp->installEventFilter(this);
}

bool CoveredCanvasKeys::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_covered())
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool pageKey = std::ranges::any_of(
        m_actions, [&](const QAction* action) { return Starts(action->shortcuts(), key); });
    // Accepted, the key comes to the widget as a press.
    event->setAccepted(pageKey);
    return pageKey;
}

} // namespace kanvix
