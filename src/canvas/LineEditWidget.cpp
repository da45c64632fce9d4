#include "canvas/LineEditWidget.h"

#include <QLineEdit>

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

QMenu* LineEditWidget::CreateMenu()
{
    return m_edit->createStandardContextMenu();
}

} // namespace kanvix
