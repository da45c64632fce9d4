#pragma once

#include "widgets/MainDialog.h"

namespace kanvix {

/// Says that a long operation is under way. Its owner shows it, keeps the events flowing and destroys it.
class ProcessDlg : public MainDialog
{
public:
    explicit ProcessDlg(QWidget* parent);
};

} // namespace kanvix
