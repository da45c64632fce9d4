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

    /// A button that hides its text under the icon is only as wide as the icon; the text stays its tool tip.
    void ShowText(bool shown);
    bool ShowsText() const { return m_showsText; }
    /// The widths with and without the text.
    int FullWidth() const { return QToolButton::sizeHint().width(); }
    int TextlessWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHighlight(QPainter& painter) const;
    void PaintSelectionImage(QPainter& painter) const;
    QBrush FrameBrush() const;
    void PaintLabel(QPainter& painter) const;

    const bool m_hoverHighlight;
    const bool m_imageStyle;
    bool m_showsText = true;
};

/// The size of the small buttons of the tab strip and the property panel.
void SetToolButtonSize(QToolButton* button);

} // namespace kanvix
