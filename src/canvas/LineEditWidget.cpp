#include "canvas/LineEditWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

namespace kanvix {

LineEditWidget::LineEditWidget(const QFont& font, const QString& text, QWidget* parent)
    : CaptionEditor(parent), m_edit(new QLineEdit(this))
{
    m_edit->setFrame(false);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setFont(font);
    // Qt's own bound would cut a longer caption silently; the caption has none.
    m_edit->setMaxLength(std::numeric_limits<int>::max());
    m_edit->setText(text);
    SetEdit(m_edit);
}

QString LineEditWidget::Text() const
{
    return m_edit->text();
}

void LineEditWidget::FocusAndSelectAll()
{
    setFocus();
    m_edit->selectAll();
}

void LineEditWidget::Undo()
{
    m_edit->undo();
}

void LineEditWidget::Redo()
{
    m_edit->redo();
}

std::pair<qsizetype, qsizetype> LineEditWidget::Selected() const
{
    if (!m_edit->hasSelectedText())
        return {m_edit->cursorPosition(), m_edit->cursorPosition()};
    return {m_edit->selectionStart(), m_edit->selectionEnd()};
}

bool LineEditWidget::FilterPaste(QEvent* event)
{
    // The line edit pastes by the keys, a middle click on X11 and a drop.
    QString pasted;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        pasted = QGuiApplication::clipboard()->text();
    else if (event->type() == QEvent::MouseButtonRelease
             && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
             && QGuiApplication::clipboard()->supportsSelection())
        pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
    else if (event->type() == QEvent::Drop)
        pasted = static_cast<QDropEvent*>(event)->mimeData()->text();
    else
        return false;
    return !AdmitsPaste(pasted);
}

QMenu* LineEditWidget::CreateMenu()
{
    QMenu* menu = m_edit->createStandardContextMenu();
    if (auto* paste = menu->findChild<QAction*>("edit-paste")) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] {
            if (AdmitsPaste(QGuiApplication::clipboard()->text()))
                m_edit->paste();
        });
    }
    return menu;
}

} // namespace kanvix
