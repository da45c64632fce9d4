#pragma once

#include <QPainterPath>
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

/// Fills and outlines the bar or a pop-up in the theme's colours, on which their dark icons stand out
/// whatever the page shows.
void PaintBarGround(QWidget* widget, const QPainterPath& shape, Qt::Orientation shading);

/// A button of the presentation bar or of its pop-ups. It leaves the focus where it is.
ToolButton* MakeBarButton(QWidget* parent, const QIcon& icon, const QSize& iconSize, int width = 32);

} // namespace kanvix
