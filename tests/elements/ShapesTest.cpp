#include "base/Globals.h"
#include "elements/graphics/CallOut.h"
#include "elements/graphics/Shape.h"
#include "elements/graphics/ToolTip.h"
#include "support/Variants.h"

namespace kanvix::test {

TEST(Shape, EachTypeHasAnOutlineOfItsOwnThatFillsTheRectangle)
{
    const QRectF r(10, 20, 120, 240);
    QList<QPainterPath> outlines;
    for (int type = -1; type <= Shape::TypeCount; ++type) {
        QPainterPath path;
        Shape::BuildOutline(path, r, type);
        if (type < 0 || type == Shape::TypeCount) {
            EXPECT_TRUE(path.isEmpty());
            continue;
        }
        EXPECT_EQ(path.boundingRect().toRect(), r) << type;
        EXPECT_FALSE(outlines.contains(path)) << type;
        outlines += path;
    }
}

TEST(Shape, MirrorsItsOutline)
{
    const auto shape = Make<Shape>(KindId::Shape, {10, 10});
    shape->shapeType = Shape::RightTriangle;
    shape->color1 = Qt::red;
    for (const bool leftRight : {false, true}) {
        for (const bool topBottom : {false, true}) {
            shape->mirrorLR = leftRight;
            shape->mirrorTB = topBottom;
            const QPoint rightAngle(leftRight ? 55 : 15, topBottom ? 15 : 55);
            const QImage look = Rendered({shape});
            EXPECT_EQ(look.pixelColor(rightAngle), Qt::red);
            EXPECT_EQ(look.pixelColor(QPoint(70, 70) - rightAngle), Qt::white);
        }
    }
}

TEST(MarkupKinds, IsTranslucentOnlyInItsFillAndCanBeHidden)
{
    for (const KindId id : {KindId::Shape, KindId::CallOut}) {
        const ObjectPtr object = CreateObject(id);
        object->SetRect({0, 0, 100, 100});
        object->caption = "1";
        dynamic_cast<Color1&>(*object).color1 = Qt::red;
        dynamic_cast<Opacity&>(*object).opacity = 0.5;
        g_MarkupVisible = true;
        EXPECT_NEAR(Rendered({object}).pixelColor(50, 20).green(), 127, 1);
        EXPECT_EQ(TextsOf(object).at(0).color, Qt::black);
        g_MarkupVisible = false;
        EXPECT_EQ(Rendered({object}), Rendered({}));
    }
}

TEST(CallOut, GrowsWithItsLines)
{
    const auto callOut = Make<CallOut>(KindId::CallOut);
    const qreal lineHeight = callOut->Rect().height();
    callOut->caption = "\n";
    callOut->AutoSize();
    EXPECT_EQ(callOut->Rect().size(), QSizeF(20, 2 * lineHeight));
}

TEST(ToolTip, PointsFromTheChosenCorner)
{
    const auto tip = Make<ToolTip>(KindId::ToolTip);
    tip->SetRect({0, 0, 200, 100});
    tip->color1 = Qt::red;
    const QPoint pointers[] = {{17, 13}, {182, 13}, {17, 86}, {182, 86}};
    for (tip->orientation = 0; tip->orientation < 4; ++tip->orientation) {
        const QImage look = Rendered({tip});
        for (int corner = 0; corner < 4; ++corner) {
            // The body covers both corners of the far side.
            const bool filled = corner == tip->orientation || corner / 2 != tip->orientation / 2;
            EXPECT_EQ(look.pixelColor(pointers[corner]), filled ? Qt::red : Qt::white) << corner;
        }
    }
    EXPECT_EQ(Rendered({tip}), Rendered({}));
}

} // namespace kanvix::test
