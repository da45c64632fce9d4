#include "elements/controls/ComboBox.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/controls/Frames.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

constexpr qreal kIndent = 10;
constexpr qreal kButtonWidth = 20;

// The first of the caption's lines is the value, which is not listed.
void DrawOpenList(QPainter& painter, const QRectF& r, qreal rowHeight, QStringView caption,
                  qsizetype lineCount)
{
    painter.setBrush(Qt::white);
    painter.drawRect(r);
    const QRectF visible = VisibleArea(painter);
    // The rows above the device are skipped without being laid out.
    const qsizetype hidden =
        rowHeight > 0 ? qsizetype(std::clamp((visible.top() - r.top()) / rowHeight - 1, 0.0, kMaxCoordinate))
                      : 0;
    QRectF row(r.left() + kIndent, r.top() + qreal(hidden) * rowHeight, r.width() - kIndent, rowHeight);
    LineWalk lines(caption);
    for (qsizetype i = 1 + hidden; i < lineCount && row.top() < visible.bottom(); ++i) {
        DrawCaptionText(painter, row, kTextLeft, lines.At(i));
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
    const qreal line = LineHeight(QFontMetricsF(font));
    const qreal widest = WidestRow(font, caption.isEmpty() ? u" " : QStringView(caption), line);
    const qreal icon = HasIcon() ? IconSide() : 0;
    Resize(widest + icon + 40, std::max(line, icon) + qreal(LineCount(caption) - 1) * line);
}

void ComboBox::Draw(QPainter& painter, const QRectF& r) const
{
    const qsizetype lineCount = LineCount(caption);
    const qreal icon = HasIcon() ? IconSide() : 0;
    // The rows share the whole height, of which r may be only the part that can be painted.
    const qreal height = Rect().normalized().height();
    const QRectF field(r.topLeft(), QSizeF(r.width(), std::max(height / qreal(lineCount), icon)));
    const qreal divider = r.right() - kButtonWidth;

    painter.setPen(FramePen(state == Disabled ? Disabled : Normal));
    painter.fillRect(field, Qt::white);
    painter.drawRect(field);
    painter.drawLine(QLineF(divider, field.top(), divider, field.bottom()));
    PaintArrowhead(painter, {divider + kButtonWidth / 2, field.center().y()}, 3);

    DrawIcon(painter, CenteredSquare(field, field.left(), icon), painter.pen().color());
    DrawCaptionText(painter, field.adjusted(HasIcon() ? icon + 4 : kIndent, 0, 0, 0), kTextLeft,
                    LineWalk(caption).At(0));
    if (lineCount > 1)
        DrawOpenList(painter, r.adjusted(0, field.height(), 0, 0),
                     (height - field.height()) / qreal(lineCount - 1), caption, lineCount);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
