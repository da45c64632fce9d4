// The kinds whose caption is a list of rows: menu, check and radio lists, tree and accordion.

#include "base/Globals.h"
#include "elements/containers/Accordion.h"
#include "elements/containers/Tree.h"
#include "elements/controls/ButtonGroupCheckRadio.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

template <class T>
std::shared_ptr<T> Fitted(KindId id, const QString& caption)
{
    const auto object = Make<T>(id);
    object->caption = caption;
    object->AutoSize();
    return object;
}

qreal RowHeight()
{
    return LineHeight(QFontMetricsF(DefaultCaptionFont()));
}

} // namespace

TEST(RowKinds, FitTheirLines)
{
    const qreal text = QFontMetricsF(DefaultCaptionFont()).horizontalAdvance("-a\\rlong line");
    const qreal row = RowHeight();
    const std::pair<KindId, QSizeF> cases[] = {
        {KindId::MenuList, {text + 80, 3 * row}},
        {KindId::CheckBoxes, {text + 20, 4 * row}},
        {KindId::Tree, {text + 80, 3 * (row + 3)}},
        {KindId::Accordion, {text + 30, 3 * row + 40}},
    };
    for (const auto& [id, size] : cases) {
        const ObjectPtr object = Fitted<Object>(id, "a\n-a\\rlong line\n");
        EXPECT_EQ(object->Rect().size(), size) << int(id);

        object->autoResize = false;
        object->SetRect({0, 0, 7, 7});
        object->AutoSize();
        EXPECT_EQ(object->Rect().size(), id == KindId::MenuList ? size : QSizeF(7, 7)) << int(id);
    }
}

TEST(RowKinds, DrawOnlyTheRowsThatCanBeSeen)
{
    for (const KindId id :
         {KindId::MenuList, KindId::CheckBoxes, KindId::Tree, KindId::Accordion, KindId::TabV}) {
        const ObjectPtr object = Fitted<Object>(id, QString("row\n").repeated(1000));
        const auto texts = RecordText([&](QPainter& painter) { object->Paint(painter, {0, 200, 100, 50}); });
        EXPECT_GE(texts.size(), 2) << int(id);
        EXPECT_LT(texts.size(), 10) << int(id);
    }
}

TEST(RowKinds, TakeTheirMarkersFromTheLine)
{
    const struct
    {
        KindId id;
        const char* line;
        QStringList texts;
        qreal x;
        QColor color = Qt::black;
    } cases[] = {
        {KindId::MenuList, "Open,CTRL+O,more", {"Open", "CTRL+O"}, 16},
        {KindId::MenuList, "x Bold,B", {"Bold", "B"}, 16},
        {KindId::MenuList, "o a,b>", {"a,b", ">"}, 16},
        {KindId::MenuList, "-More>-", {"More", ">"}, 16, Qt::gray},
        {KindId::MenuList, "open", {"open"}, 16},
        {KindId::MenuList, "---text", {}, 0},
        {KindId::MenuList, "=text", {}, 0},
        {KindId::MenuList, "-", {}, 0},
        {KindId::CheckBoxes, "[x]a\\rb", {"a", "b"}, 16},
        {KindId::CheckBoxes, "-[ ]a-", {"a"}, 16, Qt::gray},
        {KindId::CheckBoxes, "-[ ]a", {"-[ ]a"}, 0},
        {KindId::CheckBoxes, "(o)a", {"(o)a"}, 0},
        {KindId::RadioButtons, "-(o)a-", {"a"}, 16, Qt::gray},
        {KindId::RadioButtons, "[x]a", {"[x]a"}, 0},
        {KindId::Tree, "a[x]", {"a[x]"}, 5},
        {KindId::Tree, "very", {"ery"}, 27},
        {KindId::Tree, "\\very", {"very"}, 5},
        {KindId::Tree, "\t.a", {"a"}, 59},
        {KindId::Tree, " [-]a", {"a"}, 59},
        {KindId::Tree, "_a", {"a"}, 27},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        const QList<DrawnText> drawn = TextsOf(Fitted<Object>(row.id, row.line));
        QStringList texts;
        for (const DrawnText& text : drawn) {
            texts.append(text.text);
            EXPECT_EQ(text.color, row.color);
        }
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(drawn.value(0).position.x(), row.x);
    }
}

