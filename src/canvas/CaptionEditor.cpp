#include "canvas/CaptionEditor.h"

#include "base/Globals.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>

namespace kanvix {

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
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool cancel = key->key() == Qt::Key_Escape;
    const bool commit =
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Commits(key->modifiers());
    if (cancel || commit)
        emit signal_Finished(cancel);
    return cancel || commit;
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
