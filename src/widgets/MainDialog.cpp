#include "widgets/MainDialog.h"

#include <QPushButton>

namespace kanvix {

QDialogButtonBox* MainDialog::MakeButtonBox(const QString& okText, const QString& cancelText)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box->button(QDialogButtonBox::Ok)->setText(okText);
    box->button(QDialogButtonBox::Cancel)->setText(cancelText);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

} // namespace kanvix
