#include "elements/controls/ButtonGroupCheckRadio.h"

#include "elements/Painters.h"
#include "elements/Rows.h"

namespace kanvix {
namespace {

// What the user types to break a line within an item.
constexpr QLatin1String kLineBreak("\\r");

enum class Glyph { None, Box, CheckedBox, Circle, DottedCircle };

struct RowRule
{
    RowMarker marker = {};
    Glyph glyph = Glyph::None;
    bool disabled = false;
};

constexpr RowRule kCheckRules[] = {
    {{u"[ ]"}, Glyph::Box},
    {{u"[x]"}, Glyph::CheckedBox},
    {{u"-[ ]", u"-"}, Glyph::Box, true},
    {{u"-[x]", u"-"}, Glyph::CheckedBox, true},
    {},
};

constexpr RowRule kRadioRules[] = {
    {{u"( )"}, Glyph::Circle},
    {{u"(o)"}, Glyph::DottedCircle},
    {{u"-( )", u"-"}, Glyph::Circle, true},
    {{u"-(o)", u"-"}, Glyph::DottedCircle, true},
    {},
};

void PaintGlyph(QPainter& painter, Glyph glyph, const QRectF& row)
{
    const QRectF square(row.left() + 2, row.center().y() - 6, 12, 12);
    if (glyph == Glyph::Box || glyph == Glyph::CheckedBox)
        painter.drawRect(square);
    else
        painter.drawEllipse(square);

    if (glyph == Glyph::CheckedBox) {
        PaintRowCheckMark(painter, row);
    } else if (glyph == Glyph::DottedCircle) {
        painter.setPen(QPen(painter.pen().color(), 3));
        painter.drawEllipse(square.center(), 1.5, 1.5);
    }
}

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
    return caption.split('\n');
}

QList<QRectF> ButtonGroupCheckRadio::ItemAreas() const
{
    return Rows(BoundingRect());
}

QList<QRectF> ButtonGroupCheckRadio::Rows(const QRectF& r) const
{
    const qreal lineHeight = LineHeight(QFontMetricsF(font));
    QList<QRectF> rows;
    qreal y = r.y();
    for (const QString& item : Items()) {
        rows.append({r.x(), y, r.width(), lineHeight * (1 + item.count(kLineBreak))});
        y = rows.last().bottom();
    }
    return rows;
}

void ButtonGroupCheckRadio::AutoSize()
{
    if (autoResize)
        Resize(WidestText(font, Items()) + 20, Rows({}).last().bottom());
}

void ButtonGroupCheckRadio::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kGlyphWidth = 16;

    painter.setBrush(Qt::NoBrush);
    const QStringList items = Items();
    const QList<QRectF> rows = Rows(r);
    for (const qsizetype i : VisibleItems(painter, rows)) {
        QString text = items[i];
        const RowRule& rule = TakeMarker(text, IsRadio() ? kRadioRules : kCheckRules);
        painter.setPen(rule.disabled ? QPen(Qt::gray, 2) : ObjectPen());
        QRectF textBox = rows[i];
        if (rule.glyph != Glyph::None) {
            PaintGlyph(painter, rule.glyph, rows[i]);
            textBox.translate(kGlyphWidth, 0);
        }
        painter.drawText(textBox, AlignFlags(align) | int(Qt::AlignVCenter), text.replace(kLineBreak, "\n"));
        PaintRowLinkMarker(painter, *this, i, rows[i]);
    }
}

} // namespace kanvix
