#include "widgets/ProgressWindow.h"

#include "base/Identity.h"
#include "base/Lang.h"

#include <QCoreApplication>

namespace kanvix {

ProgressWindow::ProgressWindow(QWidget* parent, const QString& label)
    : QProgressDialog(label, QString(), 0, 0, parent)
{
    // Not modal: a modal QProgressDialog processes user input in setValue(), even before it is visible.
    setWindowTitle(AppTitle());
    setMinimumDuration(300);
    setAutoReset(false);
}

void ProgressWindow::Report(int done, int total)
{
    setMaximum(total);
    setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

SaveProgress::SaveProgress(QWidget* parent, int lastStep, const QString& label)
    : QProgressDialog(label.isEmpty() ? Lang::Get(Lang::MessageBox, "Save") : label,
                      Lang::Get(Lang::MessageBox, "Cancel"), 0, lastStep, parent)
{
    setWindowTitle(AppTitle());
    setWindowModality(Qt::WindowModal);
}

} // namespace kanvix
