#include "base/Globals.h"
#include "elements/text/Breadcrumbs.h"
#include "elements/text/LinkBar.h"
#include "elements/text/Menu.h"
#include "elements/text/Paragraph.h"
#include "elements/text/TagCloud.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

// The drawn texts in a row: those in the link colour within [], underlined ones behind a _.
QString Styled(const ObjectPtr& object)
{
    QString styled;
    for (const DrawnText& piece : TextsOf(object)) {
        const QString text = (piece.font.underline() ? "_" : "") + piece.text;
        styled += piece.color == g_LinkColor ? '[' + text + ']' : text;
    }
    return styled;
}

} // namespace

TEST(Breadcrumbs, ShowsAllButTheLastItemAsLinksWithoutChangingItsFont)
{
    const auto trail = Make<Breadcrumbs>(KindId::Breadcrumbs);
    EXPECT_TRUE(trail->font.underline());
    trail->caption = R"(a\,b,c,d)";
    trail->font.setUnderline(false);
    EXPECT_EQ(Styled(trail), "[_a,b] > [_c] > d");
    EXPECT_FALSE(trail->font.underline());
    EXPECT_EQ(AttributeNames(XmlOf({trail}), "properties"), "-");
}

TEST(LinkBar, ShowsTheSelectedItemAsPlainText)
{
    const auto bar = Make<LinkBar>(KindId::LinkBar);
    bar->caption = "a,b";
    EXPECT_EQ(Styled(bar), "[_a]  |  [_b]");
    bar->selectedIndex = 2;
    EXPECT_EQ(Styled(bar), "[_a]  |  b");
    bar->selectedIndex = 3;
    bar->font.setUnderline(false);
    EXPECT_EQ(Styled(bar), "[a]  |  [b]");
}

TEST(LinkTrail, LinksLieOnTheirTextsAndNotOnTheSeparators)
{
    for (const KindId id : {KindId::Breadcrumbs, KindId::LinkBar}) {
        const auto trail = Make<LinkTrail>(id, {30, 40});
        trail->links = {7, 0, 9};
        QList<QRectF> areas;
        QList<int> pageIds;
        trail->CollectLinks(areas, pageIds);
        ASSERT_EQ(pageIds, trail->links);

        const QList<DrawnText> texts = TextsOf(trail);
        for (int i = 0; i < areas.size(); ++i) {
            EXPECT_NEAR(areas[i].left(), texts[2 * i].position.x(), 0.1);
            EXPECT_NEAR(areas[i].right(), texts[2 * i + 1].position.x(), 0.1);
            EXPECT_EQ(trail->LinkAt(areas[i].center()), pageIds[i]);
            EXPECT_EQ(trail->LinkAt({areas[i].right() + 2, 50}), 0);
        }
        EXPECT_NEAR(trail->ItemAreas().last().right(), trail->Rect().right(), 1);
    }
}

TEST(Menu, LinksLieOnTheHighlightedBandsWithAndWithoutAnIcon)
{
    for (const QString& icon : {QString(), MakeFile("icon.png", PngBytes(Qt::red))}) {
        const auto menu = Make<Menu>(KindId::MenuBar, {30, 40});
        menu->iconFile = icon;
        menu->MakeIconImage();
        menu->AutoSize();
        menu->selectedIndex = 2;
        menu->links = {5, 6, 7};

        const QImage look = Rendered({menu});
        int highlighted = 0;
        for (int x = 0; x < look.width(); ++x) {
            if (look.pixelColor(x, 42) == g_SelectionColor) {
                EXPECT_EQ(menu->LinkAt({x + 0.5, 42}), 6) << x;
                ++highlighted;
            }
        }
        EXPECT_NEAR(highlighted, menu->ItemAreas()[1].width(), 2);
        EXPECT_EQ(menu->ItemAreas().first().left(), icon.isEmpty() ? 42 : 66);

        const QPointF onSecond = menu->ItemAreas()[1].center();
        menu->ResizeByHandle(RightHandle, onSecond);
        EXPECT_EQ(menu->LinkAt(onSecond - QPointF(1, 0)), 6);
        EXPECT_EQ(menu->LinkAt(onSecond + QPointF(1, 0)), 0) << "beyond the bar";
    }
}

