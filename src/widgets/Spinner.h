#pragma once

#include <QLabel>

namespace kanvix {

/// Plays an animated resource, at the size of its frames, for as long as the label is visible.
class Spinner : public QLabel
{
public:
    Spinner(const QString& resource, QWidget* parent);

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
};

} // namespace kanvix
