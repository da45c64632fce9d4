#include "dialogs/ColorWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <qdrawutil.h>

namespace kanvix {
namespace {

constexpr int kSide = 8;
constexpr int kCellCount = kSide * kSide;

// As they stand on the screen. Cells are numbered column by column.
constexpr QRgb kPresets[kSide][kSide] = {
    {0x000000, 0x444444, 0x666666, 0x999999, 0xcccccc, 0xeeeeee, 0xf3f3f3, 0xffffff},
    {0xff0000, 0xff9900, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x9900ff, 0xff00ff},
    {0xf4cccc, 0xfce5cd, 0xfff2cc, 0xd9ead3, 0xd0e0e3, 0xcfe2f3, 0xd9d2e9, 0xead1dc},
    {0xea9999, 0xf9cb9c, 0xffe599, 0xb6d7a8, 0xa2c4c9, 0x9fc5e8, 0xb4a7d6, 0xd5a6bd},
    {0xe06666, 0xf6b26b, 0xffd966, 0x93c47d, 0x76a5af, 0x6fa8dc, 0x8e7cc3, 0xc27ba0},
    {0xcc0000, 0xe69138, 0xf1c232, 0x6aa84f, 0x45818e, 0x3d85c6, 0x674ea7, 0xa64d79},
    {0x990000, 0xb45f06, 0xbf9000, 0x38761d, 0x134f5c, 0x0b5394, 0x351c75, 0x741b47},
    {0x660000, 0x783f04, 0x7f6000, 0x274e13, 0x0c343d, 0x073763, 0x20124d, 0x4c1130},
};

QColor Preset(int index)
{
    return QColor(kPresets[index % kSide][index / kSide]);
}

QRect CellRect(int index)
{
    return {2 + 20 * (index / kSide), 2 + 20 * (index % kSide), 17, 17};
}

std::optional<int> CellAt(const QPoint& position)
{
    for (int index = 0; index < kCellCount; ++index) {
        if (CellRect(index).contains(position))
            return index;
    }
    return std::nullopt;
}

} // namespace

ColorWidget::ColorWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(162, 162);
    setMouseTracking(true);
}

void ColorWidget::SetColor(QRgb color)
{
    m_color = color;
    update();
}

void ColorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto cell = CellAt(event->pos())) {
        m_hover = cell;
        update();
    }
}

void ColorWidget::mousePressEvent(QMouseEvent* event)
{
    if (const auto cell = CellAt(event->pos())) {
        SetColor(Preset(*cell).rgb());
        emit valueChanged(Color());
    }
}

void ColorWidget::leaveEvent(QEvent*)
{
    m_hover.reset();
    update();
}

void ColorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int index = 0; index < kCellCount; ++index)
        PaintCell(painter, index);
}

void ColorWidget::PaintCell(QPainter& painter, int index) const
{
    const QRect inside = CellRect(index).adjusted(1, 1, 0, 0);
    const auto grown = [&](int by) { return inside.adjusted(-by, -by, by, by); };
    const QColor color = Preset(index);

    if (isEnabled() && m_hover == index) {
        QLinearGradient shine(grown(1).topLeft(), grown(1).bottomRight());
        shine.setStops({{0, Qt::white}, {1, color}});
        painter.fillRect(grown(1), shine);
        qDrawPlainRect(&painter, grown(2), Qt::darkGray);
    } else {
        painter.fillRect(inside, isEnabled() ? color : palette().window());
        qDrawPlainRect(&painter, grown(1), Qt::darkGray);
    }
    if (isEnabled() && m_color == color.rgb())
        qDrawPlainRect(&painter, grown(3), Qt::blue);
}

} // namespace kanvix
