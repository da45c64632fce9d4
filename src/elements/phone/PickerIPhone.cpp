#include "elements/phone/PickerIPhone.h"

#include "base/Globals.h"
#include "elements/Painters.h"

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

    const QStringList rows = caption.split('\n', Qt::SkipEmptyParts);
    qsizetype columns = 1;
    for (const QString& row : rows)
        columns = std::max(columns, row.count(',') + 1);
    const QSizeF cellSize(wheels.width() / columns, wheels.height() / kVisibleRows);

    painter.setPen(ObjectPen());
    for (qsizetype row = 0; row < std::min(rows.size(), kVisibleRows); ++row) {
        QRectF cell(wheels.topLeft() + QPointF(0, row * cellSize.height()), cellSize);
        for (const QString& value : rows[row].split(',', Qt::SkipEmptyParts)) {
            if (row == kSelectedRow)
                painter.fillRect(cell.adjusted(2, 0, -2, 0), g_SelectionColor);
            painter.drawText(cell, kTextCentered, value);
            cell.translate(cellSize.width(), 0);
        }
    }
    for (qsizetype column = 1; column < columns; ++column) {
        const qreal x = wheels.left() + column * cellSize.width();
        painter.drawLine(QLineF(x, wheels.top() + 1, x, wheels.bottom() - 1));
    }
}

} // namespace kanvix
