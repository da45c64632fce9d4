#include "canvas/CaptionTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace kanvix {
namespace {

// The plain editor lays out each block of its own whole, and takes long to set up very many. So a longer line
// is shown in pieces of about this length, each in a block of its own joined to the one before; and short
// lines are kept together up to that length, as lines of one block.
constexpr qsizetype kShownPiece = 10'000;

// A join is marked twice, in the formats of the blocks on either side, which undo restores with the blocks.
// When Qt merges blocks it keeps the format of the first, or of the last where the edit began at the first's
// start, so one mark of the merged block may be stale; those of the blocks beside it are not.
constexpr int kJoinsPrevious = QTextFormat::UserProperty + 1;
constexpr int kJoinsNext = QTextFormat::UserProperty + 2;

QTextBlockFormat Joins(bool previous, bool next)
{
    QTextBlockFormat format;
    format.setProperty(kJoinsPrevious, previous);
    format.setProperty(kJoinsNext, next);
    return format;
}

bool JoinsNext(const QTextBlock& block)
{
    return block.isValid() && block.next().isValid() && block.blockFormat().boolProperty(kJoinsNext);
}

bool IsJoined(const QTextBlock& block)
{
    return block.isValid() && block.previous().isValid() && block.blockFormat().boolProperty(kJoinsPrevious);
}

// Breaks the block at the cursor, with a join or a line end.
void InsertBreak(QTextCursor& cursor, bool join)
{
    const bool next = JoinsNext(cursor.block());
    cursor.setBlockFormat(Joins(IsJoined(cursor.block()), join));
    cursor.insertBlock(Joins(join, next));
}

int EndOf(const QTextBlock& block)
{
    return block.position() + block.length() - 1;
}

// The other end of the joins at the position, in that direction; the position itself where there is none.
int AcrossJoins(const QTextDocument& document, int position, int toward)
{
    for (QTextBlock block = document.findBlock(position);;) {
        if (toward > 0 && position == EndOf(block) && IsJoined(block.next())) {
            block = block.next();
            position = block.position();
        } else if (toward < 0 && position == block.position() && IsJoined(block)) {
            block = block.previous();
            position = EndOf(block);
        } else {
            return position;
        }
    }
}

// Puts the caret on the far side of the joins it stands at, so that the key acts on what lies beyond.
void CrossJoins(QTextCursor& cursor, int toward)
{
    const int position = AcrossJoins(*cursor.document(), cursor.position(), toward);
    if (position != cursor.position())
        cursor.setPosition(position,
                           cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Whether the position is at a join that parts a word, where a move by words must not stop.
bool PartsAWord(const QTextDocument& document, int position)
{
    const int before = AcrossJoins(document, position, -1);
    const int after = AcrossJoins(document, position, 1);
    return before != after && IsWordCharacter(document.characterAt(before - 1))
           && IsWordCharacter(document.characterAt(after));
}

// Moves by words as Qt does, on past the joins that part a word.
void MoveByWord(QTextCursor& cursor, QTextCursor::MoveOperation move, QTextCursor::MoveMode mode)
{
    const int toward = move == QTextCursor::NextWord || move == QTextCursor::EndOfWord ? 1 : -1;
    do {
        cursor.setPosition(AcrossJoins(*cursor.document(), cursor.position(), toward), mode);
    } while (cursor.movePosition(move, mode) && PartsAWord(*cursor.document(), cursor.position()));
}

// Qt's editors break a block at each of these, where a caption knows only '\n'.
bool IsOtherBreak(QChar c)
{
    return c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// Inserts the text at the cursor as the plain editor shows it.
void InsertInPieces(QTextCursor& cursor, QStringView text)
{
    if (std::ranges::any_of(text, IsOtherBreak)) {
        QString lines = text.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::ranges::replace_if(lines, IsOtherBreak, u'\n');
        InsertInPieces(cursor, lines);
        return;
    }
    QString block; // What goes into the present block, its lines parted by line separators.
    qsizetype held = cursor.positionInBlock(); // What the block holds before it.
    const auto endBlock = [&](bool join) {
        cursor.insertText(block);
        InsertBreak(cursor, join);
        block.clear();
        held = 0;
    };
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
            block += text.sliced(start, end - start);
            // The pair may have been the end of the text.
            if (end < text.size())
                endBlock(true);
        } else if (text[end - 1] == u'\n') {
            block += text.sliced(start, end - start - 1);
            if (held + block.size() < kShownPiece)
                block += QChar::LineSeparator;
            else
                endBlock(false);
        } else {
            block += text.sliced(start, end - start);
        }
        start = end;
    }
    cursor.insertText(block);
}

// The caption between two positions of the document: joins dropped, breaks as line ends, all else as it is.
QString CaptionBetween(const QTextDocument& document, int from, int to)
{
    QString text;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !IsJoined(block))
            text += u'\n';
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, EndOf(block)) - block.position();
        if (end > start)
            text += QStringView(block.text()).sliced(start, end - start);
    }
    for (QChar& c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
    }
    return text;
}

