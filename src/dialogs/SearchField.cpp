#include "dialogs/SearchField.h"

#include "base/picture/Picture.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kanvix {

QLineEdit* AddSearchField(QBoxLayout& row)
{
    auto* lens = new QLabel;
    lens->setPixmap(Picture(":/Res/Search").Pixmap(lens->devicePixelRatio()));
    auto* field = new QLineEdit;
    field->setPlaceholderText("Search");
    field->setFixedWidth(200);

    row.addStretch();
    row.addWidget(lens);
    row.addWidget(field);
    return field;
}

} // namespace kanvix
