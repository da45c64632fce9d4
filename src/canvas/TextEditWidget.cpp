#include "canvas/TextEditWidget.h"

#include <QMenu>
#include <QTextEdit>

namespace kanvix {

TextEditWidget::TextEditWidget(const QFont& font, const QString& text, QWidget* parent)
    : CaptionEditor(parent), m_edit(new QTextEdit(this))
{
    m_edit->setAcceptRichText(false);
    m_edit->setFrameStyle(QFrame::NoFrame);
    m_edit->setFont(font);
    m_edit->setPlainText(text);
    SetEdit(m_edit);
}

QString TextEditWidget::Text() const
{
    return m_edit->toPlainText();
}

void TextEditWidget::FocusAndSelectAll()
{
    setFocus();
    m_edit->selectAll();
}

QMenu* TextEditWidget::CreateMenu()
{
    QMenu* menu = m_edit->createStandardContextMenu();
    menu->addSeparator();
    menu->addAction("Insert \"lorem\"", this, &TextEditWidget::slot_Insertlorem);
    return menu;
}

void TextEditWidget::slot_Insertlorem()
{
    m_edit->insertPlainText(
        "lorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor incididunt ut "
        "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris "
        "nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit "
        "esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt "
        "in culpa qui officia deserunt mollit anim id est laborum.");
}

} // namespace kanvix
