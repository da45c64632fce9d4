#include "canvas/TextEditWidget.h"

#include "canvas/LineEditWidget.h"
#include "model/Caption.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace kanvix::test {
namespace {

enum class Act {
    Right,
    Left,
    ShiftRight,
    ShiftLeft,
    Backspace,
    Delete,
    WordRight,
    WordLeft,
    ShiftWordRight,
    WordBackspace,
    Copy,
    Cut,
    Paste,
    Return,
    MenuDelete, // The Delete of the context menu.
    Mark,       // Types a bar, which shows where the caret was.
};

/// The caption as a plain string, edited as the editor should edit it.
struct PlainCaption
{
    qsizetype Next(qsizetype at) const
    {
        return at == text.size() ? at : at + (text[at].isHighSurrogate() ? 2 : 1);
    }
    qsizetype Previous(qsizetype at) const
    {
        return at == 0 ? at : at - (text[at - 1].isLowSurrogate() ? 2 : 1);
    }
    void Replace(qsizetype from, qsizetype to, const QString& with)
    {
        text.replace(from, to - from, with);
        caret = anchor = from + with.size();
    }
    void ReplaceSelection(const QString& with)
    {
        Replace(std::min(anchor, caret), std::max(anchor, caret), with);
    }
    QString Selected() const { return text.sliced(std::min(anchor, caret), std::abs(caret - anchor)); }

    // Words as Qt finds them in a plain document of one block.
    void MoveByWord(QTextCursor::MoveOperation move, QTextCursor::MoveMode mode, bool deletes)
    {
        QTextDocument document;
        document.setPlainText(text);
        QTextCursor cursor(&document);
        cursor.setPosition(int(anchor));
        cursor.setPosition(int(caret), QTextCursor::KeepAnchor);
        cursor.movePosition(move, mode);
        if (deletes) {
            Replace(cursor.selectionStart(), cursor.selectionEnd(), {});
        } else {
            caret = cursor.position();
            anchor = cursor.anchor();
        }
    }

    void Do(Act act)
    {
        switch (act) {
        case Act::Right:
            caret = anchor = Next(caret);
            break;
        case Act::Left:
            caret = anchor = Previous(caret);
            break;
        case Act::ShiftRight:
            caret = Next(caret);
            break;
        case Act::ShiftLeft:
            caret = Previous(caret);
            break;
        case Act::Backspace:
            Replace(caret == anchor ? Previous(caret) : std::min(caret, anchor), std::max(caret, anchor), {});
            break;
        case Act::Delete:
            Replace(std::min(caret, anchor), caret == anchor ? Next(caret) : std::max(caret, anchor), {});
            break;
        case Act::WordRight:
            MoveByWord(QTextCursor::NextWord, QTextCursor::MoveAnchor, false);
            break;
        case Act::WordLeft:
            MoveByWord(QTextCursor::PreviousWord, QTextCursor::MoveAnchor, false);
            break;
        case Act::ShiftWordRight:
            MoveByWord(QTextCursor::NextWord, QTextCursor::KeepAnchor, false);
            break;
        case Act::WordBackspace:
            MoveByWord(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, true);
            break;
        case Act::Copy:
            clipboard = Selected();
            break;
        case Act::Cut:
            clipboard = Selected();
            ReplaceSelection({});
            break;
        case Act::Paste:
            ReplaceSelection(clipboard);
            break;
        case Act::Return:
            ReplaceSelection("\n");
            break;
        case Act::MenuDelete:
            ReplaceSelection({});
            break;
        case Act::Mark:
            ReplaceSelection("|");
            break;
        }
    }

