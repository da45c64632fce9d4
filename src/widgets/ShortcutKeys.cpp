#include "widgets/ShortcutKeys.h"

#include <QKeyEvent>

#include <algorithm>

namespace kanvix {
namespace {

constexpr QKeyCombination kUndoKeys[] = {Qt::CTRL | Qt::Key_Z};
constexpr QKeyCombination kRedoKeys[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};

} // namespace

QKeyCombination Pressed(const QKeyEvent& key)
{
    return QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
}

bool Starts(const QList<QKeySequence>& shortcuts, const QKeyEvent& key)
{
    const QKeyCombination pressed = Pressed(key);
    const QKeyCombination unshifted(pressed.keyboardModifiers() & ~Qt::ShiftModifier, pressed.key());
    return std::ranges::any_of(shortcuts, [&](const QKeySequence& shortcut) {
        return !shortcut.isEmpty() && (shortcut[0] == pressed || shortcut[0] == unshifted);
    });
}

History HistoryOf(const QKeyEvent& key)
{
    const QKeyCombination pressed = Pressed(key);
    if (std::ranges::find(kUndoKeys, pressed) != std::end(kUndoKeys))
        return History::Undo;
    if (std::ranges::find(kRedoKeys, pressed) != std::end(kRedoKeys))
        return History::Redo;
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ? History::Other
                                                                              : History::None;
}

bool GoesToWindow(const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier) || HistoryOf(key) != History::None)
        return false;
    constexpr QKeySequence::StandardKey kTextsOwn[] = {QKeySequence::SelectAll, QKeySequence::Copy,
                                                       QKeySequence::Cut, QKeySequence::Paste};
    return std::ranges::none_of(kTextsOwn, [&](QKeySequence::StandardKey own) { return key.matches(own); });
}

} // namespace kanvix