TEST(TagCloud, DealsASizeToEachTagAndWrapsAtItsWidth)
{
    const auto cloud = Make<TagCloud>(KindId::TagCloud);
    ASSERT_EQ(cloud->tagFontSizes.size(), 60);
    const auto [smallest, largest] = std::ranges::minmax(cloud->tagFontSizes);
    EXPECT_TRUE(smallest >= 4 && smallest < largest && largest <= 15);

    const QList<DrawnText> texts = TextsOf(cloud);
    EXPECT_EQ(texts.first().position, QPointF(0, 24));
    for (const DrawnText& tag : texts)
        EXPECT_LE(tag.position.x() + QFontMetricsF(tag.font).horizontalAdvance(tag.text.trimmed()), 350);

    cloud->caption = "a  b";
    cloud->AutoSize();
    EXPECT_EQ(cloud->tagFontSizes.size(), 3);
    EXPECT_EQ(cloud->Rect().size(), QSizeF(350, 250));
}

TEST(TagCloud, SpacesARowByItsFirstTagUnlessItWouldOverlap)
{
    const auto cloud = Make<TagCloud>(KindId::TagCloud);
    cloud->caption = "gypsy gypsy Hall Hall";
    const auto laidOut = [&](const QList<qint8>& sizes) {
        cloud->tagFontSizes = sizes;
        cloud->SetRect({0, 0, 600, 200});
        cloud->SetRect({0, 0, TextsOf(cloud).at(2).position.x() + 1, 200});
        return TextsOf(cloud);
    };
    const auto ink = [](const DrawnText& tag) {
        return QFontMetricsF(tag.font).tightBoundingRect(tag.text).translated(tag.position);
    };

    const QList<DrawnText> even = laidOut({10, 10, 10, 10});
    EXPECT_NEAR(even.at(2).position.y(), 24 + QFontMetricsF(even[2].font).ascent() + 4, 0.1);

    const QList<DrawnText> uneven = laidOut({15, 15, 4, 15});
    ASSERT_EQ(uneven.at(3).position.y(), uneven[2].position.y());
    EXPECT_NEAR(ink(uneven[3]).top(), ink(uneven[0]).bottom() + 1, 0.5);
}

TEST(TagCloud, ATagTooWideForTheElementBeginsARowEvenAtTheStart)
{
    const auto cloud = Make<TagCloud>(KindId::TagCloud);
    cloud->caption = "Enormous Enormous";
    cloud->tagFontSizes = {15, 15};
    cloud->SetRect({0, 0, 20, 200});
    const QList<DrawnText> texts = TextsOf(cloud);
    ASSERT_EQ(texts.size(), 2);
    const qreal pitch = QFontMetricsF(texts[0].font).ascent() + 4;
    EXPECT_EQ(texts[0].position.x(), 0);
    EXPECT_NEAR(texts[0].position.y(), 24 + pitch, 0.1);
    EXPECT_NEAR(texts[1].position.y(), 24 + 2 * pitch, 0.1);
}

TEST(TagCloud, TagsWithoutAStoredSizeTakeThatOfTheElement)
{
    const QString xml = XmlOf({CreateObject(KindId::TagCloud)});
    const QList<DrawnText> texts =
        TextsOf(ReadObjects(WithAttribute(xml, "properties", "tagFontSize", "20,5")).at(0));
    ASSERT_EQ(texts.size(), 60);
    EXPECT_GT(texts[0].font.pointSizeF(), texts[2].font.pointSizeF());
    EXPECT_LT(texts[1].font.pointSizeF(), texts[2].font.pointSizeF());
    EXPECT_EQ(texts[59].font.pointSizeF(), TextsOf(CreateObject(KindId::Label)).first().font.pointSizeF());
}

TEST(Paragraph, IndentsListItemsAndGreysAllButLinksWhenDisabled)
{
    const auto paragraph = Make<Paragraph>(KindId::Paragraph);
    paragraph->caption = "plain\n* item\n\n[link]\n\\* star";
    paragraph->state = State::Disabled;
    const QFontMetricsF metrics(paragraph->font);
    const QList<DrawnText> texts = TextsOf(paragraph);
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0].color, Qt::gray);
    EXPECT_EQ(texts[1].text.trimmed(), "item");
    EXPECT_NEAR(texts[1].position.x(), 4 * metrics.horizontalAdvance(' '), 0.1);
    EXPECT_EQ(texts[2].color, g_LinkColor);
    EXPECT_NEAR(texts[2].position.y(), metrics.ascent() + 3 * metrics.height(), 0.1);
    EXPECT_EQ(texts[3].text.trimmed(), "*");
    EXPECT_EQ(texts[3].position.x(), 0);
}

TEST(Comment, IsHiddenWithTheMarkup)
{
    const ObjectPtr note = CreateObject(KindId::Comment);
    EXPECT_EQ(Rendered({note}).pixelColor(60, 110), QColor("#f5ea67"));
    g_MarkupVisible = false;
    EXPECT_EQ(Rendered({note}), Rendered({}));
}

} // namespace kanvix::test