// Which way a key acts from the caret: 1 onwards, -1 back, 0 neither or not across a join.
int Toward(const QKeyEvent& event)
{
    using Key = QKeySequence::StandardKey;
    for (const Key key : {Key::MoveToNextChar, Key::SelectNextChar, Key::Delete}) {
        if (event.matches(key))
            return 1;
    }
    for (const Key key : {Key::MoveToPreviousChar, Key::SelectPreviousChar}) {
        if (event.matches(key))
            return -1;
    }
    // Qt's editors take Backspace with Shift as Backspace.
    return event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier) ? -1 : 0;
}

struct WordKey
{
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation move;
    QTextCursor::MoveMode mode;
    bool deletes;
};

constexpr WordKey kWordKeys[] = {
    {QKeySequence::MoveToNextWord, QTextCursor::NextWord, QTextCursor::MoveAnchor, false},
    {QKeySequence::MoveToPreviousWord, QTextCursor::PreviousWord, QTextCursor::MoveAnchor, false},
    {QKeySequence::SelectNextWord, QTextCursor::NextWord, QTextCursor::KeepAnchor, false},
    {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord, QTextCursor::KeepAnchor, false},
    {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord, QTextCursor::KeepAnchor, true},
    {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord, QTextCursor::KeepAnchor, true},
};

} // namespace

template <class Edit>
CaptionTextEdit<Edit>::CaptionTextEdit(QWidget* parent) : Edit(parent)
{
    const auto changed = [this](int from, int removed, int added) {
        if (m_changedFrom > m_changedTo) {
            // For the edits that pass neither keyPressEvent() nor insertFromMimeData(), those of the menu.
            QMetaObject::invokeMethod(
                this, [this] { MendJoins(); }, Qt::QueuedConnection);
            m_changedFrom = m_changedTo = from;
        }
        // The range so far, where it lies now.
        const auto now = [&](int at) {
            return at < from ? at : at < from + removed ? from : at + added - removed;
        };
        m_changedFrom = std::min(now(m_changedFrom), from);
        m_changedTo = std::max(now(m_changedTo), from + added);
    };
    QObject::connect(this->document(), &QTextDocument::contentsChange, this, changed);
}

template <class Edit>
QString CaptionTextEdit<Edit>::Caption() const
{
    return CaptionBetween(*this->document(), 0, this->document()->characterCount() - 1);
}

template <class Edit>
void CaptionTextEdit<Edit>::SetCaption(QStringView caption)
{
    if constexpr (!std::is_same_v<Edit, QPlainTextEdit>) {
        // The rich editor gets only short captions, which it lays out whole.
        this->setPlainText(caption.toString());
    } else {
        QTextDocument& document = *this->document();
        document.clear();
        document.setUndoRedoEnabled(false);
        // The caret is put at the start before the caption comes after it, for showing it there would lay out
        // the first block at the width the editor has before it is shown.
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral(" "));
        this->setTextCursor(QTextCursor(&document));
        // The layout then sees one change, and lays out only what shows.
        cursor.beginEditBlock();
        InsertInPieces(cursor, caption);
        cursor.setPosition(0);
        cursor.deleteChar();
        cursor.endEditBlock();
        m_changedFrom = 0;
        m_changedTo = -1;
        document.setUndoRedoEnabled(true);
    }
}

template <class Edit>
void CaptionTextEdit<Edit>::Undo()
{
    StepHistory(&Edit::undo);
}

template <class Edit>
void CaptionTextEdit<Edit>::Redo()
{
    StepHistory(&Edit::redo);
}

template <class Edit>
void CaptionTextEdit<Edit>::StepHistory(void (Edit::*step)())
{
    MendJoins();
    (this->*step)();
    // Each step was mended as it was made, so what it brings back needs no mending.
    m_changedFrom = 0;
    m_changedTo = -1;
}

template <class Edit>
qsizetype CaptionTextEdit<Edit>::CaptionPosition(int position) const
{
    qsizetype joins = 0;
    for (QTextBlock block = this->document()->firstBlock(); block.isValid() && block.position() <= position;
         block = block.next())
        joins += IsJoined(block);
    return position - joins;
}

template <class Edit>
void CaptionTextEdit<Edit>::Replace(qsizetype from, qsizetype to, QStringView text)
{
    // A join takes a position of the document and none of the caption.
    const auto documentPosition = [this](qsizetype at) {
        int joins = 0;
        for (QTextBlock block = this->document()->firstBlock(); block.isValid(); block = block.next()) {
            joins += IsJoined(block);
            if (at + joins <= EndOf(block))
                return int(at + joins);
        }
        return this->document()->characterCount() - 1;
    };
    MendJoins();
    QTextCursor cursor(this->document());
    cursor.setPosition(documentPosition(from));
    cursor.setPosition(documentPosition(to), QTextCursor::KeepAnchor);
    ReplaceSelection(cursor, [&] { InsertInPieces(cursor, text); });
}

