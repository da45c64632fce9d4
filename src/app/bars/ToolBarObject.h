#pragma once

#include "app/bars/ToolBar.h"

namespace kanvix {

struct Actions;
class CaptionedGroup;
class QuickAdd;

/// The tool bar for editing elements.
class ToolBarObject : public ToolBar
{
public:
    ToolBarObject(const Actions& actions, QuickAdd* quickAdd, QWidget* parent);

    void slot_UpdateLang();

private:
    CaptionedGroup* AddGroup(const QList<QAction*>& actions);

    CaptionedGroup* m_zoom;
    CaptionedGroup* m_order;
    QuickAdd* m_quickAdd;
};

} // namespace kanvix
