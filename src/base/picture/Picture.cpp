#include "base/picture/Picture.h"

#include "base/Lang.h"
#include "base/Limits.h"
#include "base/picture/Drawing.h"
#include "base/picture/PictureDecoder.h"
#include "base/picture/PictureHeaders.h"
#include "base/picture/PictureHelper.h"
#include "base/picture/PictureStore.h"
#include "base/picture/VectorOutputs.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintEngine>
#include <QScreen>
#include <QSvgRenderer>

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

namespace kanvix {
namespace {

// Beyond this many pixels on a side a rendering costs more to keep than to repeat.
constexpr qreal kMaxRenderedSide = 2048;
constexpr qsizetype kCacheBytes = 16 << 20;
// Pixels per unit of a tinted drawing on paper or in an SVG file, where it has to be an image.
constexpr qreal kPrintScale = 4;

bool IsRasterDevice(const QPainter& painter)
{
    return painter.paintEngine()->type() == QPaintEngine::Raster;
}

QSizeF DeviceSize(const QPainter& painter, const QSizeF& size)
{
    if (!IsRasterDevice(painter))
        return size * kPrintScale;
    const QTransform m = painter.deviceTransform();
    return {size.width() * std::hypot(m.m11(), m.m12()), size.height() * std::hypot(m.m21(), m.m22())};
}

QSize RenderedSize(const QSizeF& size)
{
    return size.boundedTo({kMaxRenderedSide, kMaxRenderedSide}).toSize().expandedTo({1, 1});
}

// Moves an image that fills whole pixels onto them, since resampling would blur it.
QRectF SnappedToPixels(const QPainter& painter, const QRectF& target, const QSize& pixels)
{
    const QTransform m = painter.deviceTransform();
    const QRectF onDevice = m.mapRect(target);
    const bool upright = m.type() <= QTransform::TxScale;
    if (!IsRasterDevice(painter) || !upright || RenderedSize(onDevice.size()) != pixels
        || std::max(onDevice.width(), onDevice.height()) > kMaxRenderedSide)
        return target;
    return m.inverted().mapRect(QRectF(QPointF(std::round(onDevice.x()), std::round(onDevice.y())), pixels));
}

bool Covers(const QSize& size, const QSize& wanted)
{
    return size.width() >= wanted.width() && size.height() >= wanted.height();
}

// How many WaitForPictures live on this thread.
thread_local int g_PictureWaits = 0;

// Guards what pictures share across threads besides their renderings.
std::mutex g_PicturesMutex;

// What the window learns of a picture's file from its head.
struct PictureHead
{
    bool drawing = false;
    /// Empty where the head does not tell it.
    QSize size;
    /// Of a raster picture.
    std::optional<PictureDecoder> decoder;

    /// What decoding or rendering at so many pixels may take, or choosing its size where none are given.
    qint64 Cost(const QSize& pixels) const;
};

std::optional<PictureHead> ReadPictureHead(QIODevice& device, bool namedDrawing)
{
    QBuffer head;
    if (!PictureDecoder::OpenHead(device, head))
        return std::nullopt;
    if (namedDrawing || IsDrawing(head)) {
        // A root that lies past the head is found by the render; a head as long as it may be counts as cut.
        bool further = false;
        PictureHead drawing{true, DrawingSize(head, kPictureHeadBytes - 1, &further), std::nullopt};
        if (drawing.size.isEmpty() && !further)
            return std::nullopt;
        return drawing;
    }
    std::optional<PictureDecoder> decoder = PictureDecoder::ReadHead(head, device.size() - device.pos());
    // Even the smallest decode it allows is too large.
    if (!decoder || !decoder->Fits({1, 1}))
        return std::nullopt;
    const QSize size = decoder->Size();
    return PictureHead{false, size, std::move(decoder)};
}

qint64 PictureHead::Cost(const QSize& pixels) const
{
    if (drawing)
        return pixels.isEmpty() ? qint64(kMaxPictureMegabytes) << 20 : DrawingCost(pixels);
    return decoder->Cost(pixels);
}

} // namespace

QImage ReadImage(QIODevice& device, const QSize& fit, std::stop_token stop)
{
    const std::optional<PictureHead> head = ReadPictureHead(device, false);
    if (!head)
        return {};
    PictureRequest request;
    request.kind = head->drawing ? PictureRequest::Kind::Drawing : PictureRequest::Kind::Raster;
    request.fit = fit;
    request.cost = head->Cost(PictureRequest::Fitted(head->size, fit));
    const auto* file = qobject_cast<const QFile*>(&device);
    if (file && device.pos() == 0 && !file->fileName().startsWith(':')) {
        request.path = file->fileName();
    } else {
        // The bytes of a buffer are shared, not copied; others are read as many as there are.
        const qint64 count = device.size() - device.pos();
        if (count > kMaxEntryBytes)
            return {};
        const auto* buffer = qobject_cast<const QBuffer*>(&device);
        request.bytes = buffer && device.pos() == 0 ? buffer->data() : device.read(count);
        if (request.bytes.size() != count)
            return {};
    }
    // Within the budget of the decodes that run at once, like every decode of a picture.
    return PictureStore::Instance().DecodeOnce(
        request.cost, [&] { return PictureHelpers::Instance().Run(request, stop).image; });
}

QImage ReadImage(const QString& path, const QSize& fit, std::stop_token stop)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? ReadImage(file, fit, stop) : QImage();
}

