#pragma once

#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <stop_token>

namespace kanvix {

/// Holds the renderings of the pictures of files, each decoded at a size it is drawn, and decodes them off
/// the GUI thread. All renderings together stay within kMaxRenderedPictureMegabytes, the least recently drawn
/// going first, and the decodes that run at once, each counted at what it takes, within
/// kMaxDecodingMegabytes. Thread-safe.
class PictureStore : public QObject
{
    Q_OBJECT

public:
    /// Decodes a picture at so many pixels; null when it cannot or is stopped.
    using Decoder = std::function<QImage(const QSize& pixels, std::stop_token stop)>;
    /// The bytes that decoding at so many pixels takes at its peak.
    using Cost = std::function<qint64(const QSize& pixels)>;

    static PictureStore& Instance();
    ~PictureStore() override;

    /// The rendering of the picture at exactly so many pixels, when it is held.
    QImage Find(quint64 picture, const QSize& pixels);
    /// Its largest rendering held, or null.
    QImage Largest(quint64 picture);
    void Keep(quint64 picture, const QImage& rendering);
    /// Drops whatever is held or queued for the picture, and stops its decodes.
    void Forget(quint64 picture);
    /// Drops what is queued for the picture and stops its decodes, but keeps its renderings.
    void Stop(quint64 picture);

    /// Queues a decode unless one of the picture to at least that size is queued or running. The path is
    /// what signal_Ready() tells.
    void Request(quint64 picture, const QSize& pixels, const QString& path, const Cost& cost,
                 Decoder decoder);
    /// Decodes on this thread, once the bytes are free, and keeps the rendering.
    QImage DecodeNow(quint64 picture, const QSize& pixels, qint64 cost, const Decoder& decoder,
                     std::stop_token stop = {});
    /// Decodes on this thread, once the bytes are free, what no picture keeps.
    QImage DecodeOnce(qint64 cost, const std::function<QImage()>& decode);

    /// The bytes of all renderings held.
    qint64 HeldBytes() const;
    /// The most bytes that the decodes running at one time have taken since the last call.
    qint64 TakePeakDecodingBytes();
    /// Whether a decode is queued or running, or stopping.
    bool IsBusy() const;
    /// The decodes of the pictures that are still queued or running.
    int Pending(const std::set<quint64>& pictures) const;
    /// Counts the picture among those that the output being prepared on this thread waits for, though its
    /// decode is queued only later, by another decode.
    static void Note(quint64 picture);

    /// While one lives, the pictures whose decodes its thread asks for are noted: what an output waits for.
    class Asked
    {
    public:
        Asked();
        ~Asked();
        Asked(const Asked&) = delete;
        Asked& operator=(const Asked&) = delete;

        const std::set<quint64>& Pictures() const { return m_pictures; }
        /// Stops the decodes that were queued for these pictures alone, which no one waits for once the
        /// output is cancelled.
        void StopOwnDecodes() const;

    private:
        friend class PictureStore;

        std::set<quint64> m_pictures;
        std::set<quint64> m_queued;
        Asked* m_outer;
    };

signals:
    /// A decode of a picture of the file has ended, in a rendering or in failure. Arrives on the GUI thread.
    void signal_Ready(const QString& path);

private:
    struct Job
    {
        quint64 picture;
        QSize pixels;
        QString path;
        Cost cost;
        Decoder decoder;
        quint64 id;
    };
    struct Held
    {
        quint64 picture;
        QImage image;
    };
    using Key = std::pair<quint64, std::pair<int, int>>;

    PictureStore();
    /// Drops what is queued, stops the decodes that run and waits for their ends.
    void StopDecoding();

    static Key KeyOf(quint64 picture, const QSize& pixels)
    {
        return {picture, {pixels.width(), pixels.height()}};
    }
    void KeepLocked(quint64 picture, const QImage& rendering);
    void StartJobsLocked();
    void Run(const Job& job, qint64 cost, std::stop_token stop);
    void StopLocked(quint64 picture);
    void Reserve(std::unique_lock<std::mutex>& lock, qint64 cost);
    void ReleaseLocked(qint64 cost);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    // Most recently used first.
    std::list<Held> m_held;
    std::map<Key, std::list<Held>::iterator> m_index;
    qint64 m_heldBytes = 0;

    std::deque<Job> m_queue;
    struct Running
    {
        QSize pixels;
        std::stop_source stop;
        quint64 id;
    };
    /// The pictures being decoded on the pool, at their sizes, but for those forgotten meanwhile.
    std::multimap<quint64, Running> m_running;
    quint64 m_lastJob = 0;
    /// The decodes on the pool, those forgotten among them until they have stopped.
    int m_active = 0;
    qint64 m_decodingBytes = 0;
    qint64 m_peakDecodingBytes = 0;
    QThreadPool m_pool;
};

} // namespace kanvix
