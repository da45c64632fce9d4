#include "widgets/PopupPlacement.h"

#include "support/Support.h"

#include <QScreen>
#include <QWidget>

namespace kanvix {

namespace {

struct Popup : QWidget
{
    QSize sizeHint() const override { return {200, 100}; }
};

} // namespace

TEST(PopupPlacement, KeepsThePopupOnItsScreen)
{
    QWidget button(nullptr, Qt::FramelessWindowHint);
    const QPoint corner = button.screen()->geometry().bottomRight();
    const std::pair<QPoint, QPoint> cases[] = {
        {{50, 60}, {50, 80}},
        {{-10, 60}, {0, 80}},
        {{corner.x() - 30, 60}, {corner.x() - 200, 80}},
        {{50, corner.y() - 120}, {50, corner.y() - 100}},
        {{50, corner.y() - 119}, {50, corner.y() - 219}},
    };
    for (const auto& [buttonAt, popupAt] : cases) {
        button.setGeometry({buttonAt, QSize(20, 20)});
        Popup popup;
        ShowPopup(&popup, &button);
        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(QRectF(popup.geometry()), QRectF(popupAt, popup.sizeHint()));
    }
}

} // namespace kanvix
