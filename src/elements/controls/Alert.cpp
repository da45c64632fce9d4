#include "elements/controls/Alert.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

constexpr qreal kRadius = 10;
constexpr qreal kTitleHeight = 32;
constexpr int kTitleSize = 16;
constexpr qreal kButtonHeight = 40;
constexpr qreal kButtonMargin = 6;
constexpr qreal kFooterHeight = kButtonHeight + 2 * kButtonMargin;

void DrawButtons(QPainter& painter, const QRectF& r, const QStringList& texts)
{
    constexpr int kButtonCount = 2;
    if (texts.size() < kButtonCount)
        return;
    const qreal width = r.width() / kButtonCount;
    for (int i = 0; i < kButtonCount; ++i) {
        const QRectF cell(r.x() + i * width, r.bottom() - kFooterHeight, width, kFooterHeight);
        const QRectF button = Grown(cell, -kButtonMargin);
        painter.drawRoundedRect(button, kRadius, kRadius);
        DrawCaptionText(painter, button, kTextCentered, texts[i]);
    }
}

} // namespace

Alert::Alert() : Element(KindId::Alert)
{
    caption = "Alert\nSecond line of text\nNo,Yes";
}

CaptionFormat Alert::Format() const
{
    return {.editor = CaptionFormat::MultiLine};
}

void Alert::AutoSize()
{
    if (autoResize)
        Resize(WidestRow(font, caption, LineHeight(QFontMetricsF(font))) + 80, Rect().height());
}

void Alert::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(r, kRadius, kRadius);

    LineWalk lines(caption);
    QFont titleFont = font;
    titleFont.setPointSize(kTitleSize); // Not through the screen's scale, unlike the element's own font.
    painter.setFont(titleFont);
    DrawCaptionText(painter, QRectF(r.x(), r.y(), r.width(), kTitleHeight), kTextCentered, lines.At(0));

    painter.setFont(font);
    if (const QRectF message = r.adjusted(4, kTitleHeight, -4, -kFooterHeight); message.isValid())
        DrawCaptionText(painter, message, int(Qt::AlignHCenter | Qt::AlignTop) | Qt::TextWordWrap,
                        lines.At(1));
    // Only the first two buttons are drawn, so no more of the line is split.
    const QStringView buttons = lines.At(2);
    const qsizetype end = buttons.indexOf(',', buttons.indexOf(',') + 1);
    DrawButtons(painter, r, (end < 0 ? buttons : buttons.first(end)).toString().split(','));
}

} // namespace kanvix
