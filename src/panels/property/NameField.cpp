#include "panels/property/NameField.h"

#include "base/Lang.h"
#include "canvas/commands/PropertyCommands.h"
#include "model/Caption.h"
#include "widgets/LinePaste.h"
#include "widgets/Prompts.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace kanvix {
namespace {

using namespace Qt::StringLiterals;

constexpr LangText kTooLong = {Lang::MessageBox,
                               "A name may hold at most %1 characters: the text is not pasted."};

} // namespace

void NameField::ShowName(const Object& object)
{
    const QString name = NewDefineNameCommand::Get(object).value_or(QString());
    // A field lays out all it holds: it holds the head of a long name, which stays whole unless it is edited.
    Show(TextHead(name).toString());
    if (text().size() < name.size())
        setCursorPosition(0); // Its beginning, rather than where the head was cut.
}

bool NameField::event(QEvent* event)
{
    return FilterLinePaste(*this, event, std::bind_front(&NameField::Pasted, this))
           || QLineEdit::event(event);
}

void NameField::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    CheckMenuPaste(*menu, *this, std::bind_front(&NameField::Pasted, this));
    menu->exec(event->globalPos());
}

std::optional<QString> NameField::Pasted(const QString& pasted)
{
    // A name is one line.
    QString line = pasted;
    line.replace(u"\r\n"_s, u" "_s);
    for (const QChar lineBreak :
         {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        line.replace(lineBreak, u' ');
    if (text().size() - selectionLength() + line.size() > maxLength()) {
        ShowMessage(this, QMessageBox::Warning, kTooLong.Translated().arg(maxLength()));
        return std::nullopt;
    }
    return line;
}

bool NameField::Send(const QString& /*former*/)
{
    if (text() == KindName(KindId::ObjectGroup)) {
        clear();
        return false;
    }
    emit signal_NewDefineName(text());
    return true;
}

} // namespace kanvix
