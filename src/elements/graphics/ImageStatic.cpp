#include "elements/graphics/ImageStatic.h"

#include "base/Globals.h"
#include "elements/Painters.h"

namespace kanvix {
namespace {

// For every kind but the video player, which is put together to fit its rectangle.
const Picture& PictureOf(KindId id)
{
    static const Picture webcam(":/ObjectResSvg/webcam");
    static const Picture map(":/ObjectRes/map");
    static const Picture redX(":/ObjectResSvg/x_nay");
    static const Picture calendar(":/ObjectRes/calendar");
    switch (id) {
    case KindId::Webcam:
        return webcam;
    case KindId::Map:
        return map;
    case KindId::RedX:
        return redX;
    default:
        return calendar;
    }
}

void DrawVideoPlayer(QPainter& painter, const QRectF& r)
{
    static const Picture play(":/ObjectResSvg/play");
    static const Picture sound(":/ObjectResSvg/sound");
    static const Picture full(":/ObjectResSvg/full");
    constexpr qreal kStripHeight = 36;

    const qreal strip = r.bottom() - kStripHeight;
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::white);
    painter.drawRect(r);
    painter.drawLine(QLineF(r.left(), strip, r.right(), strip));
    play.Draw(painter, QPointF(r.left() + 3, strip + 3));
    sound.Draw(painter, QPointF(r.right() - 69, strip + 3));
    full.Draw(painter, QPointF(r.right() - 33, strip + 3));

    const QRectF track(r.left() + 48, strip + 13, r.width() - 132, 10);
    painter.fillRect(track.adjusted(0, 0, -track.width() / 2, 0), g_SelectionColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(track);
}

} // namespace

void ImageStatic::AutoSize()
{
    const QSize size = Kind() == KindId::VideoPlayer ? QSize(300, 200)
                       : Kind() == KindId::Calendar  ? QSize(150, 125)
                                                     : PictureOf(Kind()).Size();
    Resize(size.width(), size.height());
}

void ImageStatic::Draw(QPainter& painter, const QRectF& r) const
{
    if (Kind() == KindId::VideoPlayer)
        return DrawVideoPlayer(painter, r);
    if (Kind() == KindId::Webcam)
        painter.fillRect(r, Qt::white);
    PictureOf(Kind()).Draw(painter, r);
}

} // namespace kanvix
