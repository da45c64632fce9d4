#include "export/AwaitPictures.h"

#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "widgets/ProgressWindow.h"

#include <QEventLoop>
#include <QTimer>

namespace kanvix {
namespace {

// A wait this short shows no window.
constexpr int kQuietMs = 300;
constexpr int kPollMs = 100;

} // namespace

bool AwaitPictures(QWidget* parent, const QString& label, const std::function<void()>& prepare)
{
    PictureStore& store = PictureStore::Instance();
    const PictureStore::Asked asked;
    {
        const QueuePictures queue;
        prepare();
    }
    // Each decode tells its end; a queued one can also be dropped without a word.
    const auto onChange = [&store](QObject* receiver, const std::function<void()>& check) {
        QObject::connect(&store, &PictureStore::signal_Ready, receiver, check);
        auto* timer = new QTimer(receiver);
        timer->callOnTimeout(check);
        timer->start(kPollMs);
    };
    if (store.Pending(asked.Pictures()) == 0)
        return true;
    {
        QEventLoop loop;
        QTimer::singleShot(kQuietMs, &loop, &QEventLoop::quit);
        onChange(&loop, [&] {
            if (store.Pending(asked.Pictures()) == 0)
                loop.quit();
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const int total = store.Pending(asked.Pictures());
    if (total == 0)
        return true;
    SaveProgress progress(parent, total, label);
    onChange(&progress, [&] {
        if (const int left = store.Pending(asked.Pictures()); left == 0)
            progress.accept();
        else
            progress.setValue(total - left);
    });
    if (progress.exec() == QDialog::Accepted)
        return true;
    asked.StopOwnDecodes();
    return false;
}

} // namespace kanvix
