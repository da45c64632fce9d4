#include "elements/controls/ComboBox.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

constexpr qreal kIndent = 10;
constexpr qreal kButtonWidth = 20;

// The first of the lines is the value, which is not listed.
void DrawOpenList(QPainter& painter, const QRectF& r, const QStringList& lines)
{
    painter.setBrush(Qt::white);
    painter.drawRect(r);
    const qreal limit = VisibleArea(painter).bottom();
    QRectF row(r.left() + kIndent, r.top(), r.width() - kIndent, r.height() / qreal(lines.size() - 1));
    for (qsizetype i = 1; i < lines.size() && row.top() < limit; ++i) {
        painter.drawText(row, kTextLeft, lines[i]);
        row.translate(0, row.height());
    }
}

} // namespace

ComboBox::ComboBox() : Element(KindId::ComboBox)
{
    caption = "ComboBox";
}

CaptionFormat ComboBox::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void ComboBox::Properties(Attributes& attributes)
{
    attributes("state", state);
    attributes.Links(*this);
    attributes.Icon(*this);
}

void ComboBox::AutoSize()
{
    if (!autoResize)
        return;
    const QStringList lines = caption.isEmpty() ? QStringList(" ") : caption.split('\n');
    const qreal line = LineHeight(QFontMetricsF(font));
    const qreal icon = HasIcon() ? IconSide() : 0;
    Resize(WidestText(font, lines) + icon + 40, std::max(line, icon) + qreal(lines.size() - 1) * line);
}

void ComboBox::Draw(QPainter& painter, const QRectF& r) const
{
    const QStringList lines = caption.split('\n');
    const qreal icon = HasIcon() ? IconSide() : 0;
    const QRectF field(r.topLeft(), QSizeF(r.width(), std::max(r.height() / qreal(lines.size()), icon)));
    const qreal divider = r.right() - kButtonWidth;

    painter.setPen(FramePen(state == Disabled ? Disabled : Normal));
    painter.fillRect(field, Qt::white);
    painter.drawRect(field);
    painter.drawLine(QLineF(divider, field.top(), divider, field.bottom()));
    PaintArrowhead(painter, {divider + kButtonWidth / 2, field.center().y()}, 3);

    DrawIcon(painter, CenteredSquare(field, field.left(), icon), painter.pen().color());
    painter.drawText(field.adjusted(HasIcon() ? icon + 4 : kIndent, 0, 0, 0), kTextLeft, lines.first());
    if (lines.size() > 1)
        DrawOpenList(painter, r.adjusted(0, field.height(), 0, 0), lines);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
