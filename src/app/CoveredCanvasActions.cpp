#include "app/CoveredCanvasActions.h"

#include "widgets/ShortcutKeys.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>

namespace kanvix {

CoveredCanvasActions::CoveredCanvasActions(const QList<QAction*>& actions, std::function<bool()> covered,
                                           QObject* parent)
    : QObject(parent), m_actions(new QActionGroup(this)), m_covered(std::move(covered))
{
    // A disabled group disables its actions, whose own state comes back with the group.
    m_actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* action : actions)
        m_actions->addAction(action);
    qApp->installEventFilter(this);
    FollowCover();
}

void CoveredCanvasActions::FollowCover()
{
    m_actions->setEnabled(!m_covered());
}

bool CoveredCanvasActions::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_covered())
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool pageKey = std::ranges::any_of(
        m_actions->actions(), [&](const QAction* action) { return Starts(action->shortcuts(), key); });
    // Accepted, the key comes to the widget as a press.
    event->setAccepted(pageKey);
    return pageKey;
}

} // namespace kanvix
