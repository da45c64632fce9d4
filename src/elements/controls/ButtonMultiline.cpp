#include "elements/controls/ButtonMultiline.h"

#include "elements/Painters.h"
#include "elements/text/TextRows.h"

namespace kanvix {

ButtonMultiline::ButtonMultiline() : Element(KindId::ButtonMultiline)
{
    caption = "Multiline Button\nSecond line of text";
    color1 = Qt::white;
    font.setBold(false);
}

CaptionFormat ButtonMultiline::Format() const
{
    return {.editor = CaptionFormat::MultiLine};
}

void ButtonMultiline::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("opacity", opacity);
    attributes.Links(*this);
    attributes.Icon(*this);
}

QFont ButtonMultiline::TitleFont() const
{
    constexpr int kTitleSize = 13;
    QFont title = font;
    ScaleFont(title, kTitleSize);
    title.setBold(true);
    return title;
}

qreal ButtonMultiline::TextWidth(qsizetype lineCount) const
{
    const QStringList lines = FirstLines(caption, lineCount);
    return std::max(WidestText(TitleFont(), lines.first(1)), WidestText(font, lines.sliced(1)));
}

void ButtonMultiline::AutoSize()
{
    if (!autoResize)
        return;
    const qsizetype lineCount = LineCount(caption);
    const float lineHeight = LineHeight(QFontMetricsF(lineCount == 1 ? TitleFont() : font));
    // Lines below the largest rectangle that can be painted cannot widen what is seen.
    Resize(TextWidth(ShowableLines(lineHeight)) + (HasIcon() ? 60 : 40), lineHeight * qreal(lineCount + 1));
}

void ButtonMultiline::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kRadius = 15;
    constexpr qreal kIconGap = 4;

    painter.setPen(ObjectPen());
    painter.setBrush(WithOpacity(color1, opacity));
    painter.drawRoundedRect(r, kRadius, kRadius);

    painter.setPen(color2);
    if (HasIcon()) {
        const qreal side = IconSide();
        // A long caption is measured only as far down as it can be seen.
        const qreal seen = std::clamp(VisibleArea(painter).bottom() - r.top(), 0.0, kMaxCoordinate);
        const qsizetype lineCount = caption.size() <= kLongText
                                        ? LineCount(caption)
                                        : qsizetype(seen / LineHeight(QFontMetricsF(font))) + 1;
        const qreal indent = std::max((r.width() - side - TextWidth(lineCount)) / 2 - kIconGap, 0.0);
        DrawIcon(painter, {r.x() + indent, r.center().y() - side / 2, side, side}, color2);
        DrawLines(painter, r.translated(indent + side + kIconGap, 0), Qt::AlignLeft);
    } else {
        DrawLines(painter, r, Qt::AlignHCenter);
    }
    PaintLinkMarker(painter, *this, r);
}

// A title alone stands in the middle; otherwise it and the other lines meet there.
void ButtonMultiline::DrawLines(QPainter& painter, const QRectF& box, Qt::Alignment horizontal) const
{
    painter.setFont(TitleFont());
    const qsizetype titleEnd = caption.indexOf('\n');
    if (titleEnd < 0) {
        DrawCaptionText(painter, box, AlignedLine(horizontal), caption);
        return;
    }
    const qreal half = box.height() / 2;
    DrawCaptionText(painter, box.adjusted(0, 0, 0, -half),
                    int(horizontal | Qt::AlignBottom) | Qt::TextSingleLine,
                    QStringView(caption).first(titleEnd));
    painter.setFont(font);
    DrawCaptionText(painter, box.adjusted(0, half, 0, 0), int(horizontal | Qt::AlignTop) | Qt::TextWordWrap,
                    QStringView(caption).sliced(titleEnd + 1));
}

} // namespace kanvix
