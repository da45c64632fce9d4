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
#include <QScreen>
#include <QTextBoundaryFinder>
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

// The positions between the characters of the text as it is shown, its ends among them.
QList<qsizetype> ClusterBounds(const QString& text)
{
    QList<qsizetype> bounds = {0};
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = clusters.toNextBoundary(); at > 0; at = clusters.toNextBoundary())
        bounds.append(at);
    return bounds;
}

// A label wraps only between words, and clips a longer word, as a long file name is: it may break such a word
// at any of these invisible marks, which fall between characters as they are shown.
QString Breakable(const QString& text)
{
    constexpr qsizetype kLongestWord = 40;
    constexpr QChar kBreak(0x200b);
    QString broken;
    qsizetype word = 0;
    const QList<qsizetype> bounds = ClusterBounds(text);
    for (qsizetype i = 1; i < bounds.size(); ++i) {
        const QStringView cluster = QStringView(text).sliced(bounds[i - 1], bounds[i] - bounds[i - 1]);
        word = cluster.front().isSpace() ? 0 : word + 1;
        if (word > kLongestWord) {
            broken += kBreak;
            word = 1;
        }
        broken += cluster;
    }
    return broken;
}

// The text, or as much of its beginning and its end, which names a file, as fits, with an ellipsis between
// them.
QString FittedText(const QString& text, const std::function<bool(const QString&)>& fits)
{
    if (fits(text))
        return text;
    const QList<qsizetype> bounds = ClusterBounds(text);
    const auto cut = [&](qsizetype kept) {
        return text.first(bounds[kept]) + u'\u2026' + text.sliced(bounds[bounds.size() - 1 - kept]);
    };
    // The most characters kept at each end.
    qsizetype low = 0;
    qsizetype high = (bounds.size() - 1) / 2;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(cut(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return cut(low);
}

// A box as tall as its texts would leave its buttons off the screen: it cuts the middle of what does not fit.
class MessageBox final : public QMessageBox
{
public:
    MessageBox(Icon icon, const QString& title, const QString& text, const QString& informativeText,
               StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, Breakable(text), buttons, parent), m_text(text),
          m_informativeText(informativeText)
    {
        setInformativeText(Breakable(informativeText));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        FitScreen();
    }

private:
    void FitScreen()
    {
        const QRect screen = this->screen()->availableGeometry();
        // Before the window manager has framed it, a title bar is as high as two lines.
        const int frame = frameGeometry().height() > height() ? frameGeometry().height() - height()
                                                              : 2 * fontMetrics().height();
        const int room = screen.height() - frame;
        if (height() <= room)
            return;
        QLabel* label = LabelShowing(m_text, nullptr);
        QLabel* informative = LabelShowing(m_informativeText, label);
        const auto laid = [](const QLabel* shown) {
            return shown && shown->isVisible() ? shown->height() : 0;
        };
        // A line to spare, for what the layout adds around a label.
        const int free = room - (height() - laid(label) - laid(informative)) - fontMetrics().height();
        // The text first, with at least half of the room; the informative text below it takes what is left.
        int textHeight = 0;
        if (label) {
            const QString text = Fitted(*label, m_text, free - std::min(laid(informative), free / 2));
            textHeight = HeightOf(*label, text);
            setText(Breakable(text));
        }
        if (informative)
            setInformativeText(Breakable(Fitted(*informative, m_informativeText, free - textHeight)));
        if (frameGeometry().bottom() > screen.bottom() || y() < screen.top())
            move(x(), screen.top() + std::max(0, (room - height()) / 2));
    }

    static int HeightOf(const QLabel& label, const QString& text)
    {
        constexpr int kTall = 1 << 24;
        return label.fontMetrics()
            .boundingRect(QRect(0, 0, label.width(), kTall), Qt::TextWordWrap, Breakable(text))
            .height();
    }

    static QString Fitted(const QLabel& label, const QString& text, int height)
    {
        return FittedText(text, [&](const QString& shown) { return HeightOf(label, shown) <= height; });
    }

    /// The label of the box that shows the text, other than the one given.
    QLabel* LabelShowing(const QString& text, const QLabel* other) const
    {
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label != other && !text.isEmpty() && label->text() == Breakable(text))
                return label;
        }
        return nullptr;
    }

    const QString m_text;
    const QString m_informativeText;
};

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const QString& informativeText, QMessageBox::StandardButtons buttons,
                                        const QString& title)
{
    MessageBox box(icon, title.isEmpty() ? AppTitle() : title, text, informativeText, buttons, parent);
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
