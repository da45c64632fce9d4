#include "widgets/Prompts.h"

#include "base/Identity.h"
#include "base/Lang.h"
#include "model/Caption.h"
#include "model/MainDoc.h"
#include "widgets/WaitCursor.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QToolTip>

namespace kanvix {
namespace {

constexpr std::pair<QMessageBox::StandardButton, LangText> kButtonTexts[] = {
    {QMessageBox::Ok, {Lang::MessageBox, "OK"}},     {QMessageBox::Cancel, {Lang::MessageBox, "Cancel"}},
    {QMessageBox::Save, {Lang::MessageBox, "Save"}}, {QMessageBox::Discard, {Lang::MessageBox, "Discard"}},
    {QMessageBox::Yes, {Lang::MessageBox, "Yes"}},   {QMessageBox::No, {Lang::MessageBox, "No"}},
};

// A short message makes a box so narrow that the window manager cuts its title. The title bar's
// font is not ours to know: the bold dialog font stands for it, with room for its buttons.
void KeepTitleVisible(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A label wraps only between words, and clips a longer word, as a long file name is: it may break such a word
// at any of these invisible marks.
QString Breakable(const QString& text)
{
    constexpr qsizetype kLongestWord = 40;
    constexpr QChar kBreak(0x200b);
    QString broken;
    qsizetype word = 0;
    for (const QChar c : text) {
        word = c.isSpace() ? 0 : word + 1;
        if (word > kLongestWord && !c.isLowSurrogate()) {
            broken += kBreak;
            word = 1;
        }
        broken += c;
    }
    return broken;
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const QString& informativeText, QMessageBox::StandardButtons buttons,
                                        const QString& title)
{
    QMessageBox box(icon, title.isEmpty() ? AppTitle() : title, Breakable(text), buttons, parent);
    box.setInformativeText(Breakable(informativeText));
    // setTextFormat() does not reach the informative text.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    for (const auto& [role, buttonText] : kButtonTexts) {
        if (QAbstractButton* button = box.button(role))
            button->setText(buttonText.Translated());
    }
    KeepTitleVisible(box);
    const WaitCursor arrow(Qt::ArrowCursor); // The caller may be showing the hourglass.
    return QMessageBox::StandardButton(box.exec());
}

QString FirstFew(const QStringList& paragraphs)
{
    constexpr qsizetype kMostShown = 5;
    return paragraphs.mid(0, kMostShown).join("\n\n") + (paragraphs.size() > kMostShown ? "\n\n..." : "");
}

bool Confirm(QWidget* parent, const QString& text, const QString& informativeText)
{
    return ShowMessage(parent, QMessageBox::Question, text, informativeText,
                       QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void ShowFileError(QWidget* parent, const QString& detail)
{
    ShowMessage(parent, QMessageBox::Warning, Lang::Get(Lang::MessageBox, "File I/O error."), detail);
}

void ShowFileErrors(QWidget* parent, const QStringList& details)
{
    if (!details.isEmpty())
        ShowFileError(parent, FirstFew(details));
}

bool Succeeded(QWidget* parent, const Status& status)
{
    if (!status)
        ShowFileError(parent, status.Error());
    return bool(status);
}

bool MaybeSave(QWidget* parent, const MainDoc& doc, const std::function<bool()>& save)
{
    if (!doc.IsModified())
        return false;
    const auto answer = ShowMessage(parent, QMessageBox::Question,
                                    Lang::Get(Lang::MessageBox, "The document has been modified."),
                                    Lang::Get(Lang::MessageBox, "Do you want to save your changes?"),
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    return answer == QMessageBox::Save ? !save() : answer != QMessageBox::Discard;
}

bool AskClosePage(QWidget* parent)
{
    return Confirm(parent, Lang::Get(Lang::MessageBox, "Do you want to close current page?"),
                   Lang::Get(Lang::MessageBox, "Select(File - Restore Closed Pages...) can restore pages."));
}

std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    // The field holds the head of a long text, and a text that the user leaves as it was stays whole.
    const QString head = TextHead(text).toString();
    dialog.setTextValue(head);
    dialog.setOkButtonText(Lang::Get(Lang::MessageBox, "OK"));
    dialog.setCancelButtonText(Lang::Get(Lang::MessageBox, "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue() == head ? text : dialog.textValue();
}

std::optional<QString> AskNewTitle(QWidget* parent, const QString& title)
{
    const std::optional<QString> answer =
        AskText(parent, Lang::Get(Lang::MessageBox, "Rename"),
                Lang::Get(Lang::MessageBox, "Please input new title:"), title);
    return answer == QString() ? std::nullopt : answer;
}

QString PlainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A text of a file may be long: each line is elided, and the lines end where they would leave the screen.
    constexpr qsizetype kMostLines = 40;
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines = FirstLines(text, kMostLines + 1, kLongText + 1);
    for (QString& line : lines)
        line = ElidedLine(metrics, line);
    if (lines.size() > kMostLines)
        lines.last() = QString(u'\u2026');
    return "<p style='white-space:pre'>" + lines.join('\n').toHtmlEscaped() + "</p>";
}

} // namespace kanvix
