#pragma once

#include <QToolButton>

namespace kanvix {

/// A swatch that shows a colour, and drops down a ColorFrame to change it.
class ColorButton : public QToolButton
{
    Q_OBJECT

public:
    ColorButton(const QColor& border, QWidget* parent);

    QColor Color() const { return m_color; }
    /// Emits nothing. With an invalid colour, as at first, the pop-up preselects none.
    void SetColor(const QColor& color);

signals:
    /// Each colour that the user chooses, made opaque. The swatch shows it already.
    void signal_Color(const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void slot_ColorFrame();
    void slot_Color(QRgb color);

    QColor m_border;
    QColor m_color;
};

} // namespace kanvix
