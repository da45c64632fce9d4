#pragma once

#include <QWidget>

namespace kanvix {

/// An etched rule between two groups of controls.
class OptionSeparator : public QWidget
{
public:
    explicit OptionSeparator(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace kanvix
