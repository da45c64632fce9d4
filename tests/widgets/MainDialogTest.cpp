#include "widgets/MainDialog.h"

#include "support/Support.h"

#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kanvix::test {
namespace {

struct Dialog : MainDialog
{
    explicit Dialog(const QSize& size) : MainDialog(nullptr)
    {
        auto* content = new QWidget;
        auto* inner = new QWidget;
        inner->setFixedSize(size);
        (new QVBoxLayout(content))->addWidget(inner);
        SetFixedContent(content);
    }
};

} // namespace

TEST(MainDialog, TakesTheSizeOfItsContentAndScrollsWhereTheScreenIsTooSmall)
{
    const Dialog small({200, 100});
    EXPECT_EQ(small.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(small.size(), small.layout()->itemAt(0)->widget()->sizeHint());

    const Dialog large({5000, 4000});
    const QSize screen = large.screen()->availableGeometry().size();
    ASSERT_NE(large.findChild<QScrollArea*>(), nullptr);
    EXPECT_LE(large.width(), screen.width());
    EXPECT_LT(large.height(), screen.height());
    EXPECT_GT(large.height(), screen.height() / 2);
}

} // namespace kanvix::test