bool CanDecodePicture(const QString& path, std::stop_token stop)
{
    // Small enough that a photo decodes at an eighth of its size.
    constexpr QSize kProbe(64, 64);
    const Picture picture(path);
    // Of a raster file only the header has been read so far.
    return !picture.IsNull()
           && !picture.Render(picture.Size().scaled(kProbe, Qt::KeepAspectRatio).expandedTo({1, 1}), stop)
                   .isNull();
}

QString CannotDecodeMessage()
{
    // Where no helper can be had, no picture can, however good.
    const QString unavailable = PictureHelpers::Instance().Unavailable();
    return !unavailable.isEmpty() ? unavailable
                                  : Lang::Get(Lang::Image, "The picture is damaged or too large.");
}

struct Picture::Data
{
    // Exactly one of the three holds the picture: a drawing of the program's own, an image, or a file that is
    // decoded or rendered at the sizes it is drawn.
    std::unique_ptr<QSvgRenderer> drawing;
    QImage image;
    QString file;

    /// Of a file, what its head tells.
    PictureHead head;
    /// What a device that takes pictures at their natural size gets; empty where the decode is to choose.
    QSize fullSize;
    bool gray = false;
    /// A file whose decode has failed.
    std::atomic<bool> failed = false;
    /// Of a drawing, whether a helper has drawn it into the vector outputs within their bound.
    enum class Vectors { Unknown, Within, Past };
    std::atomic<Vectors> vectors = Vectors::Unknown;

    std::weak_ptr<Data> grayTwin;
    const quint64 serial = ++lastSerial;
    /// What the store knows the check of the vector outputs by, apart from the renderings.
    const quint64 vectorSerial = ++lastSerial;
    static inline std::atomic<quint64> lastSerial = 0;

    Data() = default;
    Data(const Data&) = delete;
    ~Data()
    {
        if (!file.isEmpty())
            StopDecoding();
    }

    void StopDecoding() const
    {
        PictureStore::Instance().Forget(serial);
        PictureStore::Instance().Forget(vectorSerial);
    }

    static std::shared_ptr<Data> Load(const QString& path)
    {
        auto data = std::make_shared<Data>();
        const QString twin = ":/Vector" + path.mid(1);
        const bool hasTwin = path.startsWith(':') && QFile::exists(twin);
        if (hasTwin)
            data->drawing = std::make_unique<QSvgRenderer>(twin);
        if (data->drawing)
            return data->drawing->isValid() && !data->drawing->defaultSize().isEmpty() ? data : nullptr;
        // A file that cannot be opened shows nothing: only the program's own pictures are decoded here.
        if (!path.startsWith(':'))
            return data->ReadHeader(path) && !data->file.isEmpty() ? data : nullptr;
        PictureRequest request;
        request.path = path;
        data->image = AnswerPictureRequest(request).image;
        return data->image.isNull() ? nullptr : data;
    }

    /// False for a file that cannot be opened. Leaves the file empty for one whose picture cannot be had.
    bool ReadHeader(const QString& path)
    {
        // Opening a pipe or a device would wait for a writer.
        QFile device(path);
        if (!QFileInfo(path).isFile() || !device.open(QIODevice::ReadOnly))
            return false;
        std::optional<PictureHead> read = ReadPictureHead(device, path.endsWith(".svg", Qt::CaseInsensitive));
        if (!read)
            return true;
        head = std::move(*read);
        file = path;
        Learn(head.size);
        if (head.decoder && !head.size.isEmpty())
            fullSize = head.decoder->LargestFitting();
        return true;
    }

    QSize NaturalSize() const
    {
        const quint64 packed = size;
        return {int(packed >> 32), int(packed & 0xffffffff)};
    }
    /// What a helper's answer told, where the head did not.
    void Learn(const QSize& natural)
    {
        if (!natural.isEmpty())
            size = quint64(natural.width()) << 32 | quint32(natural.height());
    }

