#pragma once

#include "widgets/MainDialog.h"

namespace kanvix {

/// The program's emblem, name, version and notices.
class AboutDlg : public MainDialog
{
public:
    explicit AboutDlg(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void slot_ShowLicense(const QUrl& link);
};

} // namespace kanvix
