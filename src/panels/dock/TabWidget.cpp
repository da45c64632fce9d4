#include "panels/dock/TabWidget.h"

#include "base/Theme.h"
#include "panels/dock/DockButton.h"
#include "panels/dock/PaletteCategories.h"

#include <QGridLayout>
#include <QPainter>

namespace kanvix {

TabWidget::TabWidget(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this))
{
    constexpr int kColumns = 4;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 4, 3, 4);
    grid->setSpacing(1);
    for (int id = 0; id < std::ssize(PaletteCategories()); ++id) {
        auto* button = new DockButton(this);
        button->setCheckable(true);
        button->setChecked(id == kAllCategory);
        m_group->addButton(button, id);
        const int column = id % kColumns;
        const int span = id == kCustomizeCategory ? kColumns - column : 1;
        grid->addWidget(button, id / kColumns, column, 1, span, Qt::AlignLeft);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &TabWidget::signal_LoadItem);
    slot_UpdateLang();
}

void TabWidget::slot_UpdateLang()
{
    for (QAbstractButton* button : m_group->buttons())
        button->setText(PaletteCategories()[m_group->id(button)].caption.Translated());
}

void TabWidget::paintEvent(QPaintEvent*)
{
    const UIColorSet& colors = g_UIColorSet;
    QPainter painter(this);
    painter.fillRect(rect(), colors.uiColor4);
    painter.fillRect(0, height() - 1, width(), 1, colors.uiColor3);

    QLinearGradient gleam(20, 0, width() - 20, 0);
    gleam.setStops({{0, colors.uiColor4}, {0.5, colors.uiColor2}, {1, colors.uiColor4}});
    painter.setOpacity(0.3);
    painter.fillRect(10, 0, width() - 20, 2, gleam);
}

} // namespace kanvix
