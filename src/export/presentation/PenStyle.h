#pragma once

#include "export/presentation/BarPopup.h"

class QButtonGroup;

namespace kanvix {

/// The choice of the presentation pen's colour and width.
class PenStyle : public BarPopup
{
    Q_OBJECT

public:
    PenStyle(const QColor& color, int width, QWidget* parent);

signals:
    void signal_Color(const QColor& color);
    void signal_Width(int width);

private:
    void AddChoice(QButtonGroup& group, int id, const QIcon& icon, bool current);
};

} // namespace kanvix