    QString text;
    qsizetype caret = 0;
    qsizetype anchor = 0;
    QString clipboard;
};

void Press(QWidget* edit, Act act)
{
    static const std::map<Act, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Act::Right, {Qt::Key_Right, {}}},
        {Act::Left, {Qt::Key_Left, {}}},
        {Act::ShiftRight, {Qt::Key_Right, Qt::ShiftModifier}},
        {Act::ShiftLeft, {Qt::Key_Left, Qt::ShiftModifier}},
        {Act::Backspace, {Qt::Key_Backspace, {}}},
        {Act::Delete, {Qt::Key_Delete, {}}},
        {Act::WordRight, {Qt::Key_Right, Qt::ControlModifier}},
        {Act::WordLeft, {Qt::Key_Left, Qt::ControlModifier}},
        {Act::ShiftWordRight, {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}},
        {Act::WordBackspace, {Qt::Key_Backspace, Qt::ControlModifier}},
        {Act::Copy, {Qt::Key_C, Qt::ControlModifier}},
        {Act::Cut, {Qt::Key_X, Qt::ControlModifier}},
        {Act::Paste, {Qt::Key_V, Qt::ControlModifier}},
        {Act::Return, {Qt::Key_Return, {}}},
    };
    if (act == Act::Mark) {
        QTest::keyClicks(edit, "|");
    } else if (act == Act::MenuDelete) {
        const std::unique_ptr<QMenu> menu(static_cast<QPlainTextEdit*>(edit)->createStandardContextMenu());
        const QList<QAction*> actions = menu->actions();
        const auto found =
            std::ranges::find_if(actions, [](QAction* a) { return a->objectName() == "edit-delete"; });
        ASSERT_NE(found, actions.end());
        (*found)->trigger();
        QCoreApplication::processEvents();
    } else
        QTest::keyClick(edit, keys.at(act).first, keys.at(act).second);
}

QString Clipboard()
{
    return QApplication::clipboard()->text();
}

/// Whether every block of the editor is short enough to be laid out at once, a few pieces at most.
bool InPieces(const QPlainTextEdit& edit)
{
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        if (block.length() > 30'000)
            return false;
    }
    return true;
}

// A caption that the editor shows in pieces, with a short tail after the first join.
QString LongLine(const QString& beforeJoin, const QString& afterJoin)
{
    return QString("x").repeated(10'000 - beforeJoin.size()) + beforeJoin + afterJoin;
}

} // namespace

