#pragma once

#include "app/Actions.h"
#include "base/Lang.h"

#include <span>
#include <tuple>
#include <variant>

namespace kanvix {

class AppCommands;
class ArrangeCommands;
class EditCommands;
class FileCommands;
class LayoutCommands;
class OutputCommands;
class PageCommands;
class PresentationCommands;
class PropertySlots;
class ViewCommands;

/// The objects whose slots the actions run, one for each family of commands.
using Commands =
    std::tuple<AppCommands*, ArrangeCommands*, EditCommands*, FileCommands*, LayoutCommands*, OutputCommands*,
               PageCommands*, PresentationCommands*, PropertySlots*, ViewCommands*>;

using MenuMember = QMenu* Actions::*;
using ActionMember = QAction* Actions::*;

/// A separator, a menu or an action.
struct ActionRow
{
    enum Check { Plain, Unchecked, Checked };

    /// Where it stands. Without one, a menu is in the bar and an action in no menu.
    MenuMember menu;
    std::variant<std::monostate, MenuMember, ActionMember> entry;
    LangText text = {};
    /// An action without a slot starts disabled.
    void (*slot)(const Commands&) = nullptr;
    /// Shortcuts as portable texts, separated by "; ".
    const char* keys = nullptr;
    const char* icon = nullptr;
    Check check = Plain;
};

/// In the order in which they are shown.
std::span<const ActionRow> ActionTable();

} // namespace kanvix
