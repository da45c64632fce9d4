#include "panels/dock/DockPictures.h"

#include "elements/Factory.h"
#include "model/PagePainter.h"
#include "storage/Templates.h"

#include <QPainter>

namespace kanvix {
namespace {

QPixmap Canvas(const QSize& size, const QColor& ground, qreal pixelRatio)
{
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(ground);
    return picture;
}

void PaintObject(QPixmap& picture, const Object& object, const QPoint& offset, const QRectF& clip)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(clip);
    painter.translate(offset);
    object.Paint(painter, clip.translated(-offset));
}

QSize RoundedSize(const Object& object)
{
    return Bounded(object.Rect()).size().toSize();
}

} // namespace

QPixmap PaletteIcon(const ObjectPtr& object, qreal pixelRatio)
{
    // Room around the element, and for the pen that strokes its outline.
    constexpr int kMargin = 5;
    constexpr qreal kPen = 1;
    const QRectF area = Bounded(object->Rect()).adjusted(-kPen, -kPen, kPen, kPen);
    const QSizeF room = kPaletteIconSize.shrunkBy({kMargin, kMargin, kMargin, kMargin});
    // A small element keeps its size; a large one shrinks until all of it fits.
    const qreal scale = std::min({1.0, room.width() / area.width(), room.height() / area.height()});
    const QSizeF size = area.size() * scale;
    const QPointF corner(int((kPaletteIconSize.width() - size.width()) / 2),
                         int((kPaletteIconSize.height() - size.height()) / 2));

    QPixmap icon = Canvas(kPaletteIconSize, Qt::white, pixelRatio);
    QPainter painter(&icon);
    RenderFitted(painter, QRectF(corner, size), {object}, area);
    return icon;
}

QPixmap KindIcon(KindId kind, qreal pixelRatio)
{
    return PaletteIcon(CreateObject(kind), pixelRatio);
}

QPixmap DragPicture(const Object& object, int padding, qreal pixelRatio)
{
    // An entry of the library may be far larger than any screen.
    constexpr QSize kLargest(4096, 4096);
    constexpr QPoint kInset(2, 2);
    const QSize size = (RoundedSize(object) + QSize(padding, padding)).boundedTo(kLargest);
    QPixmap picture = Canvas(size, Qt::transparent, pixelRatio);
    PaintObject(picture, object, kInset, QRectF({}, size));
    return picture;
}

QPixmap PageCard(const MainPage* page, qreal pixelRatio)
{
    constexpr QRect kPaper(10, 10, 180, 180);
    QPixmap card = Canvas(kCardSize, Qt::transparent, pixelRatio);
    QPainter painter(&card);
    painter.fillRect(kPaper, Qt::darkGray);
    painter.fillRect(kPaper.adjusted(1, 1, -1, -1), Qt::white);
    if (page)
        RenderFitted(painter, kCardPageBox, *page);
    return card;
}

} // namespace kanvix
