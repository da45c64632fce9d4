#pragma once

#include "app/bars/ToolBar.h"

namespace kanvix {

struct Actions;

/// The tool bar of the page browser.
class ToolBarBrowser : public ToolBar
{
public:
    ToolBarBrowser(const Actions& actions, QWidget* parent);
};

} // namespace kanvix
