#include "export/ImageExport.h"

#include "base/Files.h"
#include "base/Lang.h"
#include "base/Limits.h"
#include "base/picture/Picture.h"
#include "export/Resolution.h"
#include "export/Svg.h"
#include "model/PagePainter.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

namespace kanvix::ImageExport {
namespace {

// QPainter reaches no further than this.
constexpr int kMaxSide = 32767;
// As much as one decoded picture may take: the system may grant more, only to kill the program when it is
// filled.
constexpr qint64 kMaxBytes = qint64(kMaxPictureMegabytes) << 20;
constexpr int kBytesPerPixel = 4;

bool CanBeHeld(const QSize& size)
{
    return std::max(size.width(), size.height()) <= kMaxSide
           && qint64(size.width()) * size.height() * kBytesPerPixel <= kMaxBytes;
}

void SetDpi(QImage& image, int dpi)
{
    constexpr qreal kMetersPerInch = 0.0254;
    image.setDotsPerMeterX(qRound(dpi / kMetersPerInch));
    image.setDotsPerMeterY(image.dotsPerMeterX());
}

QString FitForFileName(QStringView title)
{
    // A file name holds at most 255 bytes, and the page's number and the suffix need a few of them.
    constexpr qsizetype kMostBytes = 200;
    QString fitted = title.first(std::min(title.size(), kMostBytes)).toString();
    while (fitted.toUtf8().size() > kMostBytes)
        fitted.chop(fitted.size() > 1 && fitted.back().isLowSurrogate() ? 2 : 1);
    static const QRegularExpression unfit(R"([/\\:*?"<>|\p{Cc}])");
    return fitted.replace(unfit, "_");
}

} // namespace

QRectF ContentRect(const ObjectList& objects)
{
    return RepaintRectOf(objects);
}

QRectF ContentRect(const MainPage& page)
{
    return page.objects.empty() ? QRectF(QPointF(), page.size.expandedTo(g_DefaultPageSize))
                                : ContentRect(page.objects);
}

Result<QImage> RenderImage(const ObjectList& objects, const QRectF& area)
{
    const QSize size = area.size().toSize();
    QImage image = CanBeHeld(size) ? QImage(size, QImage::Format_RGB32) : QImage();
    if (image.isNull())
        return Status::Failure(Lang::Get(Lang::MessageBox, "The picture is too large."));
    image.fill(Qt::white);
    SetDpi(image, CaptionDpi());
    const WaitForPictures decoded;
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    RenderObjects(painter, objects);
    painter.end();
    SetDpi(image, kUnitsPerInch);
    return image;
}

Status WritePicture(const QString& path, const QString& format, const ObjectList& objects, const QRectF& area,
                    const QString& title)
{
    if (format == "svg")
        return WriteFile(path, RenderSvg(objects, area, title));
    const Result<QImage> image = RenderImage(objects, area);
    return image ? WriteImage(path, *image, qPrintable(format))
                 : CannotWrite(QFileInfo(path).fileName(), image.Error());
}

void PreparePicture(const QString& format, const ObjectList& objects, const QRectF& area)
{
    if (format == "svg")
        RenderSvg(objects, area, {});
    else
        (void)RenderImage(objects, area);
}

void PreparePages(const MainDoc& doc, const QString& format)
{
    for (int number = 1; number <= doc.PageCount(); ++number) {
        const MainPage& page = *doc.PageAt(number);
        PreparePicture(format, page.objects, ContentRect(page));
    }
}

QString ExportFolder(const QString& path)
{
    const QFileInfo file(path);
    return file.absoluteDir().filePath(file.baseName());
}

Status MakeFolder(const QString& folder)
{
    if (QDir().mkpath(folder))
        return {};
    return Status::Failure(Lang::Get(Lang::MessageBox, "Cannot create folder %1").arg(folder));
}

QStringList WriteEachPage(const MainDoc& doc, const QString& format,
                          const std::function<QString(int number)>& pathOf, const ProgressHandler& progress)
{
    QStringList errors;
    for (int number = 1; number <= doc.PageCount(); ++number) {
        if (progress)
            progress(number - 1, doc.PageCount());
        const MainPage& page = *doc.PageAt(number);
        const Status written =
            WritePicture(pathOf(number), format, page.objects, ContentRect(page), page.title);
        if (!written)
            errors.append(written.Error());
    }
    if (progress)
        progress(doc.PageCount(), doc.PageCount());
    return errors;
}

QStringList WritePages(const MainDoc& doc, const QString& folder, const QString& format,
                       const ProgressHandler& progress)
{
    if (const Status made = MakeFolder(folder); !made)
        return {made.Error()};
    const auto pathOf = [&](int number) {
        return QString("%1/%2_%3.%4")
            .arg(folder, QString::number(number), FitForFileName(doc.PageAt(number)->title), format);
    };
    return WriteEachPage(doc, format, pathOf, progress);
}

} // namespace kanvix::ImageExport
