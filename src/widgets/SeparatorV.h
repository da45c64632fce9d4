#pragma once

#include <QWidget>

namespace kanvix {

/// An engraved line between tool buttons. The wide one is double and dotted.
class SeparatorV : public QWidget
{
public:
    SeparatorV(QWidget* parent, bool wide);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const bool m_wide;
};

} // namespace kanvix
