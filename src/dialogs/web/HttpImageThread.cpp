#include "dialogs/web/HttpImageThread.h"

#include "base/picture/Picture.h"
#include "dialogs/web/HttpImageModel.h"

namespace kanvix {
namespace {

// A whole page of results at once, but not a connection for every address of an endless reply.
constexpr size_t kMostDownloads = 32;

} // namespace

HttpImageThread::HttpImageThread(HttpImageModel& model, std::chrono::milliseconds timeout)
    : m_model(model), m_timeout(timeout)
{
    m_worker.setMaxThreadCount(1); // Keeps the order.
}

void HttpImageThread::Search(const QUrl& url, WebSource source)
{
    ClearDownloads();
    m_searchReply = std::make_unique<HttpImage>(url, m_timeout, HttpImage::kMaxPageBytes);
    connect(m_searchReply.get(), &HttpImage::signal_Finished, this,
            [this, source] { ReadSearchReply(source); });
    emit signal_SearchFinish(false);
}

void HttpImageThread::Stop()
{
    ClearDownloads();
    emit signal_SearchFinish(true);
}

void HttpImageThread::ClearDownloads()
{
    m_searchReply.reset();
    m_waiting.clear();
    m_downloading.clear();
    m_worker.clear();
    m_scaling = 0;
    ++m_serial;
}

void HttpImageThread::ReadSearchReply(WebSource source)
{
    const Result<QByteArray>& reply = m_searchReply->Data();
    if (reply) {
        m_model.Clear();
        m_source = source;
        m_waiting = ThumbnailUrls(source, *reply);
    }
    // A server that cannot be reached or that has no results is silent, as it always was; a refused reply
    // would otherwise look like a search that found nothing.
    const QString refusal = m_searchReply->Fault() == ReplyFault::None ? QString() : reply.Error();
    Advance();
    if (!refusal.isEmpty())
        emit signal_SearchFailed(refusal);
}

void HttpImageThread::Advance()
{
    while (!m_downloading.empty() && m_downloading.front().download->IsFinished()) {
        Scale(m_downloading.front());
        m_downloading.pop_front();
    }
    while (!m_waiting.isEmpty() && m_downloading.size() < kMostDownloads) {
        const QString url = m_waiting.takeFirst();
        auto download = std::make_unique<HttpImage>(url, m_timeout, HttpImage::kMaxThumbnailBytes);
        connect(download.get(), &HttpImage::signal_Finished, this, &HttpImageThread::Advance);
        m_downloading.push_back({url, std::move(download)});
    }
    if (m_downloading.empty() && m_scaling == 0)
        Stop();
}

void HttpImageThread::Scale(const Thumbnail& thumbnail)
{
    const auto deliver = [this, serial = m_serial, url = thumbnail.url](const QImage& image) {
        if (serial != m_serial)
            return;
        --m_scaling;
        if (!image.isNull())
            m_model.AddImage(image, url);
        Advance();
    };
    ++m_scaling;
    m_worker.start([this, deliver, data = thumbnail.download->Data()] {
        QImage image = *HttpImage::Decode(data);
        if (!image.isNull())
            image = SmoothScaled(image, HttpImageModel::kThumbnailSize, Qt::KeepAspectRatio);
        QMetaObject::invokeMethod(
            this, [deliver, image] { deliver(image); }, Qt::QueuedConnection);
    });
}

} // namespace kanvix
