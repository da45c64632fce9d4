#include "export/print/SheetOutput.h"

#include "base/CountingDevice.h"
#include "base/Files.h"
#include "base/Identity.h"
#include "base/Lang.h"
#include "base/picture/Picture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace kanvix {
namespace {

// The origin is the corner of the printable area on the device, in page units.
bool PaintSheets(const SheetRenderer& sheets, QPagedPaintDevice& device, const QPointF& origin, int copies)
{
    const WaitForPictures decoded;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = qreal(device.logicalDpiX()) / kUnitsPerInch;
    painter.scale(scale, scale);
    painter.translate(origin);
    const QSize target = sheets.SheetPaper().PrintableRect().size().toSize();
    const int count = sheets.SheetCount();
    for (qint64 done = 0; done < qint64(copies) * count; ++done) {
        if (done > 0 && !device.newPage())
            return false;
        sheets.Draw(painter, target, int(done % count) + 1);
    }
    return painter.end();
}

} // namespace

QPixmap PreviewSheet(const SheetRenderer& sheets, int sheet, const QSize& target, qreal devicePixelRatio)
{
    const QSize size = sheets.PaperSizeIn(target);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    sheets.Draw(painter, target, sheet);
    painter.setPen(Qt::darkGray);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRect(QRectF(QPointF(0.5, 0.5), size - QSize(1, 1)));
    painter.end();
    return pixmap;
}

Status WritePdf(const SheetRenderer& sheets, const QString& path)
{
    const Paper& paper = sheets.SheetPaper();
    // Written as it is made: a page's pictures may make more than is worth holding.
    return WriteFileAsMade(path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setCreator(AppTitle());
        writer.setResolution(CaptionDpi());
        writer.setPageLayout({paper.pageSize, paper.orientation, {}});
        return PaintSheets(sheets, writer, paper.PrintableRect().topLeft(), 1);
    });
}

void PrepareSheets(const SheetRenderer& sheets)
{
    CountingDevice discarded;
    QPdfWriter writer(&discarded);
    writer.setResolution(CaptionDpi());
    writer.setPageLayout({sheets.SheetPaper().pageSize, sheets.SheetPaper().orientation, {}});
    PaintSheets(sheets, writer, sheets.SheetPaper().PrintableRect().topLeft(), 1);
}

Status PrintSheets(const SheetRenderer& sheets, QPrinter& printer, int copies)
{
    const Status failure =
        Status::Failure(Lang::Get(Lang::Print, "Cannot print on \"%1\".").arg(printer.printerName()));
    // QPrinter reports success for a job that it has handed to nobody.
    if (printer.outputFileName().isEmpty()) {
        const QStringList printers = QPrinterInfo::availablePrinterNames();
        if (printers.isEmpty())
            return Status::Failure(Lang::Get(Lang::Print, "No printer is installed."));
        if (!printers.contains(printer.printerName()))
            return failure;
    }
    if (sheets.SheetCount() == 0)
        return {};
    printer.setResolution(CaptionDpi());
    const bool printed =
        PaintSheets(sheets, printer, {}, copies) && printer.printerState() != QPrinter::Error;
    return printed ? Status() : failure;
}

} // namespace kanvix