// A caption too long to be measured line by line as Qt does fits its widest row and all its rows all the
// same.
TEST(RowKinds, FitALongCaptionLikeAShortOne)
{
    const QString rows = "a\n-a\\rlong line\nWWW\n";
    for (const KindId id :
         {KindId::List, KindId::ComboBox, KindId::MenuList, KindId::CheckBoxes, KindId::Tree,
          KindId::Accordion, KindId::ListIPhone, KindId::Alert, KindId::Table}) {
        SCOPED_TRACE(int(id));
        const auto size = [&](int count) {
            return Fitted<Object>(id, rows.repeated(count) + "{1}")->Rect().size();
        };
        const QSizeF once = size(1);
        const QSizeF twice = size(2);
        constexpr int kMany = 400;
        ASSERT_GT(rows.size() * kMany, kLongText);
        const QSizeF many = size(kMany);
        EXPECT_NEAR(many.width(), once.width(), 1); // Kerning is left out.
        EXPECT_EQ(many.height(), once.height() + (kMany - 1) * (twice.height() - once.height()));
    }
}

TEST(RowKinds, GiveEachMarkerItsOwnLook)
{
    const std::pair<KindId, QStringList> cases[] = {
        {KindId::Tree, {"_", "f", "F", "[+]", "[-]", "[x]", "[ ]", ">", "v", "-"}},
        {KindId::MenuList, {"", "o ", "x ", "=", "\n=", "--\n="}},
        {KindId::CheckBoxes, {"", "[ ]", "[x]", "-[ ]-", "-[x]-"}},
        {KindId::RadioButtons, {"", "( )", "(o)", "-( )-", "-(o)-"}},
    };
    for (const auto& [id, markers] : cases) {
        const ObjectPtr object = CreateObject(id);
        QList<QImage> looks;
        for (const QString& marker : markers) {
            object->caption = marker;
            const QImage look = Rendered({object});
            EXPECT_FALSE(looks.contains(look)) << qPrintable(marker);
            looks.append(look);
        }
    }
}

TEST(ButtonGroupCheckRadio, AnItemWithALineBreakIsOneTallLink)
{
    const auto list = Make<ButtonGroupCheckRadio>(KindId::RadioButtons);
    EXPECT_EQ(AttributeNames(XmlOf({list}), "properties"), "-");

    list->links = {1, 0, 3, 4, 5};
    const int pageOfRow[] = {1, 0, 3, 4, 4, 5, 0};
    for (int row = 0; row < std::ssize(pageOfRow); ++row)
        EXPECT_EQ(list->LinkAt({10, (row + 0.5) * RowHeight()}), pageOfRow[row]);
}

TEST(Tree, HighlightsAndLinksTheSameRow)
{
    const auto tree = Make<Tree>(KindId::Tree, {10, 10});
    tree->selectedIndex = 3;
    tree->links = {0, 0, 7};
    const QPoint inThirdRow(int(tree->Rect().right()) - 30, 10 + int(2.5 * (RowHeight() + 3)));
    EXPECT_EQ(tree->LinkAt(inThirdRow), 7);
    EXPECT_EQ(Rendered({tree}).pixelColor(inThirdRow), g_SelectionColor);
}

TEST(Accordion, OpensTheSectionThatHoldsTheSelection)
{
    const auto accordion = Fitted<Accordion>(KindId::Accordion, "-orphan\nA\n-a1\n-a2\nB\n-b1");
    const qreal row = RowHeight();
    const qreal last = accordion->Rect().bottom() - row;
    constexpr qreal kHidden = -1;
    const QList<qreal> closed{kHidden, 0, kHidden, kHidden, row, kHidden};
    const QList<qreal> firstOpen{kHidden, 0, row, 2 * row, last, kHidden};
    const std::pair<qint8, QList<qreal>> cases[] = {
        {0, closed},
        {1, closed},
        {2, firstOpen},
        {4, firstOpen},
        {6, {kHidden, 0, kHidden, kHidden, row, 2 * row}},
        {7, closed},
    };
    for (const auto& [selected, expected] : cases) {
        accordion->selectedIndex = selected;
        QList<qreal> tops;
        for (const QRectF& area : accordion->ItemAreas())
            tops.append(area.isNull() ? kHidden : area.top());
        EXPECT_EQ(tops, expected) << int(selected);
        EXPECT_EQ(TextsOf(accordion).size(), expected.size() - expected.count(kHidden));

        const QImage plain = Rendered({accordion});
        accordion->verticalScrollbar = true;
        EXPECT_EQ(Rendered({accordion}) == plain, expected == closed);
        accordion->verticalScrollbar = false;
    }
}

} // namespace kanvix::test
