#include "base/picture/PictureStore.h"

#include "base/Limits.h"
#include "base/picture/PictureHelper.h"

#include <QCoreApplication>
#include <QThread>

namespace kanvix {
namespace {

// Decodes of small pictures overlap on half the cores, leaving the rest to the window and the system; the
// bound on bytes keeps large ones apart. As many helpers wait idle (kIdleHelpers).
constexpr int kLeastDecodeThreads = 3;
constexpr int kMostDecodeThreads = 8;

int DecodeThreads()
{
    return std::clamp(QThread::idealThreadCount() / 2, kLeastDecodeThreads, kMostDecodeThreads);
}
constexpr qint64 kRenderedBytes = qint64(kMaxRenderedPictureMegabytes) << 20;
constexpr qint64 kDecodingBytes = qint64(kMaxDecodingMegabytes) << 20;

bool Covers(const QSize& size, const QSize& wanted)
{
    return size.width() >= wanted.width() && size.height() >= wanted.height();
}

// The innermost that lives on this thread.
thread_local PictureStore::Asked* g_Asked = nullptr;

} // namespace

PictureStore::Asked::Asked() : m_outer(std::exchange(g_Asked, this)) {}

PictureStore::Asked::~Asked()
{
    g_Asked = m_outer;
}

void PictureStore::Asked::StopOwnDecodes() const
{
    for (const quint64 picture : m_queued)
        Instance().Stop(picture);
}

PictureStore::PictureStore()
{
    // Made first, the helpers end after the store, whose end stops them.
    PictureHelpers::Instance();
    m_pool.setMaxThreadCount(DecodeThreads());
    // The first picture may be drawn on another thread, but the signal belongs to the GUI thread.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        moveToThread(application->thread());
        // A decode needs Qt's image plugins and thread pool, which end with the application, before this
        // does.
        qAddPostRoutine([] { Instance().StopDecoding(); });
    }
}

PictureStore::~PictureStore()
{
    StopDecoding();
}

void PictureStore::StopDecoding()
{
    {
        const std::lock_guard lock(m_mutex);
        m_queue.clear();
    }
    PictureHelpers::Instance().StopAll();
    m_pool.waitForDone();
}

PictureStore& PictureStore::Instance()
{
    static PictureStore store;
    return store;
}

QImage PictureStore::Find(quint64 picture, const QSize& pixels)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_index.find(KeyOf(picture, pixels));
    if (found == m_index.end())
        return {};
    m_held.splice(m_held.begin(), m_held, found->second);
    return found->second->image;
}

QImage PictureStore::Largest(quint64 picture)
{
    const std::lock_guard lock(m_mutex);
    QImage largest;
    for (auto it = m_index.lower_bound({picture, {0, 0}}); it != m_index.end() && it->first.first == picture;
         ++it) {
        const QSize size = it->second->image.size();
        if (largest.isNull()
            || qint64(size.width()) * size.height() > qint64(largest.width()) * largest.height())
            largest = it->second->image;
    }
    return largest;
}

void PictureStore::Keep(quint64 picture, const QImage& rendering)
{
    const std::lock_guard lock(m_mutex);
    KeepLocked(picture, rendering);
}

void PictureStore::KeepLocked(quint64 picture, const QImage& rendering)
{
    const Key key = KeyOf(picture, rendering.size());
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_heldBytes -= found->second->image.sizeInBytes();
        m_held.erase(found->second);
        m_index.erase(found);
    }
    m_held.push_front({picture, rendering});
    m_index.emplace(key, m_held.begin());
    m_heldBytes += rendering.sizeInBytes();
    while (m_heldBytes > kRenderedBytes && m_held.size() > 1) {
        const Held& last = m_held.back();
        m_heldBytes -= last.image.sizeInBytes();
        m_index.erase(KeyOf(last.picture, last.image.size()));
        m_held.pop_back();
    }
}

void PictureStore::Forget(quint64 picture)
{
    const std::lock_guard lock(m_mutex);
    auto it = m_index.lower_bound({picture, {0, 0}});
    while (it != m_index.end() && it->first.first == picture) {
        m_heldBytes -= it->second->image.sizeInBytes();
        m_held.erase(it->second);
        it = m_index.erase(it);
    }
    StopLocked(picture);
}

void PictureStore::Stop(quint64 picture)
{
    const std::lock_guard lock(m_mutex);
    StopLocked(picture);
}

void PictureStore::StopLocked(quint64 picture)
{
    std::erase_if(m_queue, [picture](const Job& job) { return job.picture == picture; });
    const auto [first, last] = m_running.equal_range(picture);
    for (auto running = first; running != last; ++running)
        running->second.stop.request_stop();
    m_running.erase(picture);
}

