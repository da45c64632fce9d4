#include "elements/containers/Table.h"

#include "base/Globals.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

std::shared_ptr<Table> TableOf(const QString& caption, const QSizeF& size)
{
    const auto table = Make<Table>(KindId::Table);
    table->caption = caption;
    table->autoResize = false;
    table->SetRect({QPointF(), size});
    table->AutoSize();
    return table;
}

} // namespace

TEST(Table, SharesSpareWidthByItsColumnRule)
{
    const std::pair<const char*, QList<qreal>> cases[] = {
        {"", {0, 0.25, 0.5, 0.75, 1}},
        {"\n{70L, 0, 30R, 0C}", {0, 0.7, 0.7, 1, 1}},
        {"\n{1}", {0, 1, 1, 1, 1}},
        {"\n{1,,x,1,98}", {0, 0.5, 0.5, 0.5, 1}},
        {"\n{5,-5}", {0, 0.25, 0.5, 0.75, 1}},
        {"\n{}", {0, 0.25, 0.5, 0.75, 1}},
    };
    const QFontMetricsF metrics(DefaultCaptionFont());
    const qreal natural = metrics.horizontalAdvance("a") + 4;
    for (const auto& [rule, shares] : cases) {
        const TableLayout layout(QString("a\na,a,a\\ra,a") + rule, metrics);
        ASSERT_EQ(layout.ColumnCount(), 4) << rule;
        EXPECT_EQ(layout.TotalLineCount(), 3) << rule;
        for (int column = 0; column <= 4; ++column) {
            EXPECT_NEAR(layout.ColumnLeft(column, {7, 0, 4 * natural + 100, 0}),
                        7 + column * natural + 100 * shares[column], 1e-6)
                << rule;
        }
    }

    const TableLayout aligned("a\n{1r,C,2L ,3}", metrics);
    for (int column = 0; const int alignment : {2, 4, -1, -1, -1})
        EXPECT_EQ(aligned.ColumnAlignment(column++, -1), alignment);
}

TEST(Table, DrawsCellsAsTextOrCheckBoxes)
{
    const auto table = TableOf("{1},a\\,b\nhidden [x],[X]\n[],c\\rd\n{1", {300, 200});
    QStringList texts;
    for (const DrawnText& drawn : TextsOf(table))
        texts += drawn.text;
    EXPECT_EQ(texts, (QStringList{"{1}", "a,b", "[X]", "c", "d", "{1"}));
    EXPECT_NE(Rendered({TableOf("[x]", {50, 50})}), Rendered({TableOf("[]", {50, 50})}));
}

TEST(Table, StripesAndHighlightsRowsDownToItsBottom)
{
    const auto table = TableOf("head\n1\n2\n{1}", {200, 1e30});
    table->itemSpacing = 50;
    table->selectedIndex = 3;
    const QImage look = Rendered({table});
    const QColor fills[] = {Qt::gray, table->color2, g_SelectionColor, Qt::white, Qt::white, table->color2};
    for (int row = 0; const QColor& fill : fills)
        EXPECT_EQ(look.pixelColor(150, 5 + 50 * row++), fill);

    // Rows that are scrolled out of sight still count.
    table->Move({0, -1050});
    EXPECT_EQ(Rendered({table}).pixelColor(150, 5), table->color2);
    EXPECT_EQ(Rendered({table}).pixelColor(150, 55), Qt::white);
}

TEST(Table, DrawsOnlyTheRowsInSight)
{
    const auto table = TableOf(QString("a\n").repeated(10'000), {100, 100});
    EXPECT_LT(TextsOf(table).size(), 10);
}

TEST(Table, PaintsACaptionThatItHasNotLaidOutYet)
{
    const auto table = TableOf("a", {200, 200});
    table->caption = "a,b,c\nd\\re\nf"; // More rows and columns than the layout knows of.
    QStringList texts;
    for (const DrawnText& drawn : TextsOf(table)) {
        texts += drawn.text;
        EXPECT_TRUE(QRectF(0, 0, 203, 200).contains(drawn.position)) << drawn.text.toStdString();
    }
    EXPECT_EQ(texts, (QStringList{"a", "b", "c", "d", "e", "f"}));
}

// Data rows are at least the item spacing high, the header only its lines.
TEST(Table, SizesItselfToShowEveryRow)
{
    const auto table = Make<Table>(KindId::Table);
    table->caption = "head\na\nb\\rc\nd\ne\n{1}";
    table->selectedIndex = 5;
    table->AutoSize();
    const qreal line = LineHeight(QFontMetricsF(table->font));
    ASSERT_LT(line, table->itemSpacing);
    const qreal height = line + 3 * table->itemSpacing + std::max<qreal>(2 * line, table->itemSpacing);
    EXPECT_EQ(table->Rect().height(), height);
    // The last row shows whole.
    const QImage look = Rendered({table});
    const QPointF bottom(table->Rect().center().x(), table->Rect().bottom());
    EXPECT_EQ(look.pixelColor((bottom - QPointF(0, 3)).toPoint()), g_SelectionColor);
    EXPECT_EQ(look.pixelColor((bottom - QPointF(0, table->itemSpacing - 3)).toPoint()), g_SelectionColor);

    // A file's size gives way to the natural one.
    table->SetRect({table->Rect().topLeft(), QSizeF(table->Rect().width(), 20)});
    EXPECT_EQ(ReadObjects(XmlOf({table})).at(0)->Rect().height(), height);
}

TEST(Table, SizesItselfOnLoadAndKeepsNoLinks)
{
    const auto table = Make<Table>(KindId::Table);
    table->caption = "";
    table->links = {1};
    const ObjectPtr read = ReadObjects(XmlOf({table})).at(0);
    EXPECT_EQ(read->Rect().size(), QSizeF(19, LineHeight(QFontMetricsF(table->font))));
    EXPECT_EQ(table->LinkAt({5, 5}), 0);
    EXPECT_TRUE(dynamic_cast<Table&>(*table->Clone()).links.isEmpty());
}

} // namespace kanvix::test
