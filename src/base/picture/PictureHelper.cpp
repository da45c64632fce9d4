#include "base/picture/PictureHelper.h"

#include "base/Lang.h"
#include "base/Limits.h"
#include "base/picture/Drawing.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureDecoder.h"
#include "base/picture/VectorOutputs.h"
#include "base/platform/HelperProcess.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <cerrno>

namespace kanvix {
namespace {

constexpr quint32 kRequestMagic = 0x4b505131; // "KPQ1"
// What the helper sends once it holds a request whole, before it works on it: a helper that fails before
// that fails for no fault of the picture.
constexpr quint32 kBegunMark = 0x4b504231; // "KPB1"
constexpr qint64 kBoundBytes = qint64(kMaxPictureMegabytes) << 20;
constexpr qint64 kMaxPathBytes = 64 << 10;
// Idle helpers kept for the next requests: as many as decode at once at most, and one for a dialog's preview.
// An idle helper holds a few MiB of its own.
constexpr int kIdleHelpers = 9;
// What a helper may take besides the request's own cost and bytes: the decoder's tables, fonts.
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
// Of a number, since one that a helper sends may lie outside the enumeration.
bool IsAnswerFormat(quint32 format)
{
    return format == quint32(QImage::Format_RGB32) || format == quint32(QImage::Format_ARGB32_Premultiplied)
           || format == quint32(QImage::Format_Grayscale8);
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

bool Covers(const QSize& size, const QSize& pixels)
{
    return pixels.width() <= size.width() && pixels.height() <= size.height();
}

PictureAnswer Answer(QIODevice& device, const PictureRequest& request)
{
    using Kind = PictureRequest::Kind;
    if (request.kind == Kind::Vectors)
        return AnswerVectorCheck(device, request);
    const bool drawing = request.kind == Kind::Drawing || (request.kind == Kind::Any && IsDrawing(device));
    PictureAnswer answer;
    if (drawing) {
        const std::unique_ptr<QSvgRenderer> read = ReadDrawing(device);
        if (!read)
            return {};
        answer.size = read->defaultSize();
        const QSize pixels =
            request.pixels.isValid() ? request.pixels : PictureRequest::Fitted(answer.size, request.fit);
        if (pixels.isEmpty() || !Covers({kMaxDrawnSide, kMaxDrawnSide}, pixels)
            || DrawingCost(pixels) > kBoundBytes)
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

RequestHeader HeaderOf(const PictureRequest& request, const QByteArray& path)
{
    return {kRequestMagic,
            quint32(request.kind),
            (request.largest ? kLargest : 0u) | (request.gray ? kGray : 0u),
            {request.pixels.width(), request.pixels.height()},
            {request.fit.width(), request.fit.height()},
            quint32(path.size()),
            quint64(request.bytes.size())};
}

template <typename T>
QByteArrayView AsBytes(const T& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Whether the request asks for no more than the program ever asks: an image within the decode bound, a fit
// of sides that a file may have.
bool IsAskable(const PictureRequest& request)
{
    const QSize& pixels = request.pixels;
    return (!pixels.isValid() || qint64(pixels.width()) * pixels.height() <= kBoundBytes / 4)
           && (!request.fit.isValid() || Covers({kMaxPictureSide, kMaxPictureSide}, request.fit));
}

// The image that the helper says it sends, where that is one that the request can have: of its exact pixels,
// or within its fit and the natural size that the answer tells; in a format of an answer; within its cost.
QImage Allocate(const PictureRequest& request, const AnswerHeader& header, const QSize& natural)
{
    if (!IsAnswerFormat(header.format))
        return {};
    const bool gray = header.format == quint32(QImage::Format_Grayscale8);
    const QSize pixels(header.pixels[0], header.pixels[1]);
    const bool asked =
        request.pixels.isValid()
            ? pixels == request.pixels
            : Covers(natural, pixels) && (!request.fit.isValid() || Covers(request.fit, pixels));
    if (pixels.isEmpty() || !asked || qint64(pixels.width()) * pixels.height() > kBoundBytes / 4)
        return {};
    // As QImage lays its rows out, in whole words.
    const qint64 bytes = ((qint64(pixels.width()) * (gray ? 8 : 32) + 31) >> 5 << 2) * pixels.height();
    if (quint64(bytes) != header.bytes || (request.cost > 0 && bytes > request.cost))
        return {};
    QImage image(pixels, QImage::Format(header.format));
    return quint64(image.sizeInBytes()) == header.bytes ? image : QImage();
}

// Sends the request and waits until the helper holds it whole, within the clock given. False where the
// helper has been ended.
bool Begin(HelperProcess& helper, const PictureRequest& request, qint64 wallMilliseconds,
           std::stop_token stop)
{
    // The request's bytes go as they are, without a copy.
    const QByteArray path = request.path.toUtf8();
    helper.StartBudget({PictureHelpers::BudgetMilliseconds(),
                        (request.bytes.size() + kSlackBytes) * kSlowdown, wallMilliseconds});
    quint32 mark = 0;
    if (!helper.Send(AsBytes(HeaderOf(request, path)), stop) || !helper.Send(path, stop)
        || !helper.Send(request.bytes, stop)
        || !helper.Receive(reinterpret_cast<char*>(&mark), sizeof mark, stop))
        return false;
    if (mark != kBegunMark)
        helper.Reap();
    return helper.IsAlive();
}

// In the program's own words, why no helper can be had.
QString UnavailableMessage(const QString& program, int startError)
{
    if (startError == ENOENT || startError == ENOTDIR)
        return Lang::Get(Lang::Image, "Pictures cannot be shown: the picture helper %1 is missing.")
            .arg(program);
    if (QFileInfo(program).isDir())
        return Lang::Get(Lang::Image, "Pictures cannot be shown: the picture helper %1 is a folder.")
            .arg(program);
    if (startError != 0)
        return Lang::Get(Lang::Image, "Pictures cannot be shown: the picture helper %1 cannot be run.")
            .arg(program);
    return Lang::Get(Lang::Image,
                     "Pictures cannot be shown: the picture helper %1 ends as soon as it starts.")
        .arg(program);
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
        if (header.magic != kRequestMagic || header.kind > quint32(PictureRequest::Kind::Vectors)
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
        if (!HelperProcess::WriteFully(socket, reinterpret_cast<const char*>(&kBegunMark), sizeof kBegunMark))
            return 1;

        const PictureAnswer answer = IsAskable(request) ? AnswerPictureRequest(request) : PictureAnswer();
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

PictureHelpers::~PictureHelpers() = default;

void PictureHelpers::SetProgram(const QString& program)
{
    const std::lock_guard lock(m_mutex);
    m_program = program;
    m_stopped = false;
    m_unavailable.clear();
    m_idle.clear();
}

QString PictureHelpers::Program()
{
    const std::lock_guard lock(m_mutex);
    return m_program;
}

QString PictureHelpers::Unavailable()
{
    const std::lock_guard lock(m_mutex);
    return m_unavailable;
}

qint64 PictureHelpers::BudgetMilliseconds()
{
    return 2000 * kSlowdown;
}

std::unique_ptr<HelperProcess> PictureHelpers::Take(bool& fresh)
{
    std::unique_ptr<HelperProcess> helper;
    QString program;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return nullptr;
        fresh = fresh || m_idle.empty();
        if (!fresh) {
            helper = std::move(m_idle.back());
            m_idle.pop_back();
            m_busy.append(helper.get());
            return helper;
        }
        program = m_program;
    }
    helper = std::make_unique<HelperProcess>(program, QStringList{});
    if (!helper->IsAlive()) {
        // A machine short of processes, memory or descriptors fails this picture only.
        const int error = helper->StartError();
        if (error != EAGAIN && error != ENOMEM && error != EMFILE && error != ENFILE)
            TellUnavailable(UnavailableMessage(program, error));
        return nullptr;
    }
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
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

void PictureHelpers::TellUnavailable(const QString& why)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped || !m_unavailable.isEmpty())
            return;
        m_unavailable = why;
    }
    qWarning("%s", qPrintable(why));
    emit signal_Unavailable(why);
}

PictureAnswer PictureHelpers::Run(const PictureRequest& request, std::stop_token stop)
{
    bool inProcess;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped || !m_unavailable.isEmpty())
            return {};
        inProcess = m_program.isEmpty();
    }
    if (inProcess)
        return stop.stop_requested() ? PictureAnswer() : AnswerPictureRequest(request);
    // An idle helper that died or stopped meanwhile fails before it holds the request; then a fresh one takes
    // it. An idle helper takes a request at once, a fresh one first starts.
    std::unique_ptr<HelperProcess> helper;
    for (bool fresh = false;; fresh = true) {
        if (!(helper = Take(fresh)))
            return {};
        if (Begin(*helper, request, (fresh ? 10 : 1) * BudgetMilliseconds(), stop))
            break;
        const bool broken = fresh && helper->EndedByItself();
        Give(std::move(helper));
        if (broken && !stop.stop_requested())
            TellUnavailable(UnavailableMessage(Program(), 0));
        if (fresh || stop.stop_requested())
            return {};
    }
    // The bytes that the helper holds now are counted in what it had when the work began.
    helper->StartBudget(
        {BudgetMilliseconds(), (request.cost + kSlackBytes) * kSlowdown, 10 * BudgetMilliseconds()});
    PictureAnswer answer;
    AnswerHeader header;
    if (helper->Receive(reinterpret_cast<char*>(&header), sizeof header, stop)) {
        // A size no file can tell says that the helper went astray.
        answer.size = QSize(header.size[0], header.size[1]);
        if (answer.size.width() > kMaxPictureSide || answer.size.height() > kMaxPictureSide)
            answer.size = {};
        QImage image = header.bytes > 0 ? Allocate(request, header, answer.size) : QImage();
        if (!image.isNull()
            && helper->Receive(reinterpret_cast<char*>(image.bits()), image.sizeInBytes(), stop))
            answer.image = image;
    }
    // Only a helper that answered in full serves again: one whose work failed or whose answer was refused may
    // be in any state. A helper that was killed is reaped as it is let go.
    if (answer.image.isNull())
        helper->Reap();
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
