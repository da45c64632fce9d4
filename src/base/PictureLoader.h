#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

namespace kanvix {

/// Decodes one picture at a time for its owner on a worker thread, and tells the result on the loader's
/// thread. A decode that a later Load() or Cancel() replaces, or that ends after the loader is gone, is
/// dropped unseen.
class PictureLoader : public QObject
{
    Q_OBJECT

public:
    /// Runs on a worker: it may touch nothing that the GUI thread changes.
    using Decode = std::function<QImage()>;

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
    quint64 m_generation = 0;
    bool m_loading = false;
};

} // namespace kanvix
