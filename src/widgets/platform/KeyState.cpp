#include "widgets/platform/KeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kanvix {
namespace {

bool g_SpaceDown = false;

class SpaceWatcher final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: // All that is seen of a press which a shortcut swallows.
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (const auto* key = static_cast<QKeyEvent*>(event);
                key->key() == Qt::Key_Space && !key->isAutoRepeat())
                g_SpaceDown = event->type() != QEvent::KeyRelease;
            break;
        case QEvent::ApplicationDeactivate: // The release will go elsewhere.
        case QEvent::WindowDeactivate:
            g_SpaceDown = false;
            break;
        default:
            break;
        }
        return false;
    }
};

void WatchSpaceKey()
{
    qApp->installEventFilter(new SpaceWatcher(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchSpaceKey)

bool IsSpaceKeyDown()
{
    return g_SpaceDown;
}

} // namespace kanvix