template <class Edit>
QMimeData* CaptionTextEdit<Edit>::createMimeDataFromSelection() const
{
    const QTextCursor cursor = this->textCursor();
    auto* data = new QMimeData;
    data->setText(CaptionBetween(*this->document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

template <class Edit>
void CaptionTextEdit<Edit>::insertFromMimeData(const QMimeData* source)
{
    // A caption takes nothing but text. Qt's own insertion fails on data that has no format at all, as an X
    // clipboard without an owner offers.
    if (!source->hasText())
        return;
    const QString text = source->text();
    MendJoins(); // A drop has taken the text away from where it was dragged.
    if (admits && !admits(text))
        return;
    QTextCursor cursor = this->textCursor();
    ReplaceSelection(cursor, [&] { InsertInPieces(cursor, text); });
}

template <class Edit>
void CaptionTextEdit<Edit>::keyPressEvent(QKeyEvent* event)
{
    MendJoins();
    QTextCursor cursor = this->textCursor();
    const auto edited = [&] {
        MendJoins();
        this->setTextCursor(cursor);
        this->ensureCursorVisible();
    };
    for (const WordKey& word : kWordKeys) {
        if (event->matches(word.key)) {
            if (!(word.deletes && cursor.hasSelection()))
                MoveByWord(cursor, word.move, word.mode);
            if (word.deletes)
                cursor.removeSelectedText();
            edited();
            return;
        }
    }
    // Qt would give the new block the marks of the one it breaks.
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        ReplaceSelection(cursor, [&] { InsertBreak(cursor, false); });
        return;
    }
    const int toward = Toward(*event);
    const bool selects =
        event->matches(QKeySequence::SelectNextChar) || event->matches(QKeySequence::SelectPreviousChar);
    if (toward && (selects || !cursor.hasSelection())) {
        CrossJoins(cursor, toward);
        this->setTextCursor(cursor);
    }
    // Qt deletes a break without an edit block, which the mending of its joins could not join for undo.
    const bool deletes = event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete);
    if (deletes && toward && !cursor.hasSelection()
        && (toward > 0 ? cursor.atBlockEnd() && cursor.block().next().isValid()
                       : cursor.atBlockStart() && cursor.block().previous().isValid())) {
        cursor.beginEditBlock();
        if (toward > 0)
            cursor.deleteChar();
        else
            cursor.deletePreviousChar();
        cursor.endEditBlock();
        edited();
        return;
    }
    Edit::keyPressEvent(event);
    MendJoins();
}

template <class Edit>
void CaptionTextEdit<Edit>::ReplaceSelection(QTextCursor& cursor, const std::function<void()>& insert)
{
    const bool removes = cursor.hasSelection();
    cursor.removeSelectedText();
    MendJoins();
    if (removes)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    insert();
    cursor.endEditBlock();
    MendJoins();
    this->setTextCursor(cursor);
    this->ensureCursorVisible();
}

template <class Edit>
void CaptionTextEdit<Edit>::MendJoins()
{
    if (m_changedFrom > m_changedTo)
        return;
    QTextDocument& document = *this->document();
    QTextCursor cursor(&document);
    bool mended = false;
    // A merge leaves one block where the change began or ended; the blocks beside it hold its true marks.
    for (const int at : {m_changedFrom, m_changedTo}) {
        const QTextBlock block = document.findBlock(std::clamp(at, 0, document.characterCount() - 1));
        const bool previous = JoinsNext(block.previous());
        const bool next = IsJoined(block.next());
        if (IsJoined(block) == previous && JoinsNext(block) == next)
            continue;
        if (!mended)
            cursor.joinPreviousEditBlock();
        mended = true;
        cursor.setPosition(block.position());
        cursor.setBlockFormat(Joins(previous, next));
    }
    if (mended)
        cursor.endEditBlock();
    m_changedFrom = 0;
    m_changedTo = -1;
}

template <class Edit>
void CaptionTextEdit<Edit>::mouseDoubleClickEvent(QMouseEvent* event)
{
    Edit::mouseDoubleClickEvent(event);
    // The word goes on beyond a join that parts it.
    QTextCursor cursor = this->textCursor();
    if (!cursor.hasSelection())
        return;
    const QTextDocument& document = *this->document();
    const int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (PartsAWord(document, end)) {
        cursor.setPosition(end);
        MoveByWord(cursor, QTextCursor::EndOfWord, QTextCursor::MoveAnchor);
        end = cursor.position();
    }
    cursor.setPosition(start);
    if (PartsAWord(document, start))
        MoveByWord(cursor, QTextCursor::StartOfWord, QTextCursor::MoveAnchor);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    this->setTextCursor(cursor);
}

template class CaptionTextEdit<QTextEdit>;
template class CaptionTextEdit<QPlainTextEdit>;

} // namespace kanvix
