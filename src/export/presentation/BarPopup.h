#pragma once

#include <QWidget>

namespace kanvix {

class ToolButton;

/// A column of buttons in a balloon that points down at the presentation bar. It hides when it loses the
/// focus.
class BarPopup : public QWidget
{
protected:
    BarPopup(int height, QWidget* parent);

    ToolButton* AddButton(const QIcon& icon, int iconSide);

    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// A button of the presentation bar or of its pop-ups. It leaves the focus where it is.
ToolButton* MakeBarButton(QWidget* parent, const QIcon& icon, const QSize& iconSize, int width = 32);

} // namespace kanvix