    bool HoldsDrawing() const { return !file.isEmpty() && head.drawing; }
    qint64 Cost(const QSize& pixels) const { return head.Cost(pixels); }

private:
    // Of a file, packed so that any thread may read it while a helper's answer sets it.
    std::atomic<quint64> size = 0;
};

Picture::Picture(const QString& path)
{
    // Resources are kept for good, files for as long as a picture shows them.
    static QHash<QString, std::weak_ptr<Data>> loaded;
    static QList<std::shared_ptr<Data>> resources;
    if (path.isEmpty())
        return;
    {
        const std::lock_guard lock(g_PicturesMutex);
        if ((m_data = loaded.value(path).lock()))
            return;
    }
    if (!(m_data = Data::Load(path)))
        return;
    const std::lock_guard lock(g_PicturesMutex);
    // Another thread may have read the same file meanwhile; either serves.
    loaded.insert(path, m_data);
    if (path.startsWith(':'))
        resources.append(m_data);
}

bool Picture::IsNull() const
{
    return !m_data || m_data->failed;
}

QSize Picture::Size() const
{
    if (!m_data)
        return {0, 0};
    if (m_data->drawing)
        return m_data->drawing->defaultSize();
    return m_data->file.isEmpty() ? m_data->image.size() : m_data->NaturalSize();
}

