#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

namespace kanvix {

/// Covers the screen with a frozen picture of itself, from which a click takes a colour.
class PickerDlg : public QDialog
{
    Q_OBJECT

public:
    /// For the screen that holds the parent.
    explicit PickerDlg(QWidget* parent);
    PickerDlg(const QPixmap& screenPicture, QWidget* parent);

signals:
    void valueChanged(QRgb color);

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void slot_timeout();
    QPoint Center() const { return {width() / 2, height() / 2}; }
    void UpdateIndicator();

    QImage m_screen;
    QRgb m_color = qRgb(255, 255, 255);
    /// How far the indicator has faded in, in percent.
    int m_step = 0;
    QTimer m_timer;
};

} // namespace kanvix
