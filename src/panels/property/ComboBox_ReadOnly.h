#pragma once

#include <QComboBox>

namespace kanvix {

/// A compact combo box in the look of the property panel's buttons.
class ComboBox_ReadOnly : public QComboBox
{
public:
    explicit ComboBox_ReadOnly(QWidget* parent);

    /// Leaves the box alone when it has these items already.
    void SetItems(const QStringList& items);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace kanvix
