#include "elements/controls/Progress.h"

#include "elements/Painters.h"

#include <QPaintEngine>

#include <cmath>

namespace kanvix {
namespace {

// The picture has its own ground, and alone fills the part that is done: it repeats from the bar's left edge,
// stretched to the bar's height only. On the screen it is rendered for the device and laid by one brush, so
// that neither blur nor a seam between the tiles shows at any zoom; files and printers, which may take no
// texture brush, are given the tiles one by one.
void FillWithTexture(QPainter& painter, const QRectF& bar, const QRectF& filled)
{
    constexpr int kMaxPixels = 2048;
    static const Picture tile(":/ObjectRes/progress");
    const QSizeF size(tile.Size().width(), bar.height());

    painter.save();
    if (painter.paintEngine()->type() == QPaintEngine::Raster) {
        const QTransform m = painter.deviceTransform();
        const QSizeF onDevice(size.width() * std::hypot(m.m11(), m.m12()),
                              size.height() * std::hypot(m.m21(), m.m22()));
        const QSize pixels = onDevice.toSize().boundedTo({kMaxPixels, kMaxPixels}).expandedTo({1, 1});
        QBrush brush(tile.Render(pixels));
        brush.setTransform(QTransform::fromTranslate(bar.left(), bar.top())
                               .scale(size.width() / pixels.width(), size.height() / pixels.height()));
        painter.setBrushOrigin(0, 0);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(filled, brush);
    } else {
        painter.setClipRect(filled, Qt::IntersectClip);
        if (const QRectF visible = VisibleArea(painter); !visible.isEmpty()) {
            const qreal first =
                bar.left() + std::floor((visible.left() - bar.left()) / size.width()) * size.width();
            for (qreal x = first; x < visible.right(); x += size.width())
                tile.Draw(painter, QRectF(QPointF(x, bar.top()), size));
        }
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
    if (texturePattern)
        FillWithTexture(painter, r, filled);
    else
        painter.fillRect(filled, Qt::gray);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(ObjectPen());
    painter.drawRect(r);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(Grown(r, -1));
}

} // namespace kanvix
