#include "model/Caption.h"

#include "base/Globals.h"
#include "model/Markup.h"
#include "support/Support.h"

namespace kanvix::test {
namespace {

QList<DrawnText> Marked(const QStringList& lines, qreal width = 1000, int align = Qt::AlignLeft)
{
    return RecordText([&](QPainter& painter) {
        QFont font = DefaultCaptionFont();
        font.setBold(false);
        painter.setFont(font);
        MarkupPainter markup(painter, align);
        for (const QString& line : lines)
            markup.DrawMarkupText(line, width, false);
    });
}

// Each run as its text and a letter for each style it has.
QString Styles(const QList<DrawnText>& texts)
{
    QStringList runs;
    for (const DrawnText& run : texts) {
        runs += run.text.trimmed() + ':' + (run.font.bold() ? "b" : "") + (run.font.italic() ? "i" : "")
                + (run.font.underline() ? "u" : "") + (run.color == Qt::gray ? "g" : "")
                + (run.color == g_LinkColor ? "l" : "");
    }
    return runs.join(' ');
}

} // namespace

TEST(Caption, CommaLists)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"", {""}},     {"a,b", {"a", "b"}}, {"a,,b", {"a", ",b"}},       {"a,,,b", {"a", ",", "b"}},
        {",a", {",a"}}, {"a,", {"a", ""}},   {R"(a\,b,c)", {"a,b", "c"}}, {R"(a\\,b)", {R"(a\,b)"}},
    };
    for (const auto& [text, items] : cases) {
        EXPECT_EQ(SplitUnescapedCommas(text), items) << text;
        for (qsizetype count = 0; count <= items.size() + 1; ++count)
            EXPECT_EQ(FirstUnescapedItems(QString(text), count), items.first(std::min(count, items.size())))
                << text;
    }
}

// Of a long line only what reaches the device is laid out, and it stands where it lies in the whole line.
TEST(Caption, ALongLineKeepsItsPlace)
{
    QString line;
    for (int i = 0; line.size() <= 2 * kLongText; ++i)
        line += QString::number(i) + ' ';
    const QRectF box(10, 0, 200, 20);
    const QFontMetricsF metrics(DefaultCaptionFont());
    const qreal width = TextWidth(metrics, line);
    const std::pair<Qt::Alignment, qreal> cases[] = {
        {Qt::AlignLeft, box.left()},
        {Qt::AlignHCenter, box.center().x() - width / 2},
        {Qt::AlignRight, box.right() - width},
    };
    for (const auto& [alignment, left] : cases) {
        const QList<DrawnText> drawn = RecordText([&](QPainter& painter) {
            painter.setFont(DefaultCaptionFont());
            DrawCaptionText(painter, box, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, line);
        });
        QString text;
        for (const DrawnText& piece : drawn)
            text += piece.text;
        const qsizetype start = line.indexOf(text);
        ASSERT_GE(start, 0) << int(alignment);
        EXPECT_LT(text.size(), line.size() / 4) << int(alignment);
        EXPECT_NEAR(drawn[0].position.x(), left + TextWidth(metrics, line.first(start)), 2) << int(alignment);
        // It covers the box wherever the whole line does.
        EXPECT_LE(drawn[0].position.x(), std::max(box.left(), left) + 1) << int(alignment);
        EXPECT_GE(drawn[0].position.x() + TextWidth(metrics, text), std::min(box.right(), left + width))
            << int(alignment);
    }
}

TEST(Markup, MarkersSwitchStyles)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"A _second_ [row] of *text*."}, "A: second:i row:ul of: text:b .:"},
        {{"-list items.- &x& y"}, "list:g items.:g x:u y:"},
        {{R"(well-known well\-known \*a)"}, "well: known: well-known: *a:"},
        {{"x*bold* y"}, "x: bold: y:"},
        {{"*open", "still* shut"}, "open:b still:b shut:"},
    };
    for (const auto& [lines, styles] : cases)
        EXPECT_EQ(Styles(Marked(lines)), styles);
}

TEST(Markup, WrapsAtWordsButNeverBeforeTheFirst)
{
    const QList<DrawnText> runs = Marked({"overlongfirstword a b", "", "c"}, 40);
    ASSERT_EQ(runs.size(), 4);
    const qreal line = QFontMetricsF(runs[0].font).height();
    EXPECT_EQ(runs[0].position, QPointF(0, 0));
    EXPECT_NEAR(runs[1].position.y(), line, 0.1);
    EXPECT_EQ(runs[2].position.y(), runs[1].position.y());
    EXPECT_NEAR(runs[3].position.y(), 3 * line, 0.1);

    const DrawnText right = Marked({"end"}, 200, Qt::AlignRight).first();
    EXPECT_NEAR(right.position.x() + QFontMetricsF(right.font).horizontalAdvance("end "), 200, 0.5);
}

} // namespace kanvix::test
