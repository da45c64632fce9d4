#pragma once

#include <QLabel>

namespace kanvix {

/// The caption in front of a row of controls.
class Label_Right : public QLabel
{
public:
    Label_Right(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
};

} // namespace kanvix
