#pragma once

#include <QSlider>

namespace kanvix {

/// A horizontal slider that shows its value beside the pointer while it is dragged.
class Slider : public QSlider
{
public:
    explicit Slider(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent) {}

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace kanvix
