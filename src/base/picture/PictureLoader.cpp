#include "base/picture/PictureLoader.h"

#include <QThreadPool>

#include <mutex>

namespace kanvix {

// What a worker reaches the loader through; the loader lets go of it as it is destroyed.
struct PictureLoader::Inbox
{
    std::mutex mutex;
    PictureLoader* owner = nullptr;
};

PictureLoader::PictureLoader(QObject* parent) : QObject(parent), m_inbox(std::make_shared<Inbox>())
{
    m_inbox->owner = this;
}

PictureLoader::~PictureLoader()
{
    m_stop.request_stop();
    const std::lock_guard lock(m_inbox->mutex);
    m_inbox->owner = nullptr;
}

void PictureLoader::Load(Decode decode)
{
    m_stop.request_stop();
    m_stop = {};
    const quint64 generation = ++m_generation;
    m_loading = true;
    QThreadPool::globalInstance()->start(
        [inbox = m_inbox, generation, decode = std::move(decode), stop = m_stop.get_token()] {
            const QImage image = decode(stop);
            // Posted while the owner cannot go; its posted events die with it.
            const std::lock_guard lock(inbox->mutex);
            if (PictureLoader* owner = inbox->owner) {
                QMetaObject::invokeMethod(
                    owner, [owner, generation, image] { owner->Deliver(generation, image); },
                    Qt::QueuedConnection);
            }
        });
}

void PictureLoader::Cancel()
{
    m_stop.request_stop();
    ++m_generation;
    m_loading = false;
}

void PictureLoader::Deliver(quint64 generation, const QImage& image)
{
    if (generation != m_generation || !m_loading)
        return;
    m_loading = false;
    emit signal_Loaded(image);
}

} // namespace kanvix