// Each edit at and around the end of a piece gives what the same edit gives on the caption as a plain string.
TEST(CaptionEditor, EditsAtAJoinAsOnOneLine)
{
    const QString straddling = QString("x").repeated(9999) + "\U0001F600\U0001F600d";
    const QString pasted = QString("p\u00a0q\n") + QString("long ").repeated(20'000) + "\U0001F600";
    const struct
    {
        QString caption;
        std::vector<Act> acts;
        QString clipboard = {};
    } cases[] = {
        {LongLine("bc", "de fg"), {Act::Right, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::Right, Act::Right, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::Left, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::Left, Act::Left, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::Backspace}},
        {LongLine("bc", "de fg"), {Act::Backspace, Act::Backspace, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::Delete}},
        {LongLine("bc", "de fg"), {Act::Delete, Act::Delete, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::ShiftRight, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::ShiftLeft, Act::ShiftLeft, Act::Cut}},
        {LongLine("bc", "de fg"), {Act::ShiftRight, Act::ShiftLeft, Act::ShiftLeft, Act::Copy, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::ShiftRight, Act::ShiftRight, Act::Cut, Act::Left, Act::Paste}},
        {LongLine("bc", "de fg"), {Act::Return, Act::Mark}},
        {LongLine("bc", "de fg"),
         {Act::Return, Act::Backspace, Act::Return, Act::Return, Act::Left, Act::Delete}},
        {LongLine("bc", "de fg"), {Act::Paste}, pasted},
        {LongLine("bc", "de fg"), {Act::ShiftRight, Act::Paste, Act::Left, Act::Mark}, pasted},
        // A surrogate pair stays whole at the end of a piece.
        {LongLine("b\U0001F600", "de"), {Act::Left, Act::Mark}},
        {LongLine("b\U0001F600", "de"), {Act::Backspace, Act::Mark}},
        {LongLine("b\U0001F600", "de"), {Act::Right, Act::Left, Act::Left, Act::Mark}},
        {LongLine("b\U0001F600", "de"), {Act::ShiftLeft, Act::Copy, Act::Paste, Act::Paste}},
        {straddling, {Act::Delete, Act::Mark}},
        {straddling, {Act::Left, Act::Left, Act::Mark}},
        {straddling, {Act::ShiftRight, Act::ShiftRight, Act::Cut}},
        {straddling, {Act::ShiftLeft, Act::ShiftLeft, Act::Copy, Act::Mark, Act::Paste}},
        // Non-breaking spaces and word joiners are the caption's own.
        {LongLine("b\u00a0", "\u00a0\u2060e"),
         {Act::ShiftLeft, Act::ShiftLeft, Act::Cut, Act::Right, Act::Paste}},
        {LongLine("b\u00a0", "\u2060e"), {Act::Delete, Act::Delete, Act::Mark}},
        // A word that a join parts is one word.
        {LongLine("bc", "de fg"), {Act::WordRight, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::WordLeft, Act::Mark}},
        {LongLine("bc", "de fg"), {Act::Left, Act::ShiftWordRight, Act::Cut}},
        {LongLine("bc", "de fg"), {Act::Right, Act::WordBackspace}},
        {LongLine("bc ", "de fg"), {Act::WordLeft, Act::Mark}},
        {LongLine("bc ", "de fg"), {Act::Left, Act::WordRight, Act::Mark}},
    };
    for (const auto& row : cases) {
        TextEditWidget widget(DefaultCaptionFont(), row.caption, nullptr);
        auto* edit = widget.findChild<QPlainTextEdit*>();
        ASSERT_TRUE(edit);
        const int join = edit->document()->firstBlock().length() - 1;
        ASSERT_LT(join, row.caption.size()) << "no join";
        // Before the join, at it from either side, and after it.
        for (const int position : {join - 1, join, join + 1, join + 2}) {
            const qsizetype at = position - (position > join);
            if (row.caption[at].isLowSurrogate())
                continue;
            SCOPED_TRACE(testing::Message() << row.caption.sliced(join - 3).toStdString() << " at "
                                            << position - join << ", act " << int(row.acts.front()));
            TextEditWidget editor(DefaultCaptionFont(), row.caption, nullptr);
            auto* shown = editor.findChild<QPlainTextEdit*>();
            QTextCursor cursor = shown->textCursor();
            cursor.setPosition(position);
            shown->setTextCursor(cursor);
            QApplication::clipboard()->setText(row.clipboard);

            PlainCaption plain{row.caption, at, at, row.clipboard};
            for (const Act act : row.acts) {
                Press(shown, act);
                plain.Do(act);
            }
            EXPECT_TRUE(editor.Text() == plain.text) << editor.Text().sliced(join - 20).toStdString();
            EXPECT_TRUE(Clipboard() == plain.clipboard)
                << Clipboard().size() << ' ' << plain.clipboard.size();
            EXPECT_TRUE(InPieces(*shown));
        }
    }
}

// A piece that an edit empties leaves the line ends and joins around it as they were, through undo too.
TEST(CaptionEditor, EmptiesAPieceAsAPartOfItsLine)
{
    const QString a = QString("a").repeated(10'000), b = QString("b").repeated(10'000);
    // Three pieces, the last with the next line; two pieces, the second with the next line, and a last line
    // in a block of its own.
    const QString three = a + b + QString("c").repeated(5'000) + "\nend";
    const QString two = a + b.first(5'000) + "\n" + QString("d").repeated(5'001) + "\nend";
    const struct
    {
        const QString& caption;
        int piece; // The block that is selected whole.
        std::vector<Act> acts;
    } cases[] = {
        {three, 0, {Act::Delete, Act::Delete, Act::Mark}},
        {three, 0, {Act::Cut, Act::Right, Act::Paste, Act::Backspace, Act::Backspace}},
        {three, 1, {Act::Delete, Act::Backspace, Act::Mark}},
        {three, 1, {Act::Mark}},
        {three, 1, {Act::Cut, Act::Return, Act::Backspace, Act::Delete, Act::Mark}},
        {three, 1, {Act::Cut, Act::Return, Act::Return, Act::Left, Act::Delete, Act::Backspace, Act::Mark}},
        {three, 1, {Act::MenuDelete, Act::Left, Act::Return, Act::Mark}},
        {three, 2, {Act::Delete, Act::Backspace, Act::Right, Act::Mark}},
        {three, 2, {Act::Cut, Act::Return, Act::Right, Act::Backspace, Act::Mark}},
        {two, 0, {Act::MenuDelete, Act::Delete, Act::Mark}},
        {two, 1, {Act::Delete, Act::Delete, Act::Mark}},
        {two, 1, {Act::MenuDelete, Act::Delete, Act::Mark}},
        {two, 1, {Act::MenuDelete, Act::Backspace, Act::Return, Act::Return, Act::Mark}},
        {two, 1, {Act::ShiftRight, Act::MenuDelete, Act::Backspace, Act::Mark}},
    };
    for (const auto& row : cases) {
        TextEditWidget editor(DefaultCaptionFont(), row.caption, nullptr);
        auto* edit = editor.findChild<QPlainTextEdit*>();
        const QTextBlock block = edit->document()->findBlockByNumber(row.piece);
        ASSERT_EQ(edit->document()->blockCount(), 3);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        // Each join before the piece is a position that the caption has not.
        PlainCaption plain{row.caption, cursor.position() - row.piece, cursor.anchor() - row.piece, {}};
        ASSERT_TRUE(plain.Selected() == cursor.selectedText().replace(QChar::LineSeparator, '\n'));
        for (const Act act : row.acts) {
            Press(edit, act);
            plain.Do(act);
            ASSERT_TRUE(editor.Text() == plain.text) << row.piece << " after act " << int(act);
        }
        for (int step = 0; step < 100 && edit->document()->isUndoAvailable(); ++step)
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(editor.Text() == row.caption) << row.piece << ' ' << int(row.acts.back());
        // And redo brings the edits back, joins and all.
        for (int step = 0; step < 100 && edit->document()->isRedoAvailable(); ++step)
            QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(editor.Text() == plain.text) << row.piece << ' ' << int(row.acts.back());
        EXPECT_TRUE(InPieces(*edit));
    }
}

TEST(CaptionEditor, SelectsAWordThatAJoinPartsWhole)
{
    const QString caption = "a " + LongLine("bc", "de fg");
    const QString word = caption.sliced(2, caption.size() - 5);
    TextEditWidget editor(DefaultCaptionFont(), caption, nullptr);
    editor.resize(400, 200);
    editor.show();
    auto* edit = editor.findChild<QPlainTextEdit*>();
    const int join = edit->document()->firstBlock().length() - 1;
    for (const int position : {join - 1, join + 2}) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect().center());
        Press(edit, Act::Copy);
        EXPECT_TRUE(Clipboard() == word) << Clipboard().size() << " at " << position - join;
    }
}

