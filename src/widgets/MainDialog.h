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
    /// Fixes the dialog to the size of its content. Where the screen cannot hold that, the content scrolls
    /// in a dialog as large as the screen allows.
    void SetFixedContent(QWidget* content);
};

} // namespace kanvix
