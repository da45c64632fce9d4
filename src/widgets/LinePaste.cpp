#include "widgets/LinePaste.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace kanvix {
namespace {

// Qt's own paste is a step of its own in the field's undo. From outside, a move of the caret is what ends a
// step: this one moves it away and back, and keeps the selection.
void EndUndoStep(QLineEdit& edit)
{
    if (edit.text().isEmpty())
        return;
    const int caret = edit.cursorPosition();
    const int start = edit.selectionStart();
    const int length = edit.selectionLength();
    edit.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    if (length == 0)
        edit.setCursorPosition(caret);
    else if (caret == start)
        edit.setSelection(start + length, -length);
    else
        edit.setSelection(start, length);
}

void Insert(QLineEdit& edit, const std::optional<QString>& text)
{
    if (!text)
        return;
    EndUndoStep(edit);
    edit.insert(*text);
    EndUndoStep(edit);
}

} // namespace

bool FilterLinePaste(QLineEdit& edit, QEvent* event, const PasteCheck& check)
{
    if (edit.isReadOnly())
        return false;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        Insert(edit, check(clipboard.text()));
        return true;
    case QEvent::MouseButtonRelease:
        // The press has put the caret where the selection goes.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard.supportsSelection())
            return false;
        edit.deselect();
        Insert(edit, check(clipboard.text(QClipboard::Selection)));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drag within the field moves its own text.
        if (drop->source() == &edit || !drop->mimeData()->hasText())
            return false;
        if (const std::optional<QString> text = check(drop->mimeData()->text())) {
            edit.setCursorPosition(edit.cursorPositionAt(drop->position().toPoint()));
            Insert(edit, text);
            drop->acceptProposedAction();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

void CheckMenuPaste(QMenu& menu, QLineEdit& edit, const PasteCheck& check)
{
    // Qt 6.4 tells the entries of the menu apart only by their texts, which it translates as its own.
    for (QAction* paste : menu.actions()) {
        if (paste->text().section('\t', 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        paste->disconnect();
        QObject::connect(paste, &QAction::triggered, &edit,
                         [&edit, check] { Insert(edit, check(QGuiApplication::clipboard()->text())); });
    }
}

} // namespace kanvix