// What the editors copy, cut and paste are the caption's own characters, however long.
TEST(CaptionEditor, CopiesAndPastesTheCaptionExactly)
{
    const QString lines = QString("a\u00a0line\n").repeated(600);
    const QString captions[] = {
        "a\u00a0b c",
        "a\u00a0b\n\nc\u2060d\t",
        QString("word\u00a0").repeated(40'000),
        LongLine("\u2060", "\u2060\n") + lines,
        lines + QString("\u2060").repeated(25'000) + "\n" + lines,
    };
    for (const QString& caption : captions) {
        SCOPED_TRACE(caption.left(10).toStdString());
        for (const Act act : {Act::Copy, Act::Cut}) {
            TextEditWidget editor(DefaultCaptionFont(), caption, nullptr);
            EXPECT_TRUE(editor.Text() == caption);
            editor.FocusAndSelectAll();
            QWidget* edit = editor.focusProxy();
            Press(edit, act);
            EXPECT_EQ(Clipboard().size(), caption.size());
            EXPECT_TRUE(Clipboard() == caption);
            if (act == Act::Copy)
                Press(edit, Act::Right);
            Press(edit, Act::Paste);
            const QString expected = act == Act::Copy ? caption + caption : caption;
            EXPECT_TRUE(editor.Text() == expected) << editor.Text().size();
            // Undo takes the paste back whole, pieces and all.
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_TRUE(editor.Text() == (act == Act::Copy ? caption : QString()));
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_TRUE(editor.Text() == caption);
        }
    }

    QTextEdit* const none = nullptr;
    LineEditWidget line(DefaultCaptionFont(), "a\u00a0b c\u2060d", nullptr);
    EXPECT_EQ(line.findChild<QTextEdit*>(), none);
    line.FocusAndSelectAll();
    Press(line.focusProxy(), Act::Cut);
    EXPECT_EQ(Clipboard(), "a\u00a0b c\u2060d");
    Press(line.focusProxy(), Act::Paste);
    Press(line.focusProxy(), Act::Paste);
    EXPECT_EQ(line.Text(), "a\u00a0b c\u2060da\u00a0b c\u2060d");
}

// An X clipboard that nobody owns offers data without any format, on which Qt's own editors fail.
TEST(CaptionEditor, PastesNothingFromAClipboardWithoutText)
{
    for (const QString& caption : {QString("short"), QString("long ").repeated(kLongText)}) {
        TextEditWidget editor(DefaultCaptionFont(), caption, nullptr);
        QApplication::clipboard()->setMimeData(new QMimeData);
        Press(editor.focusProxy(), Act::Paste);
        EXPECT_TRUE(editor.Text() == caption);
    }
}

// Home and End go to the ends of the row the caret is on, a join being the end of one row and the start of
// the next: what they select or mark is the caption's own text, as on a line that wraps there.
TEST(CaptionEditor, HomeAndEndAtAJoinKeepToTheCaption)
{
    const QString caption = LongLine("bc", " de fg");
    TextEditWidget editor(DefaultCaptionFont(), caption, nullptr);
    editor.resize(600, 300);
    editor.show();
    auto* shown = editor.findChild<QPlainTextEdit*>();
    const int join = shown->document()->firstBlock().length() - 1;
    const struct
    {
        Qt::Key key;
        int from; // From the join: -1 before it, 0 at its end of the first piece, 1 after it.
        int to;   // Where the row that the caret is on ends in that direction, from the join.
    } rows[] = {
        {Qt::Key_End, -1, 0},
        {Qt::Key_End, 1, int(caption.size()) - join},
        {Qt::Key_Home, 1, 0},
    };
    for (const auto& [key, from, to] : rows) {
        SCOPED_TRACE(testing::Message() << "key " << key << " from " << from);
        const auto start = [&] {
            QTextCursor cursor = shown->textCursor();
            cursor.setPosition(join + from + (from > 0));
            shown->setTextCursor(cursor);
        };
        start();
        QTest::keyClick(shown, key, Qt::ShiftModifier);
        QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
        const qsizetype first = join + std::min(from, to), last = join + std::max(from, to);
        EXPECT_TRUE(Clipboard() == caption.sliced(first, last - first)) << Clipboard().size();

        start();
        QTest::keyClick(shown, key);
        QTest::keyClicks(shown, "|");
        EXPECT_TRUE(editor.Text() == QString(caption).insert(join + to, u'|'));
        shown->undo();
        EXPECT_TRUE(editor.Text() == caption);
    }
}

} // namespace kanvix::test
