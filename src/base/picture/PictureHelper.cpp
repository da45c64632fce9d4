#include "base/picture/PictureHelper.h"

#include "base/Limits.h"
#include "base/picture/Drawing.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureDecoder.h"
#include "base/platform/HelperProcess.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

namespace kanvix {
namespace {

constexpr quint32 kRequestMagic = 0x4b505131; // "KPQ1"
constexpr qint64 kMaxPathBytes = 64 << 10;
// Idle helpers kept for the next requests: as many as decode at once at most, and one for a dialog's preview.
// An idle helper holds a few MiB of its own.
constexpr int kIdleHelpers = 9;
// What a helper may take besides the request's own cost: the decoder's tables, fonts, the copy of the bytes.
constexpr qint64 kSlackBytes = qint64(48) << 20;
// Longer than any side that a decoder takes.
constexpr int kMaxPictureSide = 1 << 24;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make the work several times slower and keep freed memory a while.
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif

// What a request and an answer start with on the socket, in the machine's own order: both ends are one
// program.
struct RequestHeader
{
    quint32 magic;
    quint32 kind;
    quint32 flags;
    qint32 pixels[2];
    qint32 fit[2];
    quint32 pathBytes;
    quint64 bytes;
};
struct AnswerHeader
{
    qint32 size[2];
    qint32 pixels[2];
    quint32 format;
    quint64 bytes;
};
enum RequestFlag : quint32 { kLargest = 1, kGray = 2 };

// The formats that an answer comes in: what the decoders yield most, with no colour table to send.
bool IsAnswerFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
           || format == QImage::Format_Grayscale8;
}

QImage Normalized(QImage image)
{
    if (image.isNull())
        return {};
    if (!IsAnswerFormat(image.format()))
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

PictureAnswer Answer(QIODevice& device, const PictureRequest& request)
{
    using Kind = PictureRequest::Kind;
    const bool drawing = request.kind == Kind::Drawing || (request.kind == Kind::Any && IsDrawing(device));
    PictureAnswer answer;
    if (drawing) {
        const std::unique_ptr<QSvgRenderer> read = ReadDrawing(device);
        if (!read)
            return {};
        answer.size = read->defaultSize();
        const QSize pixels =
            request.pixels.isValid() ? request.pixels : PictureRequest::Fitted(answer.size, request.fit);
        if (pixels.isEmpty() || DrawingCost(pixels) > qint64(kMaxPictureMegabytes) << 20)
            return answer;
        answer.image = RenderDrawing(*read, pixels);
    } else {
        const std::optional<PictureDecoder> decoder = PictureDecoder::Read(device);
        if (!decoder)
            return {};
        answer.size = decoder->Size();
        QSize pixels = request.pixels;
        if (!pixels.isValid())
            pixels = request.largest ? decoder->LargestFitting()
                                     : PictureRequest::Fitted(answer.size, request.fit);
        if (pixels.isEmpty() || !decoder->Fits(pixels))
            return answer;
        answer.image = decoder->Decode(device, pixels);
    }
    if (request.gray && !answer.image.isNull())
        answer.image = GrayImage(answer.image);
    answer.image = Normalized(answer.image);
    return answer;
}

QByteArray Encode(const PictureRequest& request)
{
    const QByteArray path = request.path.toUtf8();
    const RequestHeader header{kRequestMagic,
                               quint32(request.kind),
                               (request.largest ? kLargest : 0u) | (request.gray ? kGray : 0u),
                               {request.pixels.width(), request.pixels.height()},
                               {request.fit.width(), request.fit.height()},
                               quint32(path.size()),
                               quint64(request.bytes.size())};
    QByteArray message(reinterpret_cast<const char*>(&header), sizeof header);
    return message + path + request.bytes;
}

// The image that the helper says it sends, where that is one that the request can have.
QImage Allocate(const PictureRequest& request, const AnswerHeader& header)
{
    const QSize pixels(header.pixels[0], header.pixels[1]);
    const auto format = QImage::Format(header.format);
    if (pixels.isEmpty() || !IsAnswerFormat(format) || (request.pixels.isValid() && pixels != request.pixels)
        || qint64(pixels.width()) * pixels.height() * 4 > qint64(kMaxPictureMegabytes) << 20)
        return {};
    QImage image(pixels, format);
    return quint64(image.sizeInBytes()) == header.bytes ? image : QImage();
}

} // namespace

QSize PictureRequest::Fitted(const QSize& size, const QSize& fit)
{
    return fit.isValid() && size.boundedTo(fit) != size ? size.scaled(fit, Qt::KeepAspectRatio) : size;
}

PictureAnswer AnswerPictureRequest(const PictureRequest& request)
{
    if (!request.path.isEmpty()) {
        QFile file(request.path);
        return QFileInfo(request.path).isFile() && file.open(QIODevice::ReadOnly) ? Answer(file, request)
                                                                                  : PictureAnswer();
    }
    QBuffer buffer;
    buffer.setData(request.bytes);
    buffer.open(QIODevice::ReadOnly);
    return Answer(buffer, request);
}

int ServePictureRequests(int socket)
{
    for (;;) {
        RequestHeader header;
        if (!HelperProcess::ReadFully(socket, reinterpret_cast<char*>(&header), sizeof header))
            return 0;
        if (header.magic != kRequestMagic || header.kind > quint32(PictureRequest::Kind::Drawing)
            || header.pathBytes > kMaxPathBytes || header.bytes > quint64(kMaxEntryBytes))
            return 1;
        PictureRequest request;
        request.kind = PictureRequest::Kind(header.kind);
        request.largest = header.flags & kLargest;
        request.gray = header.flags & kGray;
        request.pixels = {header.pixels[0], header.pixels[1]};
        request.fit = {header.fit[0], header.fit[1]};
        QByteArray path(header.pathBytes, Qt::Uninitialized);
        request.bytes.resize(qsizetype(header.bytes));
        if (!HelperProcess::ReadFully(socket, path.data(), path.size())
            || !HelperProcess::ReadFully(socket, request.bytes.data(), request.bytes.size()))
            return 1;
        request.path = QString::fromUtf8(path);

        const PictureAnswer answer = AnswerPictureRequest(request);
        const AnswerHeader reply{{answer.size.width(), answer.size.height()},
                                 {answer.image.width(), answer.image.height()},
                                 quint32(answer.image.format()),
                                 quint64(answer.image.isNull() ? 0 : answer.image.sizeInBytes())};
        if (!HelperProcess::WriteFully(socket, reinterpret_cast<const char*>(&reply), sizeof reply)
            || !HelperProcess::WriteFully(socket, reinterpret_cast<const char*>(answer.image.constBits()),
                                          qint64(reply.bytes)))
            return 1;
    }
}

PictureHelpers& PictureHelpers::Instance()
{
    static PictureHelpers helpers;
    return helpers;
}

void PictureHelpers::SetProgram(const QString& program)
{
    const std::lock_guard lock(m_mutex);
    m_program = program;
    m_stopped = false;
    m_idle.clear();
}

QString PictureHelpers::Program()
{
    const std::lock_guard lock(m_mutex);
    return m_program;
}

qint64 PictureHelpers::BudgetMilliseconds()
{
    return 2000 * kSlowdown;
}

std::unique_ptr<HelperProcess> PictureHelpers::Take(bool fresh)
{
    std::unique_ptr<HelperProcess> helper;
    QString program;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return nullptr;
        if (!fresh && !m_idle.empty()) {
            helper = std::move(m_idle.back());
            m_idle.pop_back();
        }
        program = m_program;
    }
    if (!helper)
        helper = std::make_unique<HelperProcess>(program, QStringList{});
    const std::lock_guard lock(m_mutex);
    if (!helper->IsAlive() && !std::exchange(m_toldMissing, true))
        qWarning("The picture helper %s cannot be started: no picture of a file is shown.",
                 qPrintable(program));
    if (m_stopped || !helper->IsAlive())
        return nullptr;
    m_busy.append(helper.get());
    return helper;
}

