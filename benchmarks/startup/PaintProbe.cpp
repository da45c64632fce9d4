// Preloaded into a Qt program, this prints a line once its main window has been painted for the first time.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

class PaintProbe final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits("QMainWindow")) {
            qApp->removeEventFilter(this);
            // The window's children are painted after it, before the event loop goes on.
            QTimer::singleShot(0, this, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        }
        return false;
    }
};

void Install()
{
    qApp->installEventFilter(new PaintProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
