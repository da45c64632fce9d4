#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A phone's frame, as large as fits the element, around a screen in one of six styles.
class IPhone final : public Element<IPhone, Object>
{
public:
    /// The values of screenStyle. Any other is drawn as Plain.
    enum ScreenStyle { Plain, WithTopBar, WithBothBars, WithDarkBottomBar, Dark, Transparent };

    IPhone();

    void AutoSize() override;

    /// Turns the frame a quarter turn counter-clockwise.
    bool landscape = false;
    /// Shows the status bar.
    bool showTitle = true;
    qint8 screenStyle = Plain;
    /// The heights of the bars, in pixels of the frame's picture.
    qint8 topBar = 48;
    qint8 bottomBar = 48;
    /// Which of the two frames: 0 or 1.
    qint8 generation = 0;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void DrawScreen(QPainter& painter, const QRectF& screen) const;
};

} // namespace kanvix
