#pragma once

#include <QToolButton>

namespace kanvix {

/// A tool button that paints itself in the colours of the theme.
class ToolButton : public QToolButton
{
public:
    /// With hoverHighlight it lights up under the mouse. With imageStyle it does so with the selection
    /// picture instead of a frame.
    ToolButton(QWidget* parent, bool hoverHighlight, bool imageStyle);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHighlight(QPainter& painter) const;
    void PaintSelectionImage(QPainter& painter) const;
    QBrush FrameBrush() const;
    void PaintLabel(QPainter& painter) const;

    const bool m_hoverHighlight;
    const bool m_imageStyle;
};

/// The size of the small buttons of the tab strip and the property panel.
void SetToolButtonSize(QToolButton* button);

} // namespace kanvix
