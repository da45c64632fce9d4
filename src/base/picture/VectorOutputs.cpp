#include "base/picture/VectorOutputs.h"

#include "base/picture/Drawing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace kanvix {
namespace {

// Counts what an output writes and takes no more than the bound: the writers go on drawing regardless, and
// the budget ends a helper that spends too long on it.
class CountingDevice final : public QIODevice
{
public:
    CountingDevice() { open(QIODevice::WriteOnly); }

    bool IsOver() const { return m_over; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        if (m_over || m_written + length > kMaxDrawingOutputBytes) {
            m_over = true;
            return -1;
        }
        m_written += length;
        return length;
    }

private:
    qint64 m_written = 0;
    bool m_over = false;
};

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
        CountingDevice counted;
        QPdfWriter pdf(&counted);
        const QSizeF page = QSizeF(size)
                                .scaled(QPageSize(QPageSize::A4).size(QPageSize::Point), Qt::KeepAspectRatio)
                                .expandedTo({1, 1});
        pdf.setPageLayout(
            {QPageSize(page, QPageSize::Point, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
        if (!Draw(drawing, pdf, counted))
            return false;
    }
    CountingDevice counted;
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
