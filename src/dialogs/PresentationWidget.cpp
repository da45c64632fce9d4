#include "dialogs/PresentationWidget.h"

#include "base/Globals.h"
#include "base/Lang.h"
#include "widgets/OptionSeparator.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace kanvix {
namespace {

constexpr int kWheelOff = 2;

} // namespace

PresentationWidget::PresentationWidget(QWidget* parent)
    : OptionPage(parent), m_wheelLabel(new QLabel(this)), m_wheel(new QComboBox(this)),
      m_handCursor(new QCheckBox(this))
{
    m_wheel->addItem("None", kWheelOff);
    m_wheel->addItem("PageUp / PageDown", int(WheelAction::TurnPage));
    m_wheel->addItem("ZoomIn / ZoomOut", int(WheelAction::Zoom));
    m_wheel->setCurrentIndex(m_wheel->findData(int(g_PresentationWheelScrollZoom)));
    m_handCursor->setChecked(g_PresentationHandCursor);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->addWidget(m_wheelLabel);
    rows->addWidget(m_wheel);
    rows->addWidget(new OptionSeparator(this));
    rows->addWidget(m_handCursor);
    rows->addStretch(1);
}

QString PresentationWidget::Title() const
{
    return Lang::Get(Lang::Option, "Presentation");
}

void PresentationWidget::UpdateLang()
{
    m_wheelLabel->setText(Lang::Get(Lang::Option, "Wheel Scroll In Presentation Mode:"));
    m_handCursor->setText(Lang::Get(Lang::Option, "Use HandCursor In Presentation Mode"));
}

void PresentationWidget::Apply()
{
    g_PresentationWheelScrollZoom = WheelAction(m_wheel->currentData().toInt());
    g_PresentationHandCursor = m_handCursor->isChecked();
}

void PresentationWidget::ApplyDefaults()
{
    g_PresentationWheelScrollZoom = WheelAction::Zoom;
    g_PresentationHandCursor = true;
}

} // namespace kanvix
