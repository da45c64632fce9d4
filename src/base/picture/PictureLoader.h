#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <stop_token>

namespace kanvix {

/// Decodes one picture at a time for its owner on a worker thread, and tells the result on the loader's
/// thread. A decode that a later Load() or Cancel() replaces, or that the end of the loader leaves, is told
/// to stop and dropped unseen.
class PictureLoader : public QObject
{
    Q_OBJECT

public:
    /// Runs on a worker: it may touch nothing that the GUI thread changes, and ends soon once stopped.
    using Decode = std::function<QImage(std::stop_token stop)>;

    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    void Load(Decode decode);
    void Cancel();
    /// From Load() until its signal_Loaded(), unless cancelled.
    bool IsLoading() const { return m_loading; }

signals:
    /// Null where the picture could not be decoded.
    void signal_Loaded(const QImage& image);

private:
    struct Inbox;

    void Deliver(quint64 generation, const QImage& image);

    std::shared_ptr<Inbox> m_inbox;
    std::stop_source m_stop;
    quint64 m_generation = 0;
    bool m_loading = false;
};

} // namespace kanvix
