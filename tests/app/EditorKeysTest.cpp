#include "app/AppTest.h"
#include "canvas/CaptionEditor.h"
#include "model/Caption.h"
#include "support/Documents.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace kanvix::test {
namespace {

/// A page with an element for each of the caption editors, a step to undo and one to redo, and a page beside
/// it.
class EditorKeys : public AppTest
{
protected:
    EditorKeys()
    {
        QGuiApplication::clipboard()->clear();
        Load({"1", "2"});
        Add("one line");
        for (const QString& caption : {QString("short area"), QString("long ").repeated(kLongText)}) {
            const ObjectPtr area = CreateObject(KindId::TextArea, {300, 100});
            area->caption = caption;
            Push<AddCommand>(Doc(), area);
        }
        Add("undone");
        Doc().Undo();
    }

    /// Opens the caption editor of the element, and waits for its keys.
    CaptionEditor& Open(const ObjectPtr& object)
    {
        Doc().ClearSelection();
        Doc().AddToSelection({object}, false);
        Press("Return");
        EXPECT_TRUE(View().IsEditing());
        return *View().Editor();
    }

    /// What a key may change of the window and the document: nothing, while an editor has the keys.
    QStringList State()
    {
        const QUndoStack& steps = Doc().CurrentPage().undoStack;
        return {Pages(),
                QCryptographicHash::hash(XmlOf(Doc()).toUtf8(), QCryptographicHash::Md5).toHex(),
                QString("steps %1, at %2").arg(steps.count()).arg(steps.index()),
                "selected " + Captions(Doc().SelectedObjects()).left(20),
                QString("zoom %1 %2").arg(View().Zoom()).arg(View().IsFitMode()),
                QString("tool %1, side %2").arg(int(View().CurrentTool())).arg(int(g_SideMode)),
                QString("active %1").arg(QApplication::activeWindow() == &*window)};
    }

    /// The key of every shortcut that the window's actions and shortcuts hold, but for those of the actions
    /// that keep or leave the document and those with Ctrl that are not the text's own, which end the edit
    /// and act.
    QList<QKeySequence> WindowKeys() const
    {
        const QStringList textsOwn = {"Ctrl+A", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+Y"};
        const auto waits = [&](const QKeySequence& key) {
            return !(key[0].keyboardModifiers() & Qt::ControlModifier) || textsOwn.contains(key.toString());
        };
        QList<QKeySequence> keys;
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (!action->property(kEndsCaptionEdit).toBool())
                keys += action->shortcuts();
        }
        for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
            keys += shortcut->keys();
        keys.removeIf([&](const QKeySequence& key) { return !waits(key); });
        std::ranges::sort(keys);
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        return keys;
    }

    QString EditorText() const { return View().Editor()->Text(); }
};

TEST_F(EditorKeys, TheWindowsShortcutsWaitUntilTheEditEnds)
{
    const QList<QKeySequence> keys = WindowKeys();
    ASSERT_GT(keys.size(), 10);
    const ObjectList objects = Objects();
    for (const ObjectPtr& object : objects) {
        for (const QKeySequence& key : keys) {
            SCOPED_TRACE(qPrintable(key.toString() + " in the editor of " + object->caption.left(10)));
            const CaptionEditor* editor = &Open(object);
            const QStringList before = State();
            QTest::keySequence(window->windowHandle(), key);
            QCoreApplication::processEvents();
            EXPECT_EQ(State(), before);
            EXPECT_EQ(View().Editor(), editor) << "closed";
            Press("Escape");
            EXPECT_EQ(State(), before);
        }
    }
}

// The editor's undo and redo take back and bring back its typing, by the keys of the Edit menu's Undo and
// Redo.
TEST_F(EditorKeys, TheEditorUndoesAndRedoesItsTypingByTheKeysOfTheEditMenu)
{
    // The keys that Qt gives undo and redo on this system and that the Edit menu has not.
    QList<QKeySequence> others =
        QKeySequence::keyBindings(QKeySequence::Undo) + QKeySequence::keyBindings(QKeySequence::Redo);
    others.removeIf([](const QKeySequence& key) {
        return QStringList{"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"}.contains(key.toString());
    });
    const ObjectList objects = Objects();
    for (const ObjectPtr& object : objects) {
        for (const char* redo : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
            SCOPED_TRACE(qPrintable(QString(redo) + " in the editor of " + object->caption.left(10)));
            Open(object);
            const QStringList before = State();
            Press("Ctrl+End, X, Y");
            const QString typed = EditorText();
            ASSERT_EQ(typed, object->caption + "xy");
            for (const QKeySequence& other : others) {
                QTest::keySequence(window->windowHandle(), other);
                EXPECT_EQ(EditorText(), typed) << qPrintable(other.toString());
            }
            Press("Ctrl+Z");
            EXPECT_EQ(EditorText(), object->caption);
            Press(redo);
            EXPECT_EQ(EditorText(), typed);
            Press("Ctrl+Z");
            for (const QKeySequence& other : others) {
                QTest::keySequence(window->windowHandle(), other);
                EXPECT_EQ(EditorText(), object->caption) << qPrintable(other.toString());
            }
            EXPECT_EQ(State(), before);
            Press("Escape");
        }
    }
}

TEST_F(EditorKeys, SelectAllAndTheClipboardKeysActOnTheText)
{
    const ObjectList objects = Objects();
    for (const ObjectPtr& object : objects) {
        SCOPED_TRACE(qPrintable(object->caption.left(10)));
        Open(object);
        const QStringList before = State();
        Press("Ctrl+A, Ctrl+C");
        EXPECT_TRUE(QGuiApplication::clipboard()->text() == object->caption);
        Press("Ctrl+X");
        EXPECT_EQ(EditorText(), "");
        Press("Ctrl+V, Ctrl+V");
        EXPECT_TRUE(EditorText() == object->caption + object->caption);
        EXPECT_EQ(State(), before);
        Press("Escape");
    }
}

// As a user found it: the redo of the editor redid an edit of the canvas under it.
TEST_F(EditorKeys, RedoInTheEditorLeavesTheCanvasHistoryAlone)
{
    const ObjectPtr area = Objects()[1];
    Open(area);
    Press("Ctrl+A, A, B, C, Ctrl+Return, Ctrl+Z");
    ASSERT_EQ(area->caption, "short area");
    Open(area);
    Press("Ctrl+End, X, Ctrl+Y, Ctrl+Return");
    EXPECT_EQ(area->caption, "short areax");
    EXPECT_FALSE(Menus().act_Redo->isEnabled());
    Press("Ctrl+Z");
    EXPECT_EQ(area->caption, "short area");
}

} // namespace
} // namespace kanvix::test
