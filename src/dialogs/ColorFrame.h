#pragma once

#include <QFrame>

class QDialog;

namespace kanvix {

class ColorWidget;

/// The pop-up under a ColorButton: the presets, the screen picker and the system's colour dialog. It stays
/// open while presets are tried, and deletes itself when it closes.
class ColorFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ColorFrame(QWidget* parent);

    void SetColor(QRgb color);

    void slot_Picker();
    void slot_MoreColor();

signals:
    /// From the colour dialog it can be translucent.
    void signals_Color(QRgb color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void FinishWith(QDialog* dialog);

    ColorWidget* m_presets;
};

} // namespace kanvix
