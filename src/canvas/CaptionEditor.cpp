#include "canvas/CaptionEditor.h"

#include "base/Globals.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcut>

namespace kanvix {
namespace {

// The keys of the Edit menu's Undo and Redo. In the editor they undo and redo its typing, and the other keys
// that Qt gives the two on some systems do nothing, as they do in the window.
constexpr QKeyCombination kUndoKeys[] = {Qt::CTRL | Qt::Key_Z};
constexpr QKeyCombination kRedoKeys[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};

enum class History { None, Undo, Redo, Other };

QKeyCombination Pressed(const QKeyEvent& key)
{
    return QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
}

History HistoryOf(const QKeyEvent& key)
{
    if (std::ranges::find(kUndoKeys, Pressed(key)) != std::end(kUndoKeys))
        return History::Undo;
    if (std::ranges::find(kRedoKeys, Pressed(key)) != std::end(kRedoKeys))
        return History::Redo;
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ? History::Other
                                                                              : History::None;
}

// Whether the key starts one of the shortcuts. Qt takes a key that is typed with Shift, as Ctrl++ is, for the
// key without.
bool Starts(const QList<QKeySequence>& shortcuts, const QKeyEvent& key)
{
    const QKeyCombination pressed = Pressed(key);
    const QKeyCombination unshifted(pressed.keyboardModifiers() & ~Qt::ShiftModifier, pressed.key());
    return std::ranges::any_of(shortcuts, [&](const QKeySequence& shortcut) {
        return !shortcut.isEmpty() && (shortcut[0] == pressed || shortcut[0] == unshifted);
    });
}

} // namespace

CaptionEditor::CaptionEditor(QWidget* parent) : QWidget(parent)
{
    // A release that reached the canvas would commit.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
}

void CaptionEditor::SetEdit(QWidget* edit)
{
    constexpr int kFrame = 2;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
    layout->addWidget(edit);
    edit->setContextMenuPolicy(Qt::NoContextMenu); // Leaves it to contextMenuEvent().
    edit->installEventFilter(this);
    setFocusProxy(edit);
}

bool CaptionEditor::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const bool overrides = event->type() == QEvent::ShortcutOverride;
    if (!overrides && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const History history = HistoryOf(*key);
    // Accepted, the shortcut's key comes to the text as a press.
    if (overrides) {
        const bool taken = history != History::None || IsWindowShortcut(*key);
        event->setAccepted(taken);
        return taken;
    }
    if (history == History::Undo)
        Undo();
    else if (history == History::Redo)
        Redo();
    if (history != History::None)
        return true;
    const bool cancel = key->key() == Qt::Key_Escape;
    const bool commit =
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Commits(key->modifiers());
    if (cancel || commit)
        emit signal_Finished(cancel);
    return cancel || commit;
}

bool CaptionEditor::IsWindowShortcut(const QKeyEvent& key) const
{
    const QWidget* shell = window();
    return std::ranges::any_of(shell->findChildren<QAction*>(),
                               [&](const QAction* action) { return Starts(action->shortcuts(), key); })
           || std::ranges::any_of(shell->findChildren<QShortcut*>(),
                                  [&](const QShortcut* shortcut) { return Starts(shortcut->keys(), key); });
}

void CaptionEditor::contextMenuEvent(QContextMenuEvent* event)
{
    const QScopedValueRollback open(m_menuOpen, true);
    const std::unique_ptr<QMenu> menu(CreateMenu());
    menu->exec(event->globalPos());
}

void CaptionEditor::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), g_SelectionColor);
}

} // namespace kanvix
