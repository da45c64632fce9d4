#include "elements/controls/Date.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"

namespace kanvix {

Date::Date() : Element(KindId::Date)
{
    caption = "  /  /  ";
}

CaptionFormat Date::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true};
}

void Date::Properties(Attributes& attributes)
{
    attributes("state", state);
}

void Date::AutoSize()
{
    FitCaption(60);
}

void Date::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kCalendarSide = 32;

    static const Picture calendar(":/ObjectRes/date");
    const QColor tint = state == Disabled ? QColor(Qt::gray) : QColor();
    if (r.width() <= kCalendarSide) {
        calendar.Draw(painter, r, tint);
        return;
    }

    const QRectF field = r.adjusted(0, 0, -kCalendarSide, 0);
    painter.fillRect(r, Qt::white);
    PaintFrame(painter, field, state, Qt::black);
    calendar.Draw(painter, CenteredSquare(r, field.right() + 4, kCalendarSide), tint);
    DrawCaptionText(painter, field.adjusted(5, 0, 0, 0), AlignedLine(align), caption);
}

} // namespace kanvix
