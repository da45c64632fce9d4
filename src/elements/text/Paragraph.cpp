#include "elements/text/Paragraph.h"

#include "elements/Painters.h"
#include "model/Markup.h"

namespace kanvix {

Paragraph::Paragraph() : Element(KindId::Paragraph)
{
    caption = "A &paragraph& of text.\nA _second_ [row] of *text*.\n* -list items.-\n* list items.";
}

CaptionFormat Paragraph::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true, .align = true};
}

void Paragraph::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("state", state);
    attributes.Links(*this);
}

void Paragraph::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr QStringView kBullet = u"* ";

    PaintLinkMarker(painter, *this, r);

    const QFontMetricsF metrics(font);
    const qreal indent = 4 * metrics.horizontalAdvance(' ');
    painter.setPen(QPen(state == Disabled ? QColor(Qt::gray) : color1, 0));
    painter.translate(r.left(), r.top() + metrics.ascent());
    MarkupPainter markup(painter, align);
    for (const QString& line : caption.split('\n')) {
        // The origin is on the baseline of the line to come.
        if (const QRectF visible = VisibleArea(painter);
            visible.isEmpty() || visible.bottom() < -metrics.height())
            break;
        if (line.startsWith(kBullet) && !line.endsWith(u"\\* "))
            markup.DrawMarkupText(line.mid(kBullet.size()), r.width() - indent, true);
        else
            markup.DrawMarkupText(line, r.width(), false);
    }
}

} // namespace kanvix
