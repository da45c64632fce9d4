#pragma once

#include <QString>

#include <functional>
#include <optional>

class QEvent;
class QLineEdit;
class QMenu;

namespace kanvix {

/// What goes into a line edit for a pasted text, or nothing where the paste is refused, which the check has
/// said why.
using PasteCheck = std::function<std::optional<QString>(const QString& pasted)>;

/// Pastes as the line edit would, for the keys of Paste, a middle click where the platform has a selection
/// and a drop from elsewhere, but reads the clipboard or the drop once and inserts what the check makes of
/// it, as a step of its own in the field's undo. True where the event was such a paste, now handled.
bool FilterLinePaste(QLineEdit& edit, QEvent* event, const PasteCheck& check);

/// Gives the Paste entry of the line edit's standard context menu the same check.
void CheckMenuPaste(QMenu& menu, QLineEdit& edit, const PasteCheck& check);

} // namespace kanvix
