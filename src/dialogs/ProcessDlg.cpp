#include "dialogs/ProcessDlg.h"

#include "base/Lang.h"
#include "widgets/Spinner.h"

#include <QBoxLayout>

namespace kanvix {

ProcessDlg::ProcessDlg(QWidget* parent) : MainDialog(parent)
{
    setWindowTitle(Lang::Get(Lang::Process, "Process"));

    auto* text = new QLabel(Lang::Get(Lang::Process, "Process..."));
    text->setAlignment(Qt::AlignCenter);
    text->setFixedSize(120, 32);

    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(new Spinner(":/Res/Processing", this));
    box->addWidget(text);
    setFixedSize(sizeHint());
}

} // namespace kanvix
