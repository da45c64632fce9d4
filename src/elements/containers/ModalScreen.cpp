#include "elements/containers/ModalScreen.h"

#include "elements/Painters.h"

namespace kanvix {

ModalScreen::ModalScreen() : Element(KindId::ModalScreen) {}

void ModalScreen::Properties(Attributes& attributes)
{
    attributes.Links(*this);
}

// Whatever autoResize says.
void ModalScreen::AutoSize()
{
    const QSizeF size = DefaultSize(Kind());
    Resize(size.width(), size.height());
}

void ModalScreen::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr QColor kVeilColor(100, 100, 100, 150);
    painter.fillRect(r, kVeilColor);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
