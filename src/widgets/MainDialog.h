#pragma once

#include <QDialog>

namespace kanvix {

/// The base of the program's dialogs: a title bar with a close button and nothing else.
class MainDialog : public QDialog
{
public:
    explicit MainDialog(QWidget* parent)
        : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    {
    }
};

} // namespace kanvix
