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
    // Lines are taken one at a time: drawing stops at the first that starts below what can be seen.
    for (qsizetype start = 0; start <= caption.size();) {
        qsizetype end = caption.indexOf(u'\n', start);
        if (end < 0)
            end = caption.size();
        const QStringView line = QStringView(caption).sliced(start, end - start);
        start = end + 1;
        const bool more = line.startsWith(kBullet) && !line.endsWith(u"\\* ")
                              ? markup.DrawMarkupText(line.sliced(kBullet.size()), r.width() - indent, true)
                              : markup.DrawMarkupText(line, r.width(), false);
        if (!more)
            break;
    }
}

} // namespace kanvix
