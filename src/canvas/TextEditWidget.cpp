#include "canvas/TextEditWidget.h"

#include "model/Caption.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kanvix {
namespace {

template <class Edit>
Edit* Prepared(Edit* edit, const QFont& font, const QString& text)
{
    edit->setFrameStyle(QFrame::NoFrame);
    edit->setFont(font);
    edit->SetCaption(text);
    return edit;
}

} // namespace

TextEditWidget::TextEditWidget(const QFont& font, const QString& text, QWidget* parent, bool singleLine,
                               bool longCaption)
    : CaptionEditor(parent), m_singleLine(singleLine)
{
    // A long caption goes to the plain editor, which lays out only the lines that show.
    if (longCaption || text.size() > kLongText) {
        m_plain = new CaptionTextEdit<QPlainTextEdit>(this);
        SetEdit(Prepared(m_plain, font, text));
    } else {
        m_rich = new CaptionTextEdit<QTextEdit>(this);
        m_rich->setAcceptRichText(false);
        SetEdit(Prepared(m_rich, font, text));
    }
    Visit(
        [this](auto* edit) { edit->admits = [this](const QString& pasted) { return AdmitsPaste(pasted); }; });
}

void TextEditWidget::Replace(qsizetype from, qsizetype to, const QString& text)
{
    Visit([&](auto* edit) { edit->Replace(from, to, text); });
}

qsizetype TextEditWidget::Room() const
{
    // The rich editor lays out its whole text; the plain one only what shows.
    return m_rich ? kLongText : std::numeric_limits<qsizetype>::max();
}

std::pair<qsizetype, qsizetype> TextEditWidget::Selected() const
{
    return Visit([](auto* edit) {
        const QTextCursor cursor = edit->textCursor();
        return std::pair(edit->CaptionPosition(cursor.selectionStart()),
                         edit->CaptionPosition(cursor.selectionEnd()));
    });
}

QString TextEditWidget::Text() const
{
    return Visit([](auto* edit) { return edit->Caption(); });
}

void TextEditWidget::FocusAndSelectAll()
{
    setFocus();
    Visit([](auto* edit) { edit->selectAll(); });
}

void TextEditWidget::Undo()
{
    Visit([](auto* edit) { edit->Undo(); });
}

void TextEditWidget::Redo()
{
    Visit([](auto* edit) { edit->Redo(); });
}

QMenu* TextEditWidget::CreateMenu()
{
    QMenu* menu = Visit([](auto* edit) { return edit->createStandardContextMenu(); });
    menu->addSeparator();
    menu->addAction("Insert \"lorem\"", this, &TextEditWidget::slot_Insertlorem);
    return menu;
}

void TextEditWidget::slot_Insertlorem()
{
    Visit([](auto* edit) {
        edit->insertPlainText(
            "lorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor incididunt ut "
            "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
            "laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in "
            "voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat "
            "non proident, sunt in culpa qui officia deserunt mollit anim id est laborum.");
    });
}

} // namespace kanvix
