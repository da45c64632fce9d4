#include "dialogs/SnapWidget.h"

#include "base/Lang.h"
#include "base/Preferences.h"
#include "widgets/OptionSeparator.h"
#include "widgets/Slider.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace kanvix {
namespace {

// In the order of SnapType.
constexpr LangText kTypeNames[] = {
    {Lang::Option, "None"},
    {Lang::Option, "Snap to other objects"},
    {Lang::Option, "Snap to grid"},
};

void SetSnap(SnapType type, int range)
{
    g_SnapType = type;
    g_SnapRange = float(range);
    INI::SetValue(settings::kSnapType, int(type));
    INI::SetValue(settings::kSnapValue, range);
}

} // namespace

SnapWidget::SnapWidget(QWidget* parent)
    : OptionPage(parent), m_typeLabel(new QLabel(this)), m_types(new QButtonGroup(this)),
      m_hint(new QLabel(this)), m_rangeLabel(new QLabel(this)), m_leastLabel(new QLabel(this)),
      m_mostLabel(new QLabel(this)), m_range(new Slider(this))
{
    auto* cells = new QGridLayout(this);
    cells->setContentsMargins(10, 10, 10, 10);
    cells->addWidget(m_typeLabel, 0, 0, 1, 3);
    for (int type = 0; type < std::ssize(kTypeNames); ++type) {
        auto* button = new QRadioButton(this);
        m_types->addButton(button, type);
        button->setChecked(type == int(SnapType::None) || type == int(g_SnapType));
        cells->addWidget(button, 1 + type, 1, 1, 2);
    }
    cells->addWidget(m_hint, 4, 0, 1, 3);
    cells->addWidget(new OptionSeparator(this), 5, 0, 1, 3);
    cells->addWidget(m_rangeLabel, 6, 0, 1, 3);
    cells->addWidget(m_leastLabel, 7, 0);
    cells->addWidget(m_range, 7, 1);
    cells->addWidget(m_mostLabel, 7, 2);
    cells->setRowStretch(8, 1);
    setTabOrder(m_types->buttons().last(), m_range);
    connect(m_types, &QButtonGroup::idClicked, this, &SnapWidget::slot_ClickedType);

    QFont small = m_hint->font();
    small.setPointSize(8);
    m_hint->setFont(small);
    m_hint->setAlignment(Qt::AlignCenter);

    m_range->setRange(1, 10);
    m_range->setTickPosition(QSlider::TicksBothSides);
    m_range->setTickInterval(1);
    m_range->setValue(int(std::clamp(g_SnapRange, 1.0f, 10.0f)));
}

QString SnapWidget::Title() const
{
    return Lang::Get(Lang::Option, "Snap");
}

void SnapWidget::UpdateLang()
{
    m_typeLabel->setText(Lang::Get(Lang::Option, "Snap Type:"));
    for (QAbstractButton* button : m_types->buttons())
        button->setText(kTypeNames[m_types->id(button)].Translated());
    m_rangeLabel->setText(Lang::Get(Lang::Option, "Snap Range:"));
    m_leastLabel->setText(Lang::Get(Lang::Option, "1 px"));
    m_mostLabel->setText(Lang::Get(Lang::Option, "10 px"));
    slot_ClickedType();
}

SnapType SnapWidget::Type() const
{
    return SnapType(m_types->checkedId());
}

void SnapWidget::slot_ClickedType()
{
    // Held during a drag, each pair of keys turns its kind of snapping on, or off if that is the setting.
    const auto effect = [this](SnapType type) {
        return kTypeNames[int(type == Type() ? SnapType::None : type)].Translated();
    };
    m_hint->setText(QString("<font color=gray>Shift+Alt: %1; Ctrl+Alt: %2</font>")
                        .arg(effect(SnapType::Objects), effect(SnapType::Grid)));
}

void SnapWidget::Apply()
{
    SetSnap(Type(), m_range->value());
}

void SnapWidget::ApplyDefaults()
{
    SetSnap(SnapType::None, settings::kSnapValue.fallback.toInt());
}

} // namespace kanvix