void PictureStore::Request(quint64 picture, const QSize& pixels, const QString& path, const Cost& cost,
                           Decoder decoder)
{
    Note(picture);
    const std::lock_guard lock(m_mutex);
    const auto [first, last] = m_running.equal_range(picture);
    if (std::any_of(first, last, [&](const auto& running) { return Covers(running.second.pixels, pixels); }))
        return;
    // A queued decode grows to the largest size asked for, which the smaller ones are then made from.
    for (Job& job : m_queue) {
        if (job.picture == picture) {
            job.pixels = job.pixels.expandedTo(pixels);
            return;
        }
    }
    m_queue.push_back({picture, pixels, path, cost, std::move(decoder), ++m_lastJob});
    if (g_Asked)
        g_Asked->m_queued.insert(picture);
    StartJobsLocked();
}

void PictureStore::StartJobsLocked()
{
    while (!m_queue.empty() && m_active < m_pool.maxThreadCount()) {
        const qint64 cost = m_queue.front().cost(m_queue.front().pixels);
        if (m_decodingBytes > 0 && m_decodingBytes + cost > kDecodingBytes)
            return;
        m_decodingBytes += cost;
        m_peakDecodingBytes = std::max(m_peakDecodingBytes, m_decodingBytes);
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        std::stop_source stop;
        m_running.emplace(job.picture, Running{job.pixels, stop, job.id});
        ++m_active;
        m_pool.start([this, job = std::move(job), cost, stop = stop.get_token()] { Run(job, cost, stop); });
    }
}

void PictureStore::Run(const Job& job, qint64 cost, std::stop_token stop)
{
    const QImage rendering = job.decoder(job.pixels, stop);
    {
        const std::lock_guard lock(m_mutex);
        const auto [first, last] = m_running.equal_range(job.picture);
        const auto running =
            std::find_if(first, last, [&](const auto& entry) { return entry.second.id == job.id; });
        // Forget() may have come meanwhile: then the picture is gone, and no one is waiting for it.
        const bool forgotten = running == last;
        if (!forgotten)
            m_running.erase(running);
        --m_active;
        if (!forgotten && !rendering.isNull())
            KeepLocked(job.picture, rendering);
        ReleaseLocked(cost);
        StartJobsLocked();
        // Told before the store stops being busy, so that whoever waits for that finds the news queued.
        QMetaObject::invokeMethod(
            this, [this, path = job.path] { emit signal_Ready(path); }, Qt::QueuedConnection);
    }
}

QImage PictureStore::DecodeNow(quint64 picture, const QSize& pixels, qint64 cost, const Decoder& decoder,
                               std::stop_token stop)
{
    {
        std::unique_lock lock(m_mutex);
        if (const auto found = m_index.find(KeyOf(picture, pixels)); found != m_index.end())
            return found->second->image;
        Reserve(lock, cost);
    }
    const QImage rendering = decoder(pixels, stop);
    const std::lock_guard lock(m_mutex);
    ReleaseLocked(cost);
    if (!rendering.isNull())
        KeepLocked(picture, rendering);
    StartJobsLocked();
    return rendering;
}

QImage PictureStore::DecodeOnce(qint64 cost, const std::function<QImage()>& decode)
{
    {
        std::unique_lock lock(m_mutex);
        Reserve(lock, cost);
    }
    const QImage image = decode();
    const std::lock_guard lock(m_mutex);
    ReleaseLocked(cost);
    StartJobsLocked();
    return image;
}

void PictureStore::Reserve(std::unique_lock<std::mutex>& lock, qint64 cost)
{
    m_released.wait(lock, [&] { return m_decodingBytes == 0 || m_decodingBytes + cost <= kDecodingBytes; });
    m_decodingBytes += cost;
    m_peakDecodingBytes = std::max(m_peakDecodingBytes, m_decodingBytes);
}

void PictureStore::ReleaseLocked(qint64 cost)
{
    m_decodingBytes -= cost;
    m_released.notify_all();
}

qint64 PictureStore::HeldBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_heldBytes;
}

qint64 PictureStore::TakePeakDecodingBytes()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_peakDecodingBytes, m_decodingBytes);
}

bool PictureStore::IsBusy() const
{
    const std::lock_guard lock(m_mutex);
    return !m_queue.empty() || m_active > 0;
}

void PictureStore::Note(quint64 picture)
{
    if (g_Asked)
        g_Asked->m_pictures.insert(picture);
}

int PictureStore::Pending(const std::set<quint64>& pictures) const
{
    const std::lock_guard lock(m_mutex);
    const auto asked = [&](quint64 picture) { return pictures.contains(picture); };
    return int(std::ranges::count_if(m_queue, asked, &Job::picture)
               + std::ranges::count_if(m_running, [&](const auto& entry) { return asked(entry.first); }));
}

} // namespace kanvix
