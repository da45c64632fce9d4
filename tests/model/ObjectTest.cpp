#include "base/Globals.h"
#include "model/Box.h"

namespace kanvix::test {

TEST(Object, EachVariantOffersAndObeysItsOwnHandles)
{
    const QRectF rect(0, 0, 100, 50);
    const struct
    {
        ObjectPtr object;
        QList<int> handles;
        QRectF afterDraggingCorner;
    } cases[] = {
        {MakeBox(rect), {1, 2, 3, 4, 5, 6, 7, 8}, {10, 20, 90, 30}},
        {MakeBox<ObjectFixed>(rect), {}, rect},
        {MakeBox<ObjectFixedH>(rect), {4, 8}, {10, 0, 90, 50}},
        {MakeBox<ObjectFixedV>(rect), {2, 6}, {0, 20, 100, 30}},
    };
    for (const auto& [object, handles, dragged] : cases) {
        for (int handle = 1; handle <= 8; ++handle)
            EXPECT_EQ(object->HitTest(object->HandlePoint(handle), true),
                      handles.contains(handle) ? handle : 0);
        object->ResizeByHandle(9, {1, 1});
        object->ResizeByHandle(TopLeftHandle, {10, 20});
        EXPECT_EQ(object->Rect(), dragged);
    }
}

TEST(Object, HandlesKeepTheirScreenSizeAndALockHidesThem)
{
    const ObjectPtr box = MakeBox({0, 0, 100, 50});
    EXPECT_EQ(box->HitTest({105, 55}, true, 0.5), BottomRightHandle);
    EXPECT_EQ(box->HitTest({102, 52}, true, 2), NoHandle);
    box->locked = true;
    EXPECT_EQ(box->HitTest({100, 50}, true), 0);
    EXPECT_EQ(box->HitTest({50, 25}, false), 0);
}

TEST(Object, FontSizeIsScaledToTheScreen)
{
    g_FontScale = 96.0f / 120;
    const ObjectPtr box = MakeBox({});
    box->SetFontSize(30);
    EXPECT_NEAR(box->Clone()->font.pointSizeF(), 24, 1e-4);
    EXPECT_TRUE(box->font.bold());
}

TEST(ObjectGroup, ScalesItsMembersButNotTheirFixedSides)
{
    const ObjectPtr free = MakeBox({10, 10, 20, 20});
    const ObjectPtr fixed = MakeBox<ObjectFixed>({50, 40, 10, 10});
    const ObjectPtr nested = MakeBox<ObjectFixedH>({20, 20, 10, 10});
    const GroupPtr group = GroupOf({free, fixed, GroupOf({nested})});
    EXPECT_EQ(group->Rect(), QRectF(10, 10, 50, 40));

    const ObjectPtr clone = group->Clone();
    group->SetRect({10, 10, 100, 80});
    EXPECT_EQ(free->Rect(), QRectF(10, 10, 40, 40));
    EXPECT_EQ(fixed->Rect(), QRectF(90, 70, 10, 10));
    EXPECT_EQ(nested->Rect(), QRectF(30, 30, 20, 10));
    EXPECT_EQ(AsGroup(clone)->members.front()->Rect(), QRectF(10, 10, 20, 20));
}

TEST(ObjectGroup, NeverFlipsAndSurvivesAWidthOfZero)
{
    const GroupPtr group = GroupOf({MakeBox({0, 0, 50, 40})});
    group->ResizeByHandle(LeftHandle, {70, 0});
    EXPECT_EQ(group->members.front()->Rect(), QRectF(40, 0, 10, 40));

    const GroupPtr line = GroupOf({MakeBox({5, 5, 0, 40})});
    line->SetRect({10, 10, 30, 80});
    EXPECT_EQ(line->members.front()->Rect(), QRectF(10, 10, 0, 80));
}

TEST(ObjectGroup, TheTopmostLinkWinsAtAnyDepth)
{
    const ObjectList objects{MakeBox({0, 0, 50, 50}, {7}), GroupOf({GroupOf({MakeBox({0, 0, 20, 20}, {8})})}),
                             MakeBox({0, 0, 50, 50}, {0})};
    EXPECT_EQ(LinkAt(objects, {10, 10}), 8);
    EXPECT_EQ(LinkAt(objects, {30, 30}), 7);
    EXPECT_EQ(LinkAt(objects, {51, 30}), 0);
    QList<QRectF> areas;
    QList<int> pageIds;
    CollectLinks(objects, areas, pageIds);
    EXPECT_EQ(pageIds, QList({0, 8, 7}));
}

TEST(Icon, IsFittedIntoItsSquareAndTurned)
{
    A_Icon icon;
    icon.iconFile = MakeFile("wide.png", PngBytes(Qt::black, {100, 50}));
    icon.MakeIconImage();
    const WaitForPictures decoded;
    for (const int turns : {0, 1}) {
        icon.iconRotate = turns;
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        icon.DrawIcon(painter, image.rect(), Qt::blue);
        EXPECT_EQ(image.pixelColor(1, 8), turns == 0 ? Qt::blue : Qt::white);
        EXPECT_EQ(image.pixelColor(8, 1), turns == 0 ? Qt::white : Qt::blue);
    }
    icon.iconSize = 4;
    EXPECT_EQ(icon.IconSide(), 24);
}

} // namespace kanvix::test
