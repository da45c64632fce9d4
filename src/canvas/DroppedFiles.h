#pragma once

// What the canvas tells of the files that the user drops or pastes before any of them is opened.

#include "base/picture/Picture.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>
#include <stop_token>

class QWidget;

namespace kanvix {

/// A file that was not added, and why.
struct RefusedFile
{
    QString path;
    QString reason;
};

/// What the user is told of a picture that holds more than an entry of a package may.
QString PictureTooLargeMessage();

/// One box that names the files refused with their reasons, as many as it has room for; none when there are
/// none.
void ShowRefusedFiles(QWidget* parent, const QList<RefusedFile>& refused);

/// A file that the user drops or pastes, as a check has found it.
struct CheckedFile
{
    QString path;
    /// A package, whose file alone is checked; else a picture.
    bool package = false;
    /// Why it is not to be added, or nothing.
    QString fault = {};
    /// Of a picture that may be added: holds what its check learned, such as a size that lies past the head
    /// of its file, for as long as the result is kept.
    Picture picture = {};
};

/// Checks the files that the user adds, off the window's thread and all at once, so that the window keeps
/// answering while their pictures are decoded. The end of the checker stops its checks, and their results
/// are then never told.
class FileChecks : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const QList<CheckedFile>& files)>;

    explicit FileChecks(QObject* parent = nullptr);
    ~FileChecks() override;

    /// Checks the files; once every check has ended, done gets them in their order, on this thread, after
    /// the done of every earlier call. A file has to be regular, and a picture at most as large as an entry
    /// of a package and decodable; of both only the metadata is read first, since opening a pipe or a device
    /// waits for a writer and a larger file would be read whole to be refused. A link counts as the file it
    /// leads to. A picture that does not exist passes: it becomes an Image without a picture.
    void Check(const QList<CheckedFile>& files, Done done);
    /// From Check() until its done has returned.
    bool IsChecking() const { return !m_batches.empty() || m_telling > 0; }

signals:
    /// The last check that ran has ended, and its done has returned.
    void signal_Idle();

private:
    struct Batch;

    void Ended(Batch& batch);

    std::stop_source m_stop;
    /// Those whose done has not been called, in the order they were asked for.
    std::deque<std::shared_ptr<Batch>> m_batches;
    /// Calls of done that have not returned.
    int m_telling = 0;
    /// Batches whose checks have not all ended; the busy cursor shows meanwhile.
    int m_waiting = 0;
    QThreadPool m_pool;
};

} // namespace kanvix
