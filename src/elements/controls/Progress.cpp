#include "elements/controls/Progress.h"

#include "elements/Painters.h"

#include <cmath>

namespace kanvix {
namespace {

// The tiles start at the bar's left edge, and are stretched to its height only.
void DrawStripes(QPainter& painter, const QRectF& bar, const QRectF& filled)
{
    static const Picture tile(":/ObjectRes/progress");
    const qreal width = tile.Size().width();

    painter.save();
    painter.setClipRect(filled, Qt::IntersectClip);
    if (const QRectF visible = VisibleArea(painter); !visible.isEmpty()) {
        const qreal first = bar.left() + std::floor((visible.left() - bar.left()) / width) * width;
        for (qreal x = first; x < visible.right(); x += width)
            tile.Draw(painter, QRectF(x, bar.top(), width, bar.height()));
    }
    painter.restore();
}

} // namespace

Progress::Progress() : Element(KindId::Progress)
{
    position = 0.5;
}

void Progress::Properties(Attributes& attributes)
{
    attributes("progressPos", position);
    attributes("texturePattern", texturePattern);
}

void Progress::Draw(QPainter& painter, const QRectF& r) const
{
    const QRectF filled = Bounded({r.left(), r.top(), r.width() * position, r.height()});
    painter.fillRect(r, Qt::white);
    painter.fillRect(filled, Qt::gray);
    if (texturePattern)
        DrawStripes(painter, r, filled);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(ObjectPen());
    painter.drawRect(r);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(Grown(r, -1));
}

} // namespace kanvix
