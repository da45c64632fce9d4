#pragma once

#include "dialogs/web/HttpImage.h"
#include "dialogs/web/WebSource.h"

#include <QThreadPool>

#include <deque>

namespace kanvix {

class HttpImageModel;

/// Runs web searches and fills a model with their thumbnails, in the order of the reply. One that cannot be
/// fetched or decoded is left out.
///
/// The object, its downloads and the model belong to the GUI thread. Only decoding and scaling happen on a
/// worker, which is given bytes and gives back a picture.
class HttpImageThread : public QObject
{
    Q_OBJECT

public:
    HttpImageThread(HttpImageModel& model, std::chrono::milliseconds timeout);

    /// Abandons the search under way. The model keeps its rows until the service has answered with success.
    void Search(const QUrl& url, WebSource source);
    /// Nothing more reaches the model.
    void Stop();

    bool IsSearching() const { return m_searchReply != nullptr; }
    /// Of the rows that the model holds.
    WebSource Source() const { return m_source; }

signals:
    /// False when a search starts; true when it is complete, has failed or was stopped.
    void signal_SearchFinish(bool finished);
    /// After the finish of a search whose reply went past a bound: why, for behind "Download failed: ".
    void signal_SearchFailed(const QString& reason);

private:
    struct Thumbnail
    {
        QString url;
        std::unique_ptr<HttpImage> download;
    };

    void ReadSearchReply(WebSource source);
    void Advance();
    void Scale(const Thumbnail& thumbnail);
    void ClearDownloads();

    HttpImageModel& m_model;
    const std::chrono::milliseconds m_timeout;
    WebSource m_source = WebSource::ClipArt;

    std::unique_ptr<HttpImage> m_searchReply;
    // A thumbnail waits, is downloaded, and is scaled. None overtakes another.
    QStringList m_waiting;
    std::deque<Thumbnail> m_downloading;
    int m_scaling = 0;
    /// Changes when a search ends, which tells the worker's late results from those of the next.
    int m_serial = 0;

    /// Last, so that it has run out before anything else goes.
    QThreadPool m_worker;
};

} // namespace kanvix
