#include "app/bars/BarPainting.h"

#include "base/Theme.h"

#include <QPainter>
#include <QWidget>

namespace kanvix {

QLinearGradient VerticalGradient(qreal top, qreal bottom, const QGradientStops& stops)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops(stops);
    return gradient;
}

QLinearGradient RaisedGradient(qreal top, qreal bottom)
{
    const UIColorSet& colors = g_UIColorSet;
    return VerticalGradient(top, bottom,
                            {{0, colors.uiColor1}, {0.95, colors.uiColor2}, {1, colors.uiColor3}});
}

void PaintCaption(QPainter& painter, const QWidget& widget, const QString& caption)
{
    constexpr int kLeastHeight = 33;
    if (widget.height() < kLeastHeight)
        return;
    painter.setPen(Qt::black);
    painter.drawText(widget.rect().translated(0, -2), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     caption);
}

} // namespace kanvix
