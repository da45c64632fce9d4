#include "widgets/Slider.h"

#include "support/Support.h"

#include <QTest>
#include <QToolTip>

namespace kanvix::test {

TEST(Slider, ShowsItsValueOnlyWhileDragged)
{
    Slider slider;
    slider.setRange(16, 80);
    slider.setMouseTracking(true);
    slider.resize(200, 20);
    slider.show();
    QTest::mouseMove(slider.windowHandle(), {4, 10});
    EXPECT_EQ(QToolTip::text(), "");

    QTest::mousePress(slider.windowHandle(), Qt::LeftButton, {}, {4, 10});
    QTest::mouseMove(slider.windowHandle(), {199, 10});
    EXPECT_EQ(QToolTip::text(), "80");
    QTest::mouseRelease(slider.windowHandle(), Qt::LeftButton, {}, {199, 10});
}

} // namespace kanvix::test
