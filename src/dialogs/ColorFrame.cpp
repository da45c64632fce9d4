#include "dialogs/ColorFrame.h"

#include "base/picture/Picture.h"
#include "dialogs/ColorWidget.h"
#include "dialogs/PickerDlg.h"
#include "dialogs/ThemeGradient.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QToolButton>

#include <qdrawutil.h>

namespace kanvix {
namespace {

class ColorMoreButton : public QToolButton
{
public:
    ColorMoreButton(const QString& picture, QWidget* parent) : QToolButton(parent)
    {
        setFixedSize(24, 24);
        setIconSize({18, 18});
        setIcon(PictureIcon(picture));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawPlainRect(&painter, rect(), Qt::darkGray);
        icon().paint(&painter, rect().adjusted(3, 3, -3, -3), Qt::AlignCenter,
                     isDown() ? QIcon::Selected : QIcon::Normal);
    }
};

} // namespace

ColorFrame::ColorFrame(QWidget* parent) : QFrame(parent), m_presets(new ColorWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Panel | QFrame::Plain);

    auto* picker = new ColorMoreButton(":/Property/Picker", this);
    auto* more = new ColorMoreButton(":/Property/MoreColor", this);
    connect(picker, &QToolButton::clicked, this, &ColorFrame::slot_Picker);
    connect(more, &QToolButton::clicked, this, &ColorFrame::slot_MoreColor);
    connect(m_presets, &ColorWidget::valueChanged, this, &ColorFrame::signals_Color);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    grid->setColumnStretch(0, 1);
    grid->addWidget(picker, 0, 1);
    grid->addWidget(more, 0, 2);
    grid->addWidget(m_presets, 1, 0, 1, 3);
}

void ColorFrame::SetColor(QRgb color)
{
    m_presets->SetColor(color);
}

void ColorFrame::slot_Picker()
{
    auto* picker = new PickerDlg(this);
    connect(picker, &PickerDlg::valueChanged, this, &ColorFrame::signals_Color);
    FinishWith(picker);
}

void ColorFrame::slot_MoreColor()
{
    // A pop-up is no window that a window manager could keep the dialog above.
    auto* dialog = new QColorDialog(parentWidget()->window());
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    dialog->setCurrentColor(QColor::fromRgba(m_presets->Color()));
    connect(dialog, &QColorDialog::colorSelected, this,
            [this](const QColor& color) { emit signals_Color(color.rgba()); });
    FinishWith(dialog);
}

void ColorFrame::FinishWith(QDialog* dialog)
{
    // Showing a window closes every pop-up, but this one has to live until it has passed the colour on.
    setAttribute(Qt::WA_DeleteOnClose, false);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &QDialog::finished, this, [this] {
        close();
        deleteLater();
    });
    dialog->setModal(true);
    dialog->show();
}

void ColorFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeGradient());
    qDrawPlainRect(&painter, rect(), Qt::black);
}

} // namespace kanvix
