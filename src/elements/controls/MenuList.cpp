#include "elements/controls/MenuList.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/controls/Glyphs.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

enum class Mark { None, Separator, Dot, Check };

struct RowRule
{
    RowMarker marker = {};
    Mark mark = Mark::None;
    bool disabled = false;
};

constexpr RowRule kRowRules[] = {
    {{u"---"}, Mark::Separator}, {{u"="}, Mark::Separator},        {{u"o "}, Mark::Dot},
    {{u"x "}, Mark::Check},      {{u"-", u"-"}, Mark::None, true}, {},
};

struct Entry
{
    QString text;
    Mark mark;
    bool gray;
};

// A separator takes the colour of the row above it.
QList<Entry> ParseEntries(const QStringList& lines)
{
    QList<Entry> entries;
    bool gray = false;
    for (QString line : lines) {
        const RowRule& rule = TakeMarker(line, kRowRules);
        if (rule.mark != Mark::Separator)
            gray = rule.disabled;
        entries.append({line, rule.mark, gray});
    }
    return entries;
}

void PaintMark(QPainter& painter, Mark mark, const QRectF& row)
{
    const qreal middle = row.center().y();
    const QPointF center(row.left() + 8, middle);
    if (mark == Mark::Separator)
        painter.drawLine(QLineF(row.left(), middle, row.right(), middle));
    else if (mark == Mark::Dot)
        painter.drawEllipse(center, 3, 3);
    else if (mark == Mark::Check)
        PaintCheckMark(painter, center);
}

} // namespace

MenuList::MenuList() : Element(KindId::MenuList)
{
    caption = "Open,CTRL+O\nOpen Recent >\n---\no Option Item 1\nOption Item 2\nOption Item 3\n=\n"
              "x Toggle Item\n-Disabled Item-\nExit,CTRL+Q";
}

CaptionFormat MenuList::Format() const
{
    return {.editor = CaptionFormat::MultiLine};
}

void MenuList::Properties(Attributes& attributes)
{
    attributes("selectedIndex", selectedIndex);
    attributes.Links(*this);
}

QStringList MenuList::Items() const
{
    return ShowableRows(caption, LineHeight(QFontMetricsF(font)));
}

QList<QRectF> MenuList::ItemAreas() const
{
    return Rows(BoundingRect());
}

QList<QRectF> MenuList::Rows(const QRectF& r) const
{
    const qreal lineHeight = LineHeight(QFontMetricsF(font));
    return StackRows(r, lineHeight, ShowableRowCount(caption, lineHeight));
}

// The height cannot be set by hand, so a menu fits itself whatever autoResize says.
void MenuList::AutoSize()
{
    Resize(WidestRow(font, caption, LineHeight(QFontMetricsF(font))) + 80,
           LineHeight(QFontMetricsF(font)) * qreal(LineCount(caption)));
}

void MenuList::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen());
    PaintPanel(painter, r, Qt::white);

    painter.setBrush(Qt::black);
    const QList<QRectF> rows = Rows(r);
    const QList<qsizetype> visible = VisibleItems(painter, rows);
    // A separator's colour depends on the rows above it, so those are read too.
    QStringList lines;
    LineWalk walk(caption);
    for (qsizetype i = 0; !visible.isEmpty() && i <= visible.last(); ++i)
        lines.append(ShownRow(painter, walk.At(i), r.left()));
    const QList<Entry> entries = ParseEntries(lines);
    for (const qsizetype i : visible) {
        const Entry& entry = entries[i];
        if (i + 1 == selectedIndex)
            PaintRowHighlight(painter, rows[i]);
        painter.setPen(entry.gray ? QPen(Qt::gray, 0) : ObjectPen());
        PaintMark(painter, entry.mark, rows[i]);
        if (entry.mark != Mark::Separator)
            PaintItemText(painter, entry.text, rows[i]);
        PaintRowLinkMarker(painter, *this, i, rows[i]);
    }
}

void MenuList::PaintItemText(QPainter& painter, const QString& text, const QRectF& row) const
{
    constexpr qreal kMargin = 16;
    // The text and its shortcut; what follows a second comma is not shown.
    QStringView label = text;
    QStringView shortcut;
    if (text.endsWith('>')) {
        label = label.chopped(1);
        shortcut = u">";
    } else if (const qsizetype comma = text.indexOf(','); comma >= 0) {
        label = label.first(comma);
        shortcut = QStringView(text).sliced(comma + 1);
        if (const qsizetype end = shortcut.indexOf(','); end >= 0)
            shortcut = shortcut.first(end);
    }
    DrawCaptionText(painter, row.adjusted(kMargin, 0, 0, 0), AlignedLine(align), label);
    DrawCaptionText(painter, row.adjusted(0, 0, -kMargin, 0), AlignedLine(Qt::AlignRight), shortcut);
}

} // namespace kanvix
