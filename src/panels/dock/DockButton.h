#pragma once

#include <QToolButton>

namespace kanvix {

/// A rounded text button in the colours of the theme.
class DockButton : public QToolButton
{
public:
    explicit DockButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGradientStops Face() const;
};

} // namespace kanvix
