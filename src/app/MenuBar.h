#pragma once

#include "app/ActionTable.h"

#include <QMenuBar>

namespace kanvix {

/// Owns every menu and every action of the window. Whatever offers a command shows the action from here, so
/// that it has one caption, one check mark and one enabled state.
class MenuBar : public QMenuBar, public Actions
{
public:
    explicit MenuBar(QWidget* parent);

    /// Lets each action run its slot.
    void Connect(const Commands& commands);

    void slot_UpdateLang();
    void slot_UpdateStyle();

private:
    QAction* CreateAction(const ActionRow& row);
};

} // namespace kanvix
