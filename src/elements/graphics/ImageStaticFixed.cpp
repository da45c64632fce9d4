#include "elements/graphics/ImageStaticFixed.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/controls/Frames.h"

namespace kanvix {
namespace {

const Picture& PlaybackPicture()
{
    static const Picture picture(":/ObjectResSvg/playback_controls");
    return picture;
}

} // namespace

ImageStaticFixed::ImageStaticFixed(KindId id) : Element(id)
{
    color1 = g_AccentColor;
    if (id == KindId::HelpButton)
        SetFontSize(14);
}

void ImageStaticFixed::Properties(Attributes& attributes)
{
    if (Kind() == KindId::ColorPicker)
        attributes("color1", color1);
    attributes.LinksIfAny(*this);
}

void ImageStaticFixed::AutoSize()
{
    const QSize size = Kind() == KindId::HelpButton    ? QSize(24, 24)
                       : Kind() == KindId::ColorPicker ? QSize(32, 32)
                                                       : PlaybackPicture().Size();
    Resize(size.width(), size.height());
}

void ImageStaticFixed::Draw(QPainter& painter, const QRectF& r) const
{
    if (Kind() == KindId::HelpButton)
        DrawHelpButton(painter, r);
    else if (Kind() == KindId::ColorPicker)
        DrawColorPicker(painter, r);
    else
        PlaybackPicture().Draw(painter, r);
}

void ImageStaticFixed::DrawHelpButton(QPainter& painter, const QRectF& r) const
{
    const QRectF disc = Grown(r, -1);
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.drawText(disc, kTextCentered, "?");
    PaintLinkMarker(painter, *this, disc);
}

void ImageStaticFixed::DrawColorPicker(QPainter& painter, const QRectF& r) const
{
    painter.fillRect(Grown(r, -6), color1);
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Grown(r, -4));

    PaintArrowhead(painter, r.bottomRight() - QPointF(12, 4), 3);
}

} // namespace kanvix
