#include "widgets/LinePaste.h"

#include "support/Support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace kanvix::test {
namespace {

/// A field that pastes through a check.
class CheckedField : public QLineEdit
{
public:
    explicit CheckedField(PasteCheck check) : m_check(std::move(check)) {}

    bool event(QEvent* event) override
    {
        return FilterLinePaste(*this, event, m_check) || QLineEdit::event(event);
    }

    void PasteByMenu()
    {
        const std::unique_ptr<QMenu> menu(createStandardContextMenu());
        CheckMenuPaste(*menu, *this, m_check);
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(tr("&Paste")))
                action->trigger();
        }
    }

    QPoint Caret() const { return cursorRect().center(); }

    void Drop(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        const QPoint end = Caret();
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(this, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(this, &drop);
    }

private:
    PasteCheck m_check;
};

} // namespace

// Each way of pasting reads the text once and inserts what the check makes of it, over the selection that the
// keys and the menu paste over, as one step of the field's undo; a refused paste changes nothing.
TEST(LinePaste, EveryWayOfPastingInsertsWhatTheCheckGivesOnce)
{
    enum class Way { Keys, Menu, MiddleClick, Drop };
    for (const Way way : {Way::Keys, Way::Menu, Way::MiddleClick, Way::Drop}) {
        if (way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            continue;
        for (const auto& [refuse, select] : {std::pair(false, false), {true, false}, {false, true}}) {
            if (select && (way == Way::MiddleClick || way == Way::Drop))
                continue;
            SCOPED_TRACE(testing::Message() << int(way) << ' ' << refuse << ' ' << select);
            const QClipboard::Mode mode =
                way == Way::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
            QStringList checked;
            CheckedField field([&](const QString& pasted) -> std::optional<QString> {
                checked.append(pasted);
                // What the clipboard holds after the check is read by nobody.
                QGuiApplication::clipboard()->setText("changed", mode);
                if (refuse)
                    return std::nullopt;
                return QString(pasted).replace('\n', ' ');
            });
            field.show();
            field.setFocus();
            QTest::keyClicks(&field, "ab");
            if (select)
                QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
            QGuiApplication::clipboard()->setText("x\ny", mode);
            if (way == Way::Keys)
                QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            else if (way == Way::Menu)
                field.PasteByMenu();
            else if (way == Way::MiddleClick)
                QTest::mouseClick(&field, Qt::MiddleButton, {}, field.Caret());
            else
                field.Drop("x\ny");
            EXPECT_EQ(checked, QStringList{"x\ny"});
            const QString pasted = select ? "ax y" : "abx y";
            EXPECT_EQ(field.text(), refuse ? "ab" : pasted);
            if (refuse) {
                field.undo();
                EXPECT_EQ(field.text(), "");
                continue;
            }
            // Typing after the paste is a step of its own.
            QTest::keyClicks(&field, "c");
            field.undo();
            EXPECT_EQ(field.text(), pasted);
            field.undo();
            EXPECT_EQ(field.text(), "ab");
        }
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace kanvix::test
