#pragma once

#include <QWidget>

#include <optional>

namespace kanvix {

/// The grid of 64 preset colours.
class ColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWidget(QWidget* parent);

    /// The colour last set or clicked, preset or not; white before any.
    QRgb Color() const { return m_color.value_or(qRgb(255, 255, 255)); }
    /// Marks the preset that equals the colour, alpha included, or none.
    void SetColor(QRgb color);

signals:
    void valueChanged(QRgb color);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void PaintCell(QPainter& painter, int index) const;

    std::optional<QRgb> m_color;
    std::optional<int> m_hover;
};

} // namespace kanvix
