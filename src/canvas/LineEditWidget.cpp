#include "canvas/LineEditWidget.h"

#include "widgets/LinePaste.h"

#include <QLineEdit>
#include <QMenu>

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

std::optional<QString> LineEditWidget::Admitted(const QString& pasted)
{
    return AdmitsPaste(pasted) ? std::optional(pasted) : std::nullopt;
}

bool LineEditWidget::FilterPaste(QEvent* event)
{
    return FilterLinePaste(*m_edit, event, std::bind_front(&LineEditWidget::Admitted, this));
}

QMenu* LineEditWidget::CreateMenu()
{
    QMenu* menu = m_edit->createStandardContextMenu();
    CheckMenuPaste(*menu, *m_edit, std::bind_front(&LineEditWidget::Admitted, this));
    return menu;
}

} // namespace kanvix
