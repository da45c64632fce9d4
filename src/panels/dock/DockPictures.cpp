#include "panels/dock/DockPictures.h"

#include "elements/Factory.h"
#include "model/Mixins.h"
#include "model/ObjectGroup.h"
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

int IconInset(qreal length, int side)
{
    constexpr int kCutOffInset = 5;
    return length < side ? int((side - length) / 2) : kCutOffInset;
}

} // namespace

QPixmap KindIcon(KindId kind, qreal pixelRatio)
{
    const ObjectPtr object = CreateObject(kind);
    const QPoint offset(IconInset(object->Rect().width(), kPaletteIconSize.width()),
                        IconInset(object->Rect().height(), kPaletteIconSize.height()));
    QPixmap icon = Canvas(kPaletteIconSize, Qt::white, pixelRatio);
    PaintObject(icon, *object, offset, QRectF({}, kPaletteIconSize));
    return icon;
}

QPixmap LibraryIcon(const Object& entry, qreal pixelRatio)
{
    QPixmap icon = Canvas(kPaletteIconSize, Qt::white, pixelRatio);
    PaintObject(icon, entry, {}, QRectF({}, RoundedSize(entry).boundedTo(kPaletteIconSize)));
    return icon;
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

bool ShowsPictureOf(const ObjectList& objects, const QString& file)
{
    bool found = false;
    ForEachObject(objects, [&](Object& object) {
        const auto* image = dynamic_cast<const A_Image*>(&object);
        const auto* icon = dynamic_cast<const A_Icon*>(&object);
        found = found || (image && image->imageFile == file) || (icon && icon->iconFile == file);
    });
    return found;
}

} // namespace kanvix
