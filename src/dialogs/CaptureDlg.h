#pragma once

#include <QDialog>

namespace kanvix {

/// Covers the parent's screen with a frozen picture of it, from which the user cuts a rectangle.
class CaptureDlg : public QDialog
{
    Q_OBJECT

public:
    enum Part { Outside, Inside, ResizeHandle, CaptureButton };

    CaptureDlg(const QPixmap& screenPicture, QWidget* parent);

    /// 1 when the user has confirmed the selection, 0 when cancelled.
    int Exec() { return exec(); }

    /// In the dialog's coordinates, always within the screen.
    const QRect& Selection() const { return m_selection; }
    /// The selected part with all the pixels that the screen has there.
    QImage Cutout() const;

    Part PartAt(const QPoint& pos) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceButton();
    void Select(const QRect& selection);
    void Hover(Part part);
    QRect Resized(const QPoint& offset) const;
    QRect Moved(const QPoint& offset) const;

    const QPixmap m_screenPicture;
    QRect m_selection;
    QRect m_button;
    /// What the left button went down on, while it is held.
    std::optional<Part> m_pressPart;
    QPoint m_pressPoint;
    Part m_hoverPart = Outside;
};

} // namespace kanvix
