#include "elements/containers/Window.h"

#include "elements/Painters.h"
#include "elements/containers/Panel.h"

namespace kanvix {

Window::Window() : Element(KindId::Window)
{
    caption = " Window Title";
}

CaptionFormat Window::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true};
}

void Window::Properties(Attributes& attributes)
{
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes("showMin", showMin);
    attributes("showMax", showMax);
    attributes("showClose", showClose);
    attributes("showSizeGrip", showSizeGrip);
    attributes("topPos", topPos);
    attributes("bottomPos", bottomPos);
}

void Window::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kTitleHeight = 20;

    painter.setPen(ObjectPen());
    PaintPanel(painter, r, Qt::white);
    const QRectF content = r.adjusted(0, topPos, 0, -bottomPos);
    painter.drawLine(content.topLeft(), content.topRight());
    painter.drawLine(content.bottomLeft(), content.bottomRight());

    DrawButtons(painter, r);
    if (showSizeGrip)
        PaintSizeGrip(painter, r);
    DrawCaptionText(painter, QRectF(r.x(), r.y(), r.width(), kTitleHeight), AlignedLine(align), caption);
    if (verticalScrollbar)
        PaintPanelScrollbar(painter, content, position);
}

void Window::DrawButtons(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kSlotWidth = 18;
    static const std::pair<bool Window::*, Picture> buttons[] = {
        {&Window::showClose, Picture(":/ObjectResSvg/close")},
        {&Window::showMax, Picture(":/ObjectResSvg/max")},
        {&Window::showMin, Picture(":/ObjectResSvg/min")},
    };

    QPointF slot(r.right(), r.top() + 2);
    for (const auto& [shown, picture] : buttons) {
        if (this->*shown) {
            slot.rx() -= kSlotWidth;
            picture.Draw(painter, slot);
        }
    }
}

} // namespace kanvix
