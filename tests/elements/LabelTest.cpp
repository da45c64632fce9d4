#include "elements/text/Label.h"

#include "base/Globals.h"
#include "support/Variants.h"

namespace kanvix::test {

TEST(Label, FitsItsCaptionInEitherDirection)
{
    const auto label = Make<Label>(KindId::Label);
    const QFontMetricsF metrics(label->font);
    const QSizeF size(metrics.horizontalAdvance("Label") + 4, metrics.height() + int(metrics.height() / 3));
    EXPECT_EQ(label->Rect().size(), size);

    label->direction = Label::Upward;
    label->AutoSize();
    EXPECT_EQ(label->Rect().size(), size.transposed());
    EXPECT_GT(TextsOf(label).first().position.y(), label->Rect().center().y());

    label->autoResize = false;
    label->caption = "Something longer";
    label->AutoSize();
    EXPECT_EQ(label->Rect().size(), size.transposed());
}

TEST(Label, ShowsItsStateAndItsLink)
{
    const auto label = Make<Label>(KindId::Label);
    label->color1 = Qt::red;
    EXPECT_EQ(TextsOf(label).first().color, Qt::red);
    label->state = State::Disabled;
    EXPECT_EQ(TextsOf(label).first().color, Qt::gray);

    const QImage plain = Rendered({label});
    label->links = {5};
    EXPECT_NE(Rendered({label}), plain);
    g_ShowLinks = false;
    EXPECT_EQ(Rendered({label}), plain);
    EXPECT_EQ(label->Items(), QStringList{"Label / Text"});
}

} // namespace kanvix::test
