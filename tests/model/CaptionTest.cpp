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
        {"", {""}},
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", ",b"}},
        {"a,,,b", {"a", ",", "b"}},
        {",a", {",a"}},
        {"a,", {"a", ""}},
        {R"(a\,b,c)", {"a,b", "c"}},
        {R"(a\\,b)", {R"(a\,b)"}},
        {",", {","}},
        {",,", {",", ""}},
        {R"(\,)", {","}},
    };
    for (const auto& [text, items] : cases) {
        EXPECT_EQ(SplitUnescapedCommas(text), items) << text;
        for (qsizetype count = 0; count <= items.size() + 1; ++count)
            EXPECT_EQ(FirstUnescapedItems(QString(text), count), items.first(std::min(count, items.size())))
                << text;
    }

    // A long item is read only as far as the cut.
    CommaItems reader(u"abcdef,gh", 3);
    EXPECT_EQ(reader.Next(), "abc");
    EXPECT_EQ(reader.Next(), "gh");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(FirstLines(u"abcdef\ngh\nij", 2, 3), QStringList({"abc", "gh"}));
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

TEST(Caption, ALongTextIsShownDownToTheBottomOfItsRoom)
{
    const QFontMetricsF metrics(DefaultCaptionFont());
    const QString wide = QString("m").repeated(400) + ' ';
    const struct
    {
        QString text;
        qreal width;
    } cases[] = {
        {wide.repeated(200), 50},                         // Each word overflows a row of its own.
        {QString("a few words ").repeated(1000), 200},    // Rows end early, where a word does not fit.
        {QString("a few words ").repeated(10'000), 5000}, // Rows much wider than the room is tall.
        // A word far wider than its row.
        {QString("m").repeated(300'000) + QString(" a few words").repeated(1000), 300},
        {QString("short\n").repeated(1000), 300},
    };
    for (const auto& [text, width] : cases) {
        const QSizeF room(width, 20 * metrics.lineSpacing());
        const QString shown = ShownText(text, metrics, room, true);
        EXPECT_LT(shown.size(), text.size() / 2);
        EXPECT_GE(metrics.boundingRect(QRectF(QPointF(), room), Qt::TextWordWrap, shown).height(),
                  room.height())
            << text.first(20).toStdString() << " at " << width;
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

TEST(Markup, DrawsOnlyTheRowsThatShowAndKeepsTheStylesOfTheOthers)
{
    // One word a row: the painter is scrolled down to the closing marker, on row 401 of 1402.
    const QString line =
        "*open " + QString("a ").repeated(400) + "still* shut " + QString("b ").repeated(1000);
    qreal rowHeight = 0;
    const QList<DrawnText> runs = RecordText([&](QPainter& painter) {
        QFont font = DefaultCaptionFont();
        font.setBold(false);
        painter.setFont(font);
        rowHeight = QFontMetricsF(font).height();
        painter.translate(0, 100 - 401 * rowHeight);
        MarkupPainter(painter, Qt::AlignLeft).DrawMarkupText(line, 1, false);
    });
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(runs.front().text.trimmed(), "a");
    EXPECT_LT(runs.size(), 4000 / rowHeight + 10);
    EXPECT_TRUE(Styles(runs).contains(" a:b still:b shut: b:"));
}

} // namespace kanvix::test
