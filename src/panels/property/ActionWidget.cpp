#include "panels/property/ActionWidget.h"

#include "base/picture/Picture.h"
#include "widgets/ToolButton.h"

#include <QAction>
#include <QBoxLayout>

namespace kanvix {

ActionWidget::ActionWidget(QWidget* parent) : QWidget(parent)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins({});
    box->setSpacing(0);
    box->addStretch();
}

void ActionWidget::SetActions(const Actions& actions)
{
    const std::pair<QAction*, const char*> buttons[] = {
        {actions.remove, ":/Res/Delete_16"},     {actions.duplicate, ":/Res/Duplicate_16"},
        {actions.group, ":/Res/Group_16"},       {actions.ungroup, ":/Res/Ungroup_16"},
        {actions.lock, ":/Res/Lock_16"},         {actions.unlockAll, ":/Res/UnlockAll_16"},
        {actions.front, ":/Res/OrderFront"},     {actions.back, ":/Res/OrderBack"},
        {actions.forward, ":/Res/OrderForward"}, {actions.backward, ":/Res/OrderBackward"},
    };
    for (const auto& [action, icon] : buttons) {
        auto* button = new ToolButton(this, true, true);
        SetToolButtonSize(button);
        // The page's commands, as on the tool bar: they leave the keys where they are.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(PictureIcon(icon));
        const auto showTip = [button, action = action] { button->setToolTip(action->toolTip()); };
        showTip();
        connect(action, &QAction::changed, button, showTip);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        layout()->addWidget(button);
    }
}

} // namespace kanvix
