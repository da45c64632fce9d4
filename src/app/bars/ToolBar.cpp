#include "app/bars/ToolBar.h"

#include "app/bars/BarPainting.h"
#include "base/Theme.h"
#include "widgets/SeparatorV.h"
#include "widgets/ToolButton.h"

#include <QBoxLayout>
#include <QPainter>

#include <ranges>

namespace kanvix {

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    layout()->setSpacing(0);
}

QSize ToolBar::sizeHint() const
{
    return QToolBar::sizeHint() + QSize(0, 2);
}

ToolButton* ToolBar::AddToolButton(QAction* action, Qt::ToolButtonStyle style)
{
    auto* button = new ToolButton(this, true, true);
    button->setIconSize({24, 24});
    button->setToolButtonStyle(style);
    button->setDefaultAction(action);
    addWidget(button);
    return button;
}

void ToolBar::AddSeparator(bool wide)
{
    addWidget(new SeparatorV(this, wide));
}

void ToolBar::AddToolButtons(const QList<QList<QAction*>>& groups)
{
    for (const QList<QAction*>& group : groups) {
        if (&group != &groups.first())
            AddSeparator(false);
        for (QAction* action : group)
            AddToolButton(action);
    }
}

bool ToolBar::event(QEvent* event)
{
    // A new language changes the widths of the texts.
    if (event->type() == QEvent::LayoutRequest)
        FitButtons();
    return QToolBar::event(event);
}

void ToolBar::resizeEvent(QResizeEvent* event)
{
    FitButtons();
    QToolBar::resizeEvent(event);
}

void ToolBar::FitButtons()
{
    // The bar's layout puts in its menu whatever comes after the first item that its least width does not
    // fit.
    const QMargins margins = layout()->contentsMargins();
    int spare = width() - margins.left() - margins.right() + layout()->spacing();
    std::vector<ToolButton*> buttons;
    for (int i = 0; i < layout()->count(); ++i) {
        const QLayoutItem* item = layout()->itemAt(i);
        if (item->isEmpty())
            continue;
        auto* button = dynamic_cast<ToolButton*>(item->widget());
        spare -= (button ? button->FullWidth() : item->minimumSize().width()) + layout()->spacing();
        if (button && button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            buttons.push_back(button);
    }
    const auto gain = [](const ToolButton* button) { return button->FullWidth() - button->TextlessWidth(); };
    std::ranges::stable_sort(buttons, std::greater(), gain);
    for (ToolButton* button : buttons) {
        button->ShowText(spare >= 0);
        if (spare < 0)
            spare += gain(button);
    }
}

void ToolBar::paintEvent(QPaintEvent*)
{
    const UIColorSet& colors = g_UIColorSet;
    QPainter painter(this);
    painter.fillRect(rect(), VerticalGradient(0, height(), {{0, colors.uiColor1}, {1, colors.uiColor2}}));
    painter.fillRect(0, height() - 2, width(), 1, colors.uiColor3);
    painter.fillRect(0, height() - 1, width(), 1, colors.uiColor4);
}

Space::Space(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(new SeparatorV(this, true));
    row->addStretch();
}

} // namespace kanvix