void PictureHelpers::Give(std::unique_ptr<HelperProcess> helper)
{
    const std::lock_guard lock(m_mutex);
    m_busy.removeOne(helper.get());
    if (!m_stopped && helper->IsAlive() && int(m_idle.size()) < kIdleHelpers)
        m_idle.push_back(std::move(helper));
}

PictureAnswer PictureHelpers::Run(const PictureRequest& request, std::stop_token stop)
{
    bool inProcess;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return {};
        inProcess = m_program.isEmpty();
    }
    if (inProcess)
        return stop.stop_requested() ? PictureAnswer() : AnswerPictureRequest(request);
    const QByteArray message = Encode(request);
    std::unique_ptr<HelperProcess> helper;
    // An idle helper may have died meanwhile; then a fresh one takes the request.
    for (bool fresh : {false, true}) {
        if (!(helper = Take(fresh)))
            return {};
        helper->StartBudget(
            {BudgetMilliseconds(), (request.cost + kSlackBytes) * kSlowdown, 10 * BudgetMilliseconds()});
        if (helper->Send(message, stop) || fresh || stop.stop_requested())
            break;
        Give(std::move(helper));
    }
    PictureAnswer answer;
    AnswerHeader header;
    if (helper->IsAlive() && helper->Receive(reinterpret_cast<char*>(&header), sizeof header, stop)) {
        // A size no file can tell says that the helper went astray.
        answer.size = QSize(header.size[0], header.size[1]);
        if (answer.size.width() > kMaxPictureSide || answer.size.height() > kMaxPictureSide)
            answer.size = {};
        if (header.bytes > 0) {
            QImage image = Allocate(request, header);
            if (!image.isNull()
                && helper->Receive(reinterpret_cast<char*>(image.bits()), image.sizeInBytes(), stop))
                answer.image = image;
            else
                helper->Reap();
        }
    }
    // A helper that was killed is reaped as it is let go.
    Give(std::move(helper));
    return answer;
}

void PictureHelpers::StopAll()
{
    std::vector<std::unique_ptr<HelperProcess>> idle;
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        idle.swap(m_idle);
        for (HelperProcess* busy : std::as_const(m_busy))
            busy->Kill();
    }
}

} // namespace kanvix
