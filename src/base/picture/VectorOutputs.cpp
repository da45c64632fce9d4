#include "base/picture/VectorOutputs.h"

#include "base/CountingDevice.h"
#include "base/picture/Drawing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace kanvix {
namespace {

// The writers go on drawing past the bound; the budget ends a helper that spends too long on it.
bool Draw(QSvgRenderer& drawing, QPaintDevice& output, const CountingDevice& counted)
{
    QPainter painter;
    if (!painter.begin(&output))
        return false;
    drawing.render(&painter, QRectF(0, 0, output.width(), output.height()));
    return painter.end() && !counted.IsOver();
}

} // namespace

bool DrawsWithinVectorOutputs(QSvgRenderer& drawing)
{
    // How often a gradient repeats or how far a path runs does not change with the scale it is drawn at, but
    // does with its shape.
    const QSize size = drawing.defaultSize();
    {
        CountingDevice counted(kMaxDrawingOutputBytes);
        QPdfWriter pdf(&counted);
        const QSizeF page = QSizeF(size)
                                .scaled(QPageSize(QPageSize::A4).size(QPageSize::Point), Qt::KeepAspectRatio)
                                .expandedTo({1, 1});
        pdf.setPageLayout(
            {QPageSize(page, QPageSize::Point, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
        if (!Draw(drawing, pdf, counted))
            return false;
    }
    CountingDevice counted(kMaxDrawingOutputBytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&counted);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    return Draw(drawing, svg, counted);
}

PictureAnswer AnswerVectorCheck(QIODevice& device, const PictureRequest& request)
{
    const std::unique_ptr<QSvgRenderer> drawing = ReadDrawing(device);
    if (!drawing)
        return {};
    PictureAnswer answer{{}, drawing->defaultSize()};
    if (request.pixels == kVectorCheckPixels && DrawsWithinVectorOutputs(*drawing))
        answer.image = RenderDrawing(*drawing, kVectorCheckPixels);
    return answer;
}

qint64 VectorCheckCost()
{
    // The SVG generator holds its text in two bytes a character until it ends.
    return DrawingCost(kVectorCheckPixels) + 3 * kMaxDrawingOutputBytes;
}

} // namespace kanvix
