#include "widgets/ProgressWindow.h"

#include "base/Identity.h"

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

} // namespace kanvix