bool Picture::Draw(QPainter& painter, const QRectF& target, const QColor& tint) const
{
    if (IsNull() || target.isEmpty())
        return false;
    const QSizeF onDevice = DeviceSize(painter, target.size());
    const qreal side = std::max(onDevice.width(), onDevice.height());
    const bool worthCaching = IsRasterDevice(painter) && side <= kMaxRenderedSide;
    const bool tooLarge = IsRasterDevice(painter) && side > kMaxDrawnSide;
    const bool tinted = tint.isValid() && tint != Qt::black;
    // A vector device takes a drawing as it is where a helper has drawn it into such outputs within its
    // budget, and its rendering at the device's resolution otherwise; a screen gets renderings made off its
    // thread.
    if (!tinted && !IsRasterDevice(painter) && m_data->HoldsDrawing() && !m_data->gray) {
        const std::optional<bool> within = DrawsAsVectors(RenderedSize(onDevice));
        if (!within)
            return false;
        if (*within) {
            const std::unique_ptr<QSvgRenderer> drawing = ReadDrawing(m_data->file);
            if (!drawing)
                return false;
            drawing->render(&painter, target);
            return true;
        }
    }
    if (m_data->drawing && !worthCaching && !tooLarge && !tinted) {
        m_data->drawing->render(&painter, target);
        return true;
    }

    QSize pixels;
    QImage image;
    if (!m_data->file.isEmpty()) {
        // A drawing stays sharp when it is enlarged, up to the largest rendering kept.
        // Of a raster file whose size its head does not tell, the decode chooses the full size.
        const QSize natural = Size().isEmpty() ? RenderedSize(onDevice) : Size();
        pixels = m_data->HoldsDrawing()    ? RenderedSize(onDevice)
                 : IsRasterDevice(painter) ? RenderedSize(onDevice).boundedTo(natural)
                                           : m_data->fullSize;
        image = FileRendering(pixels, g_PictureWaits > 0);
        if (image.isNull())
            return false;
        if (tinted)
            image = CachedTint(image, tint);
    } else {
        // The painter enlarges an image well enough, but drops pixels when it shrinks one.
        const bool shrinks = onDevice.width() < Size().width() && onDevice.height() < Size().height();
        pixels = m_data->drawing || (worthCaching && shrinks) ? RenderedSize(onDevice) : Size();
        image = Cached(pixels, tinted ? tint : QColor());
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(SnappedToPixels(painter, target, image.size()), image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

bool Picture::Draw(QPainter& painter, const QPointF& topLeft, const QColor& tint) const
{
    return Draw(painter, QRectF(topLeft, Size()), tint);
}

QImage Picture::Render(const QSize& pixels, std::stop_token stop) const
{
    if (IsNull())
        return {};
    if (!m_data->file.isEmpty())
        return FileRendering(pixels, true, stop);
    return m_data->drawing ? RenderDrawing(*m_data->drawing, pixels)
                           : SmoothScaled(m_data->image, pixels, Qt::IgnoreAspectRatio);
}

QPixmap Picture::Pixmap(qreal devicePixelRatio) const
{
    QPixmap pixmap = QPixmap::fromImage(Render(Size() * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

Picture Picture::Grayed() const
{
    // A drawing stored under the name of another kind of file is greyed as a raster picture would be.
    const bool drawingFile =
        m_data && m_data->HoldsDrawing() && m_data->file.endsWith(".svg", Qt::CaseInsensitive);
    if (!m_data || m_data->drawing || drawingFile || m_data->gray)
        return *this;
    const std::lock_guard lock(g_PicturesMutex);
    Picture gray;
    gray.m_data = m_data->grayTwin.lock();
    if (!gray.m_data) {
        m_data->grayTwin = gray.m_data = std::make_shared<Data>();
        Data& twin = *gray.m_data;
        twin.gray = true;
        if (m_data->file.isEmpty()) {
            twin.image = GrayImage(m_data->image);
        } else {
            twin.head = m_data->head;
            twin.fullSize = m_data->fullSize;
            twin.file = m_data->file;
            twin.Learn(m_data->NaturalSize());
        }
    }
    return gray;
}

void Picture::StopDecoding(bool keepRenderings) const
{
    if (!m_data || m_data->file.isEmpty())
        return;
    if (keepRenderings) {
        PictureStore::Instance().Stop(m_data->serial);
        PictureStore::Instance().Stop(m_data->vectorSerial);
    } else {
        m_data->StopDecoding();
    }
}

std::optional<bool> Picture::DrawsAsVectors(const QSize& fallback) const
{
    using Vectors = Data::Vectors;
    if (const Vectors known = m_data->vectors; known != Vectors::Unknown)
        return known == Vectors::Within;
    const bool queued = g_PictureWaits <= 0;
    const PictureStore::Decoder check = [weak = std::weak_ptr(m_data), fallback,
                                         queued](const QSize& pixels, std::stop_token stop) {
        PictureRequest request;
        request.kind = PictureRequest::Kind::Vectors;
        request.pixels = pixels;
        request.cost = VectorCheckCost();
        {
            const std::shared_ptr<Data> data = weak.lock();
            if (!data)
                return QImage();
            request.path = data->file;
        }
        const PictureAnswer answer = PictureHelpers::Instance().Run(request, stop);
        Picture picture;
        if (!(picture.m_data = weak.lock()) || (answer.image.isNull() && stop.stop_requested()))
            return QImage();
        picture.m_data->Learn(answer.size);
        picture.m_data->vectors = answer.image.isNull() ? Vectors::Past : Vectors::Within;
        // Whoever waits for the store to be done then finds the rendering that stands in for the vectors.
        if (answer.image.isNull() && queued)
            picture.FileRendering(fallback, false);
        return answer.image;
    };
    PictureStore& store = PictureStore::Instance();
    if (queued) {
        store.Request(
            m_data->vectorSerial, kVectorCheckPixels, m_data->file,
            [](const QSize&) { return VectorCheckCost(); }, check);
        // The rendering that a failed check queues before it ends is waited for too.
        PictureStore::Note(m_data->serial);
        return std::nullopt;
    }
    store.DecodeNow(m_data->vectorSerial, kVectorCheckPixels, VectorCheckCost(), check);
    const Vectors known = m_data->vectors;
    return known == Vectors::Unknown ? std::nullopt : std::optional(known == Vectors::Within);
}

void Picture::LearnSizeOf(const Picture& sameBytes)
{
    if (!m_data || !sameBytes.m_data || m_data->file.isEmpty() || sameBytes.m_data->file.isEmpty()
        || m_data->HoldsDrawing() != sameBytes.m_data->HoldsDrawing() || !Size().isEmpty()
        || QFileInfo(m_data->file).size() != QFileInfo(sameBytes.m_data->file).size())
        return;
    m_data->Learn(sameBytes.Size());
}

QImage Picture::FileRendering(const QSize& pixels, bool wait, std::stop_token stop) const
{
    PictureStore& store = PictureStore::Instance();
    if (const QImage held = store.Find(m_data->serial, pixels); !held.isNull())
        return held;
    // A larger rendering shrinks faster than the file decodes.
    const QImage largest = store.Largest(m_data->serial);
    if (!largest.isNull() && pixels.isValid() && Covers(largest.size(), pixels)) {
        const QImage shrunk = SmoothScaled(largest, pixels, Qt::IgnoreAspectRatio);
        store.Keep(m_data->serial, shrunk);
        return shrunk;
    }
    const PictureStore::Decoder decoder = [weak = std::weak_ptr(m_data)](const QSize& size,
                                                                         std::stop_token stop) {
        PictureRequest request;
        {
            // Not held while the helper works: the end of the picture stops its decode.
            const std::shared_ptr<Data> data = weak.lock();
            if (!data)
                return QImage();
            request.kind =
                data->HoldsDrawing() ? PictureRequest::Kind::Drawing : PictureRequest::Kind::Raster;
            request.path = data->file;
            request.pixels = size;
            request.largest = !size.isValid();
            request.gray = data->gray;
            request.cost = data->Cost(size);
        }
        const PictureAnswer answer = PictureHelpers::Instance().Run(request, stop);
        const std::shared_ptr<Data> data = weak.lock();
        if (!data)
            return QImage();
        data->Learn(answer.size);
        // A decode that was stopped says nothing of the picture.
        if (answer.image.isNull() && !stop.stop_requested())
            data->failed = true;
        return answer.image;
    };
    if (wait)
        return store.DecodeNow(m_data->serial, pixels, m_data->Cost(pixels), decoder, stop);
    store.Request(
        m_data->serial, pixels, m_data->file,
        [data = std::weak_ptr(m_data)](const QSize& size) {
            const std::shared_ptr<Data> held = data.lock();
            return held ? held->Cost(size) : 0;
        },
        decoder);
    // Meanwhile a smaller rendering, enlarged, is better than none.
    return largest;
}

QImage Picture::Cached(const QSize& pixels, const QColor& tint) const
{
    if (!m_data->drawing && pixels == Size() && !tint.isValid())
        return m_data->image;
    return CachedDerived({m_data->serial, tint.isValid() ? tint.rgba() : 0}, pixels,
                         [&] { return tint.isValid() ? TintImage(Render(pixels), tint) : Render(pixels); });
}

QImage Picture::CachedTint(const QImage& image, const QColor& tint) const
{
    return CachedDerived({m_data->serial, tint.rgba()}, image.size(), [&] { return TintImage(image, tint); });
}

QImage Picture::CachedDerived(std::pair<quint64, QRgb> source, const QSize& pixels,
                              const std::function<QImage()>& make)
{
    using Key = std::pair<std::pair<quint64, QRgb>, QSize>;
    static QCache<Key, QImage> cache(kCacheBytes);
    static std::mutex mutex;
    const Key key{source, pixels};
    {
        const std::lock_guard lock(mutex);
        if (const QImage* image = cache.object(key))
            return *image;
    }
    const QImage image = make();
    const std::lock_guard lock(mutex);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

WaitForPictures::WaitForPictures()
{
    ++g_PictureWaits;
}

WaitForPictures::~WaitForPictures()
{
    --g_PictureWaits;
}

// Far enough below zero that the WaitForPictures within do not lift it.
QueuePictures::QueuePictures() : m_waits(std::exchange(g_PictureWaits, std::numeric_limits<int>::min() / 2))
{
}

QueuePictures::~QueuePictures()
{
    g_PictureWaits = m_waits;
}

namespace {

// Reads its picture when it is first drawn: most of the program's icons are in menus that may never open.
class PictureIconEngine final : public QIconEngine
{
public:
    explicit PictureIconEngine(const QString& resource) : m_resource(resource) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return m_icon ? m_icon->isNull() : !QFile::exists(m_resource); }
    QString key() const override { return "kanvix.picture"; }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!m_icon) {
            m_icon.emplace(QPixmap(m_resource, "PNG"));
            for (const QScreen* screen : QGuiApplication::screens()) {
                if (screen->devicePixelRatio() > 1)
                    m_icon->addPixmap(Picture(m_resource).Pixmap(screen->devicePixelRatio()));
            }
        }
        return *m_icon;
    }

    QString m_resource;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon PictureIcon(const QString& resource)
{
    return QIcon(new PictureIconEngine(resource));
}

QImage TintImage(const QImage& image, const QColor& color, QPainter::CompositionMode mode)
{
    if (image.isNull())
        return {};
    // Blending opaque colours keeps the soft edges of the art from turning lighter than its body.
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&tinted);
    painter.setCompositionMode(mode);
    painter.fillRect(tinted.rect(), color);
    painter.end();
    tinted.setAlphaChannel(image.convertToFormat(QImage::Format_Alpha8));
    return tinted;
}

QImage GrayImage(const QImage& image)
{
    QImage gray = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < gray.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(gray.scanLine(y));
        std::transform(line, line + gray.width(), line, [](QRgb pixel) {
            return qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        });
    }
    return gray;
}

QImage SmoothScaled(const QImage& image, const QSize& size, Qt::AspectRatioMode mode)
{
    // Qt scales a picture of one bit or of a palette in its own format, which turns its colours into a
    // black and white pattern.
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return image.convertToFormat(format).scaled(size, mode, Qt::SmoothTransformation);
}

} // namespace kanvix
