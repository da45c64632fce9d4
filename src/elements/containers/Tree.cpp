#include "elements/containers/Tree.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

struct RowRule
{
    RowMarker marker = {};
    Picture picture = {};
    /// Whether the text moves one level in, to leave room for a picture.
    bool indents = true;
};

const RowRule& TakeRowMarker(QString& text)
{
    static const RowRule rules[] = {
        {{u"f"}, Picture(":/ObjectRes/closed folder")},  {{u"F"}, Picture(":/ObjectRes/open folder")},
        {{u"[+]"}, Picture(":/ObjectRes/plus")},         {{u"[-]"}, Picture(":/ObjectRes/minus")},
        {{u"[x]"}, Picture(":/ObjectRes/check")},        {{u"[ ]"}, Picture(":/ObjectRes/uncheck")},
        {{u">"}, Picture(":/ObjectRes/triangle right")}, {{u"v"}, Picture(":/ObjectRes/triangle down")},
        {{u"-"}, Picture(":/ObjectRes/document")},       {{u"_"}},
        {.marker = {u"\\"}, .indents = false},           {.indents = false},
    };
    return TakeMarker(text, rules);
}

qsizetype IndentLevel(const QString& line)
{
    return std::ranges::find_if(line, [](QChar c) { return !c.isSpace() && c != '.'; }) - line.begin();
}

} // namespace

Tree::Tree() : Element(KindId::Tree)
{
    caption = "f closed folder: f\nF open folder: F\n[+] plus: [+]\n[-] minus: [-]\n[x] check box: [x]\n"
              "[ ] empty box: [ ]\n> right pointer: >\nv down pointer: v\n_ a space for your own icon: _\n"
              " > for indent use a space, period,\n v or an underscore\n  - file: -\n..- another file";
    color1 = Qt::white;
}

CaptionFormat Tree::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void Tree::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("color1", color1);
    attributes("opacity", opacity);
    attributes("selectedIndex", selectedIndex);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes.Links(*this);
}

QStringList Tree::Items() const
{
    return ShowableRows(caption, RowHeight());
}

QList<QRectF> Tree::ItemAreas() const
{
    return Rows(BoundingRect());
}

QList<QRectF> Tree::Rows(const QRectF& r) const
{
    return StackRows(r, RowHeight(), ShowableRowCount(caption, RowHeight()));
}

qreal Tree::RowHeight() const
{
    return LineHeight(QFontMetricsF(font)) + 3;
}

void Tree::AutoSize()
{
    if (autoResize)
        Resize(WidestRow(font, caption, RowHeight()) + 80, RowHeight() * qreal(LineCount(caption)));
}

void Tree::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(border ? ObjectPen() : Qt::NoPen);
    PaintPanel(painter, r, WithOpacity(color1, opacity));

    painter.setPen(ObjectPen());
    LineWalk lines(caption);
    const QList<QRectF> rows = Rows(r);
    for (const qsizetype i : VisibleItems(painter, rows)) {
        if (i + 1 == selectedIndex)
            PaintRowHighlight(painter, rows[i]);
        const QString line = ShownRow(painter, lines.At(i), r.left());
        const qsizetype level = IndentLevel(line);
        PaintRow(painter, level, line.sliced(level), rows[i]);
        PaintRowLinkMarker(painter, *this, i, rows[i]);
    }
    if (verticalScrollbar)
        PaintPanelScrollbar(painter, r, position);
}

void Tree::PaintRow(QPainter& painter, qsizetype level, QString text, const QRectF& row) const
{
    constexpr qreal kLevelWidth = 32;
    constexpr qreal kPictureSide = 24;

    const RowRule& rule = TakeRowMarker(text);
    rule.picture.Draw(painter,
                      QPointF(row.x() + kLevelWidth * level + 4, row.center().y() - kPictureSide / 2));
    if (rule.indents)
        ++level;
    const qreal offset = level == 0 ? 5 : kLevelWidth * level - 5;
    if (const QRectF textBox = row.adjusted(offset, 0, -2, 0); textBox.isValid())
        DrawCaptionText(painter, textBox, AlignedLine(align), text);
}

} // namespace kanvix
