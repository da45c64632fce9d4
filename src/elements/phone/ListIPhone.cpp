#include "elements/phone/ListIPhone.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/Rows.h"

namespace kanvix {
namespace {

constexpr QSizeF kPictureSize(20, 20);
// Between the row's ends and its pictures or switch.
constexpr qreal kMargin = 6;

struct Prefix
{
    QStringView marker;
    qreal indent;
    Picture picture = {};
    qsizetype minLines = 1;
};

const Prefix& PrefixOf(QStringView line)
{
    static const Prefix prefixes[] = {
        {u"+ ", 27, Picture(":/ObjectRes/plus4")},
        {u"- ", 27, Picture(":/ObjectRes/minus4")},
        {u"v ", 27, Picture(":/ObjectRes/checkmark")},
        {u"* ", 27, Picture(":/ObjectRes/dot")},
        {u"_ ", 27},
        {.marker = u"__ ", .indent = 59, .minLines = 2},
        {u"", 10}, // Any other line.
    };
    return FirstOrLast(prefixes, [&](const Prefix& prefix) { return line.startsWith(prefix.marker); });
}

struct Accessory
{
    enum Switch { NoSwitch, On, Off };

    QStringView marker;
    /// What the right label leaves free at the end of the row.
    qreal room;
    Picture picture = {};
    Switch toggle = NoSwitch;
};

const Accessory& AccessoryOf(const QString& text)
{
    static const Accessory accessories[] = {
        {u"(>)", 24, Picture(":/ObjectRes/circled next")},
        {u">", 24, Picture(":/ObjectRes/next2")},
        {u"=", 24, Picture(":/ObjectRes/h lines2")},
        {.marker = u"ON", .room = 73, .toggle = Accessory::On},
        {.marker = u"OFF", .room = 73, .toggle = Accessory::Off},
        {u"", 4}, // Any other text.
    };
    return FirstOrLast(accessories, [&](const Accessory& one) { return text.endsWith(one.marker); });
}

qreal RowHeight(const QFontMetricsF& metrics, QStringView line)
{
    return (LineHeight(metrics) + 6.0) * std::max(PrefixOf(line).minLines, 1 + LineBreakCount(line));
}

QRectF CenteredInRow(const QRectF& row, qreal left, const QSizeF& size)
{
    return {QPointF(left, row.center().y() - size.height() / 2), size};
}

} // namespace

ListIPhone::ListIPhone() : Element(KindId::ListIPhone)
{
    caption = "A Simple Label\n"
              "+ Add and sub-menu, >\n"
              "- Delete\\r(Cancel)\n"
              "Two Labels\\, and a comma, yup\n"
              "v A Checkmark, (>)\n"
              "* A Bullet, =\n"
              "_ Space for an icon\n"
              "__ Space for a big icon\n"
              "On button, ON\n"
              "Off button, OFF\n"
              "\n"
              "v An empty row, (above)";
}

CaptionFormat ListIPhone::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void ListIPhone::Properties(Attributes& attributes)
{
    attributes("border", border);
}

void ListIPhone::AutoSize()
{
    if (!autoResize)
        return;
    const QFontMetricsF metrics(font);
    // The rows too far down to be seen are taken as a line high.
    const qsizetype shown = ShowableRowCount(caption, LineHeight(metrics));
    qreal height = qreal(LineCount(caption) - shown) * RowHeight(metrics, u"");
    LineWalk lines(caption);
    for (qsizetype i = 0; i < shown; ++i)
        height += RowHeight(metrics, lines.At(i));
    Resize(WidestRow(font, caption, LineHeight(metrics)) + 20, height);
}

void ListIPhone::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::white);
    if (border)
        painter.drawRoundedRect(r, 10, 10);
    else
        painter.fillRect(r, Qt::white);

    const QFontMetricsF metrics(font);
    const QRectF visible = VisibleArea(painter);
    LineWalk lines(caption);
    QRectF row(r.topLeft(), QSizeF(r.width(), 0));
    for (qsizetype i = 0; lines.Reaches(i) && row.bottom() < visible.bottom(); ++i) {
        const QStringView line = lines.At(i);
        row.setRect(row.left(), row.bottom(), row.width(), RowHeight(metrics, line));
        if (row.bottom() + 1 < visible.top())
            continue;
        PaintRow(painter, ShownRow(painter, line, row.left()), row);
        if (lines.Reaches(i + 1) && row.bottom() < r.bottom()) {
            painter.setPen(QPen(Qt::black, 0));
            painter.drawLine(row.bottomLeft(), row.bottomRight());
        }
    }
}

void ListIPhone::PaintRow(QPainter& painter, const QString& line, const QRectF& row) const
{
    const Prefix& prefix = PrefixOf(line);
    prefix.picture.Draw(painter, CenteredInRow(row, row.left() + kMargin, kPictureSize));

    const QString text = line.mid(prefix.marker.size()).replace(kLineBreak, "\n");
    const QStringList parts = FirstUnescapedItems(text, 2);
    painter.setPen(ObjectPen());
    DrawCaptionText(painter, row.adjusted(prefix.indent, 0, 0, 0), AlignFlags(align) | Qt::AlignVCenter,
                    parts[0]);
    if (parts.size() > 1)
        PaintRightPart(painter, text, parts[1], row);
}

void ListIPhone::PaintRightPart(QPainter& painter, const QString& text, QString label,
                                const QRectF& row) const
{
    const auto atRightEnd = [&](const QSizeF& size) {
        return CenteredInRow(row, row.right() - kMargin - size.width(), size);
    };
    const Accessory& accessory = AccessoryOf(text);
    accessory.picture.Draw(painter, atRightEnd(kPictureSize));
    if (accessory.toggle != Accessory::NoSwitch)
        PaintSwitch(painter, atRightEnd(CaptionSize(font, "OFF") + QSizeF(42, -1)),
                    accessory.toggle == Accessory::Off);

    label.chop(accessory.marker.size());
    QFont labelFont = font;
    ScaleFont(labelFont, 8);
    painter.setFont(labelFont);
    painter.setPen(g_LinkColor);
    DrawCaptionText(painter, row.adjusted(0, 0, -accessory.room, 0), AlignedLine(Qt::AlignRight), label);
    painter.setFont(font);
}

} // namespace kanvix
