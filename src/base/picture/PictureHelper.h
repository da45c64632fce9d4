#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <stop_token>

namespace kanvix {

class HelperProcess;

/// One piece of work on a picture: its file, or its bytes where there is none, decoded or rendered.
struct PictureRequest
{
    /// Vectors: a drawing checked for a vector device (AnswerVectorCheck).
    enum class Kind : quint32 { Any, Raster, Drawing, Vectors };

    Kind kind = Kind::Any;
    QString path;
    QByteArray bytes;
    /// Exactly so many pixels where valid. Otherwise the natural size, shrunk to fit the fit where that is
    /// valid, or where `largest` is set the largest size that decodes within kMaxPictureMegabytes.
    QSize pixels;
    QSize fit;
    bool largest = false;
    bool gray = false;
    /// The bytes the work may take besides what the helper holds idle.
    qint64 cost = 0;

    /// The size shrunk to fit, where the fit is valid and the size larger.
    static QSize Fitted(const QSize& size, const QSize& fit);
};

struct PictureAnswer
{
    /// Premultiplied ARGB, RGB or grey, with a device pixel ratio of 1; null where the picture cannot be had.
    QImage image;
    /// The picture's natural size, as its file tells it.
    QSize size;
};

/// Does the work of the request in this process, unbounded: what a helper does.
PictureAnswer AnswerPictureRequest(const PictureRequest& request);
/// A helper's life: answers the requests that come over the socket until it closes.
int ServePictureRequests(int socket);

/// Decodes and renders pictures of files in helper processes of the program's own, each within a budget of
/// processor time and memory, and kills a helper that goes past it or whose work is no longer wanted. A
/// helper that dies costs the one picture it was working on. Idle helpers wait for the next request, so that
/// many small pictures cost little more than their decodes. Thread-safe.
class PictureHelpers : public QObject
{
    Q_OBJECT

public:
    static PictureHelpers& Instance();
    ~PictureHelpers() override;

    /// The helper program; where none is set, requests are answered in this process without a bound, which
    /// is how the fuzzers reach the decoders.
    void SetProgram(const QString& program);
    QString Program();
    /// Why no picture can be had of the program set, in a sentence for the user; empty while helpers start.
    QString Unavailable();

    /// The answer, or a null image when the picture cannot be had, the helper went past its budget or the
    /// stop was requested. Within the helper's clock and the stop whatever the helper does; a helper that
    /// fails before it holds the request is replaced by a fresh one.
    PictureAnswer Run(const PictureRequest& request, std::stop_token stop = {});

    /// Kills the helpers at work and ends the idle ones; later requests fail at once. For quitting.
    void StopAll();

    /// The processor time a helper may spend on one request; scaled up where the program runs slower.
    static qint64 BudgetMilliseconds();

signals:
    /// Once for the program set, from any thread, when no helper of it can be started or one ends at once.
    void signal_Unavailable(const QString& why);

private:
    PictureHelpers() = default;
    /// An idle helper, or a fresh one where there is none or fresh is set; fresh tells which it is.
    std::unique_ptr<HelperProcess> Take(bool& fresh);
    /// Keeps a living helper for the next request where there is room, and ends it otherwise.
    void Give(std::unique_ptr<HelperProcess> helper);
    void TellUnavailable(const QString& why);

    std::mutex m_mutex;
    QString m_program;
    bool m_stopped = false;
    QString m_unavailable;
    std::vector<std::unique_ptr<HelperProcess>> m_idle;
    QList<HelperProcess*> m_busy;
};

} // namespace kanvix
