#pragma once

#include <QDialog>
#include <QDialogButtonBox>

namespace kanvix {

/// The base of the program's dialogs: a title bar with a close button and nothing else.
class MainDialog : public QDialog
{
public:
    explicit MainDialog(QWidget* parent)
        : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    {
    }

protected:
    /// OK and Cancel with these texts, connected to accept() and reject(), for a layout to adopt.
    QDialogButtonBox* MakeButtonBox(const QString& okText, const QString& cancelText);
};

} // namespace kanvix
