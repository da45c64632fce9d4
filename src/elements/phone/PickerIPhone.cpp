#include "elements/phone/PickerIPhone.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/text/TextRows.h"

#include <cmath>

namespace kanvix {
namespace {

constexpr qsizetype kVisibleRows = 5;
constexpr qsizetype kSelectedRow = 2;

void DrawHousing(QPainter& painter, const QRectF& r, const QRectF& wheels)
{
    const qreal half = r.height() / 2;
    painter.fillRect(r.adjusted(0, 0, 0, -half), Qt::darkGray);
    painter.fillRect(r.adjusted(0, half, 0, 0), Qt::black);
    QLinearGradient shading(wheels.topLeft(), wheels.bottomLeft());
    shading.setStops({{0, Qt::black}, {0.1, Qt::white}, {0.9, Qt::white}, {1, Qt::black}});
    painter.fillRect(wheels, shading);
}

// The values of a row, which skips empty ones, found as they are asked for. Where each value begins is
// noted every kStride values, so that one far into a long row is found without reading all those before it.
class RowCells
{
public:
    explicit RowCells(QStringView row) : m_row(row)
    {
        for (qsizetype start = 0; start <= row.size();) {
            const qsizetype end = End(start);
            m_commas += end < row.size() ? 1 : 0;
            if (end > start && m_count++ % kStride == 0)
                m_starts.append(start);
            start = end + 1;
        }
    }

    qsizetype Commas() const { return m_commas; }
    qsizetype Count() const { return m_count; }

    /// The value of the cell, which must be below Count(). Cheapest from left to right.
    QStringView At(qsizetype cell)
    {
        if (cell < m_next || cell / kStride > m_next / kStride) {
            m_next = cell / kStride * kStride;
            m_at = m_starts[cell / kStride];
        }
        for (;;) {
            const qsizetype end = End(m_at);
            const qsizetype start = std::exchange(m_at, end + 1);
            if (end > start && m_next++ == cell)
                return m_row.sliced(start, end - start);
        }
    }

private:
    static constexpr qsizetype kStride = 256;

    qsizetype End(qsizetype start) const
    {
        const qsizetype comma = m_row.indexOf(u',', start);
        return comma < 0 ? m_row.size() : comma;
    }

    QStringView m_row;
    qsizetype m_commas = 0;
    qsizetype m_count = 0;
    QList<qsizetype> m_starts;
    // The next cell from m_at on.
    qsizetype m_next = 0;
    qsizetype m_at = 0;
};

// Lines between the columns. Of a long caption's, those out of sight are left out, and where they lie
// closer than they are wide they cover the band that they span.
void PaintSeparators(QPainter& painter, const QRectF& wheels, qsizetype columns, const QRectF& visible)
{
    const qreal width = wheels.width() / qreal(columns);
    const auto x = [&](qsizetype column) { return wheels.left() + qreal(column) * width; };
    qsizetype first = 1;
    qsizetype last = columns - 1;
    if (columns > kLongText && width > 0) {
        const qreal penWidth = painter.pen().widthF();
        if (width < penWidth) {
            const QRectF band(x(first) - penWidth / 2, wheels.top(), x(last) - x(first) + penWidth,
                              wheels.height());
            return painter.fillRect(band, painter.pen().color());
        }
        first = std::max(first, qsizetype(std::floor((visible.left() - wheels.left()) / width)));
        last = std::min(last, qsizetype(std::ceil((visible.right() - wheels.left()) / width)));
    }
    for (qsizetype column = first; column <= last; ++column)
        painter.drawLine(QLineF(x(column), wheels.top() + 1, x(column), wheels.bottom() - 1));
}

} // namespace

PickerIPhone::PickerIPhone() : Element(KindId::PickerIPhone)
{
    caption = "8,00\n9,01,AM\n10,02,PM\n11,03\n12,04";
    SetFontSize(12);
}

CaptionFormat PickerIPhone::Format() const
{
    return {.editor = CaptionFormat::MultiLine};
}

void PickerIPhone::Draw(QPainter& painter, const QRectF& r) const
{
    const QRectF wheels = r.adjusted(40, 10, -40, -10);
    DrawHousing(painter, r, wheels);

    // Every row counts towards the columns, but only the first are drawn.
    std::vector<RowCells> rows;
    qsizetype columns = 1;
    for (const QStringView row : QStringView(caption).tokenize(u'\n', Qt::SkipEmptyParts)) {
        const bool shown = rows.size() < kVisibleRows;
        columns = std::max(columns, (shown ? rows.emplace_back(row).Commas() : Occurrences(row, u',')) + 1);
    }
    const QSizeF cellSize(wheels.width() / qreal(columns), wheels.height() / kVisibleRows);
    const auto left = [&](qsizetype column) { return wheels.left() + qreal(column) * cellSize.width(); };

    // A long caption's cells are drawn as far as they can be seen, and of those narrower than a pixel of the
    // device, one a pixel.
    const bool cut = caption.size() > kLongText && cellSize.width() > 0;
    const QRectF visible = VisibleArea(painter);
    const qreal pixel = 1 / std::max(painter.deviceTransform().mapRect(QRectF(0, 0, 1, 1)).width(), 1e-9);
    // The first column that starts at x or to the right of it.
    const auto columnFrom = [&](qreal x) {
        return qsizetype(std::ceil(std::clamp(x - wheels.left(), 0.0, kMaxCoordinate) / cellSize.width()));
    };
    painter.setPen(ObjectPen());
    for (qsizetype row = 0; row < qsizetype(rows.size()); ++row) {
        RowCells& cells = rows[row];
        for (qsizetype column = cut ? columnFrom(visible.left() - cellSize.width()) : 0;
             column < cells.Count();) {
            const QRectF cell(left(column), wheels.top() + qreal(row) * cellSize.height(), cellSize.width(),
                              cellSize.height());
            if (cut && cell.left() > visible.right())
                break;
            if (row == kSelectedRow)
                painter.fillRect(cell.adjusted(2, 0, -2, 0), g_SelectionColor);
            const QStringView value = cells.At(column);
            DrawCaptionText(painter, cell, kTextCentered, value.first(std::min(value.size(), kMeasuredText)));
            column = cut ? std::max(column + 1, columnFrom(cell.left() + pixel)) : column + 1;
        }
    }
    PaintSeparators(painter, wheels, columns, visible);
}

} // namespace kanvix
