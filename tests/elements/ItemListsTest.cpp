#include "elements/text/TextRows.h"
#include "model/Mixins.h"
#include "support/Variants.h"

namespace kanvix::test {

// A caption of 200,000 items lays out, lists and links only those that can be seen, and its first items
// as a caption of a few would.
TEST(LongItemLists, LinkTheirFirstItemsAsAShortListDoes)
{
    for (const KindId id : {KindId::LinkBar, KindId::Breadcrumbs, KindId::MenuBar, KindId::ButtonGroup,
                            KindId::TabH, KindId::TabV}) {
        const QString separator = id == KindId::TabV ? "\n" : ",";
        const auto linked = [&](qsizetype itemCount) {
            const ObjectPtr object = CreateObject(id, {10, 10});
            object->caption =
                QStringList{"a", "b", "c"}.join(separator) + (separator + "item").repeated(itemCount);
            object->AutoSize();
            dynamic_cast<LinkTo&>(*object).links = {0, 0, 7};
            return object;
        };
        const ObjectPtr object = linked(200'000);
        const auto& linkTo = dynamic_cast<const LinkTo&>(*object);
        const QStringList items = linkTo.Items();
        ASSERT_GE(items.size(), 3) << int(id);
        EXPECT_EQ(items.first(3), QStringList({"a", "b", "c"})) << int(id);
        EXPECT_LT(items.size(), 100'000) << int(id);

        QList<QRectF> areas, shortAreas;
        QList<int> pageIds, shortPageIds;
        linkTo.CollectLinks(areas, pageIds);
        dynamic_cast<const LinkTo&>(*linked(1)).CollectLinks(shortAreas, shortPageIds);
        EXPECT_EQ(pageIds, linkTo.links) << int(id);
        EXPECT_EQ(areas, shortAreas) << int(id);
        EXPECT_EQ(linkTo.LinkAt(areas.value(2).center()), 7) << int(id);
        EXPECT_EQ(linkTo.LinkAt(areas.value(1).center()), 0) << int(id);
    }
}

} // namespace kanvix::test
