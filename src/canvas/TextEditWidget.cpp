#include "canvas/TextEditWidget.h"

#include "model/Caption.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace kanvix {
namespace {

// The plain editor lays out each paragraph of its own whole, and takes long to set up very many. So a
// longer line is shown in pieces of about this length, each but the last ending in a word joiner, which the
// text read back drops with the break after it; and short lines are kept together up to that length, as
// lines of one paragraph.
constexpr qsizetype kShownPiece = 10'000;
constexpr QChar kJoiner(0x2060);

QString InPieces(QStringView text)
{
    QString pieces;
    pieces.reserve(text.size() + 2 * (text.size() / kShownPiece) + 1);
    qsizetype paragraph = 0; // Where the paragraph that is being filled begins in pieces.
    for (qsizetype start = 0; start < text.size();) {
        // Looks for the line's end no further than a piece, so that a long line is read once.
        const qsizetype lineEnd =
            text.sliced(start, std::min(kShownPiece + 1, text.size() - start)).indexOf(u'\n');
        qsizetype end = lineEnd < 0 ? std::min(start + kShownPiece + 1, text.size()) : start + lineEnd + 1;
        if (end - start > kShownPiece) {
            // A piece ends after a blank where there is one near the end, and never parts a surrogate pair.
            const qsizetype blank = text.sliced(start, kShownPiece).lastIndexOf(u' ');
            end = start + (blank > kShownPiece / 2 ? blank + 1 : kShownPiece);
            if (text[end - 1].isHighSurrogate())
                ++end;
            pieces += text.sliced(start, end - start);
            pieces += kJoiner;
            pieces += u'\n';
            paragraph = pieces.size();
        } else {
            pieces += text.sliced(start, end - start);
            if (pieces.endsWith(u'\n')) {
                if (pieces.size() - paragraph < kShownPiece)
                    pieces.back() = QChar::LineSeparator;
                else
                    paragraph = pieces.size();
            }
        }
        start = end;
    }
    return pieces;
}

QString Joined(QStringView pieces)
{
    QString text;
    text.reserve(pieces.size());
    for (qsizetype start = 0; start <= pieces.size();) {
        qsizetype end = pieces.indexOf(u'\n', start);
        if (end < 0)
            end = pieces.size();
        const QStringView line = pieces.sliced(start, end - start);
        if (line.contains(kJoiner)) {
            text += line.toString().remove(kJoiner);
        } else {
            text += line;
            if (end < pieces.size())
                text += u'\n';
        }
        start = end + 1;
    }
    return text;
}

// The document's text with its breaks as line ends, and everything else as it is, non-breaking spaces too.
QString PlainText(const QTextDocument& document)
{
    QString text = document.toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

template <class Edit>
Edit* Prepared(Edit* edit, const QFont& font, const QString& text)
{
    edit->setFrameStyle(QFrame::NoFrame);
    edit->setFont(font);
    edit->setPlainText(text);
    return edit;
}

} // namespace

TextEditWidget::TextEditWidget(const QFont& font, const QString& text, QWidget* parent, bool singleLine)
    : CaptionEditor(parent), m_singleLine(singleLine)
{
    // A long caption goes to the plain editor, which lays out only the lines that show.
    if (text.size() > kLongText) {
        m_plain = new QPlainTextEdit(this);
        m_inPieces = !text.contains(kJoiner);
        SetEdit(Prepared(m_plain, font, m_inPieces ? InPieces(text) : text));
    } else {
        m_rich = new QTextEdit(this);
        m_rich->setAcceptRichText(false);
        SetEdit(Prepared(m_rich, font, text));
    }
}

bool TextEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (CaptionEditor::eventFilter(watched, event))
        return true;
    if (!m_inPieces || event->type() != QEvent::KeyPress || m_plain->textCursor().hasSelection())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QTextDocument& document = *m_plain->document();
    QTextCursor beyond = m_plain->textCursor();
    if (key == Qt::Key_Backspace && document.characterAt(beyond.position() - 1) == kJoiner) {
        beyond.movePosition(QTextCursor::Left);
        beyond.deletePreviousChar();
        return true;
    }
    if (key == Qt::Key_Delete && document.characterAt(beyond.position()) == kJoiner) {
        beyond.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor,
                            2); // The joiner and the break.
        beyond.deleteChar();
        return true;
    }
    return false;
}

QString TextEditWidget::Text() const
{
    const QString text = Visit([](auto* edit) { return PlainText(*edit->document()); });
    return m_inPieces ? Joined(text) : text;
}

void TextEditWidget::FocusAndSelectAll()
{
    setFocus();
    Visit([](auto* edit) { edit->selectAll(); });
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
