#include "app/bars/ToolBarObject.h"

#include "app/Actions.h"
#include "app/bars/CaptionedGroup.h"
#include "app/bars/QuickField.h"
#include "base/Lang.h"

#include <QScreen>

namespace kanvix {

ToolBarObject::ToolBarObject(const Actions& actions, QuickAdd* quickAdd, QWidget* parent)
    : ToolBar(parent), m_quickAdd(quickAdd)
{
    constexpr int kNarrowScreen = 1280;
    QList<QList<QAction*>> groups = {
        {actions.act_Undo, actions.act_Redo},
        {actions.act_Cut, actions.act_Copy, actions.act_Paste, actions.act_Delete, actions.act_Duplicate},
        {actions.act_SelectAll},
        {actions.act_Group, actions.act_Ungroup},
        {actions.act_Lock, actions.act_UnlockAll},
    };
    if (screen()->size().width() > kNarrowScreen)
        groups.push_back({actions.act_Dock});
    groups.push_back({actions.act_Fullscreen});

    AddSeparator(true);
    AddToolButtons(groups);
    m_zoom = AddGroup({actions.act_ZoomIn, actions.act_ZoomOut, actions.act_Actual, actions.act_Fit});
    m_order = AddGroup({actions.act_Front, actions.act_Back, actions.act_Forward, actions.act_Backward});
    addWidget(new Space(this));
    addWidget(quickAdd);
    slot_UpdateLang();
}

CaptionedGroup* ToolBarObject::AddGroup(const QList<QAction*>& actions)
{
    AddSeparator(true);
    auto* group = new CaptionedGroup(actions, this);
    addWidget(group);
    return group;
}

void ToolBarObject::slot_UpdateLang()
{
    m_zoom->SetCaption(Lang::Get(Lang::MainWindow, "Zoom"));
    m_order->SetCaption(Lang::Get(Lang::MainWindow, "Order"));
    m_quickAdd->SetCaption(Lang::Get(Lang::MainWindow, "Quick Add"));
}

} // namespace kanvix
