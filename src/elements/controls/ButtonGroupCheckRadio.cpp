#include "elements/controls/ButtonGroupCheckRadio.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/controls/Glyphs.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

enum class Glyph { None, Empty, Marked };

struct RowRule
{
    RowMarker marker = {};
    Glyph glyph = Glyph::None;
    bool disabled = false;
};

constexpr RowRule kCheckRules[] = {
    {{u"[ ]"}, Glyph::Empty},
    {{u"[x]"}, Glyph::Marked},
    {{u"-[ ]", u"-"}, Glyph::Empty, true},
    {{u"-[x]", u"-"}, Glyph::Marked, true},
    {},
};

constexpr RowRule kRadioRules[] = {
    {{u"( )"}, Glyph::Empty},
    {{u"(o)"}, Glyph::Marked},
    {{u"-( )", u"-"}, Glyph::Empty, true},
    {{u"-(o)", u"-"}, Glyph::Marked, true},
    {},
};

} // namespace

ButtonGroupCheckRadio::ButtonGroupCheckRadio(KindId id) : Element(id)
{
    if (IsRadio()) {
        caption = "(o) option 1 (selected)\n( ) option 2\n-( ) option 3 (disabled)-\n"
                  "-(o) option 4\\r (disabled and selected)-\n without a radio button";
    } else {
        caption = "[ ] not checked\n[x] checked\n-[ ] disabled-\n-[x] disabled and checked-\n"
                  " without a checkbox";
    }
}

CaptionFormat ButtonGroupCheckRadio::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void ButtonGroupCheckRadio::Properties(Attributes& attributes)
{
    attributes.LinksIfAny(*this);
}

QStringList ButtonGroupCheckRadio::Items() const
{
    // Each row is at least a line high.
    return ShowableRows(caption, LineHeight(QFontMetricsF(font)));
}

QList<QRectF> ButtonGroupCheckRadio::ItemAreas() const
{
    return Rows(BoundingRect());
}

QList<QRectF> ButtonGroupCheckRadio::Rows(const QRectF& r) const
{
    const qreal lineHeight = LineHeight(QFontMetricsF(font));
    QList<QRectF> rows(ShowableRowCount(caption, lineHeight));
    LineWalk items(caption);
    qreal y = r.y();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rows[i] = {r.x(), y, r.width(), lineHeight * qreal(1 + LineBreakCount(items.At(i)))};
        y = rows[i].bottom();
    }
    return rows;
}

void ButtonGroupCheckRadio::AutoSize()
{
    // A row is a line high for each of its lines.
    if (autoResize) {
        Resize(WidestRow(font, caption, LineHeight(QFontMetricsF(font))) + 20,
               LineHeight(QFontMetricsF(font)) * qreal(LineCount(caption) + LineBreakCount(caption)));
    }
}

void ButtonGroupCheckRadio::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kGlyphWidth = 16;

    painter.setBrush(Qt::NoBrush);
    const auto paintGlyph = IsRadio() ? PaintRadioButton : PaintCheckBox;
    const QList<QRectF> rows = Rows(r);
    LineWalk items(caption);
    for (const qsizetype i : VisibleItems(painter, rows)) {
        QString text = ShownRow(painter, items.At(i), r.left());
        const RowRule& rule = TakeMarker(text, IsRadio() ? kRadioRules : kCheckRules);
        painter.setPen(rule.disabled ? QPen(Qt::gray, 2) : ObjectPen());
        QRectF textBox = rows[i];
        if (rule.glyph != Glyph::None) {
            paintGlyph(painter, CenteredSquare(rows[i], r.left() + 2, 12), rule.glyph == Glyph::Marked);
            textBox.translate(kGlyphWidth, 0);
        }
        DrawCaptionText(painter, textBox, AlignFlags(align) | int(Qt::AlignVCenter),
                        text.replace(kLineBreak, "\n"));
        PaintRowLinkMarker(painter, *this, i, rows[i]);
    }
}

} // namespace kanvix
