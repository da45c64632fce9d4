#pragma once

#include <QKeySequence>

class QKeyEvent;

namespace kanvix {

/// The key with its modifiers, whether or not it is on the keypad.
QKeyCombination Pressed(const QKeyEvent& key);
/// Whether the key starts one of the shortcuts. Qt takes a key that is typed with Shift, as Ctrl++ is, for
/// the key without.
bool Starts(const QList<QKeySequence>& shortcuts, const QKeyEvent& key);

enum class History { None, Undo, Redo, Other };

/// Which step through a history the key asks for. The keys of the Edit menu's Undo and Redo undo and redo
/// the text of a field or an editor that has the keyboard; the other keys that Qt gives the two on some
/// systems are Other, and do nothing there, as they do in the window.
History HistoryOf(const QKeyEvent& key);

/// Whether a key with Ctrl acts as it does on the page even where a field or an editor of text has the keys:
/// every one but the text's own Select All, Copy, Cut, Paste and the keys of HistoryOf(). Qt's line edit
/// would take some of them for itself, as Ctrl+E on X11.
bool GoesToWindow(const QKeyEvent& key);

} // namespace kanvix
