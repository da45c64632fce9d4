#include "widgets/MainDialog.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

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

void MainDialog::SetFixedContent(QWidget* content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    const QSize wanted = content->sizeHint();
    // The window manager's title bar is not ours to measure: the style's stands for it.
    const QSize room =
        screen()->availableGeometry().size() - QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        layout->addWidget(content);
        setFixedSize(sizeHint());
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedSize((wanted + QSize(bar, bar)).boundedTo(room));
}

} // namespace kanvix
