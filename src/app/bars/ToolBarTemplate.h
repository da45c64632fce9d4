#pragma once

#include "app/bars/ToolBar.h"

namespace kanvix {

struct Actions;
class Navigation;
class QuickSearch;
class TemplateView;

/// The tool bar of the template browser: source, file commands, paging and search.
class ToolBarTemplate : public ToolBar
{
public:
    ToolBarTemplate(const Actions& actions, TemplateView& panel, QWidget* parent);

    void slot_UpdateLang();

private:
    void ConnectTemplatePanel(TemplateView& panel);

    const Actions& m_actions;
    Navigation* const m_navigation;
    QuickSearch* const m_searchBox;
};

} // namespace kanvix
