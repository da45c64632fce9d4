#include "dialogs/web/OpenClipArtFrame.h"

#include "base/Lang.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace kanvix {

OpenClipArtFrame::OpenClipArtFrame(int size, QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(int(QFrame::Panel) | QFrame::Plain);

    auto* spinBox = new QSpinBox;
    spinBox->setRange(16, 1024);
    spinBox->setValue(size);
    connect(spinBox, &QSpinBox::valueChanged, this, &OpenClipArtFrame::signals_OpenClipArt);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addWidget(new QLabel(Lang::Get(Lang::Image, "SVG To Lossy PNG:")));
    row->addWidget(spinBox);
    spinBox->setFocus();
}

} // namespace kanvix
