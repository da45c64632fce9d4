#include "canvas/CaptionEditor.h"

#include "base/Globals.h"
#include "base/Lang.h"
#include "base/Limits.h"
#include "model/PageFile.h"
#include "widgets/Prompts.h"
#include "widgets/ShortcutKeys.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcut>

namespace kanvix {
namespace {

constexpr LangText kTooLong = {Lang::MessageBox,
                               "A caption may hold at most %1 MiB as it is saved: the text is not pasted."};

} // namespace

CaptionEditor::CaptionEditor(QWidget* parent) : QWidget(parent)
{
    // A release that reached the canvas would commit.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
    // Sees the events of the whole program, so that whatever the user chooses elsewhere finds the edit ended,
    // an action added later too.
    qApp->installEventFilter(this);
}

void CaptionEditor::SetEdit(QWidget* edit)
{
    constexpr int kFrame = 2;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
    layout->addWidget(edit);
    edit->setContextMenuPolicy(Qt::NoContextMenu); // Leaves it to contextMenuEvent().
    setFocusProxy(edit);
}

bool CaptionEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == focusProxy())
        return FilterPaste(event) || FilterKey(event);
    if (EndsEdit(watched, event->type()))
        emit signal_Finished(false);
    return false;
}

bool CaptionEditor::EndsEdit(const QObject* watched, QEvent::Type type) const
{
    // Hidden, it has ended already, and waits to be deleted.
    if (m_asking || !isVisible())
        return false;
    // Whatever a key of the window or a menu's letter runs.
    if (type == QEvent::Shortcut)
        return true;
    // The canvas ends the edit itself, on the release, as it always has.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    return press && widget && widget != this && widget != parentWidget() && !isAncestorOf(widget);
}

bool CaptionEditor::FilterKey(QEvent* event)
{
    const bool overrides = event->type() == QEvent::ShortcutOverride;
    if (!overrides && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const History history = HistoryOf(*key);
    // Refused, the key goes to the window's shortcut, which ends the edit as a click outside does, and acts.
    if (overrides && GoesToWindow(*key)) {
        event->ignore();
        return true;
    }
    // Accepted, the shortcut's key comes to the text as a press.
    if (overrides) {
        const bool taken = history != History::None || IsWindowShortcut(*key);
        event->setAccepted(taken);
        return taken;
    }
    if (history == History::Undo)
        Undo();
    else if (history == History::Redo)
        Redo();
    if (history != History::None)
        return true;
    // A key with Alt is a menu's or nobody's: it types nothing.
    if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
        return true;
    // Tab and Shift+Tab would move the keyboard away. In a caption of one line both end the edit as a click
    // outside does; one of several lines takes Tab as text, and Shift+Tab does nothing.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool shifted = key->modifiers() & Qt::ShiftModifier;
    const bool backtab = plain && (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shifted));
    const bool tab = plain && key->key() == Qt::Key_Tab && !shifted;
    if ((tab || backtab) && Commits(Qt::NoModifier)) {
        emit signal_Finished(false);
        return true;
    }
    if (backtab)
        return true;
    const bool cancel = key->key() == Qt::Key_Escape;
    const bool commit =
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Commits(key->modifiers());
    if (cancel || commit)
        emit signal_Finished(cancel);
    return cancel || commit;
}

bool CaptionEditor::AdmitsPaste(const QString& pasted)
{
    const QString caption = Text();
    const auto [from, to] = Selected();
    const QStringView kept = caption;
    // The reader of a saved document bounds each run of text to a token's length.
    const qint64 saved =
        SavedTextBytes(kept.first(from)) + SavedTextBytes(pasted) + SavedTextBytes(kept.sliced(to));
    if (saved > kMaxXmlTokenBytes) {
        const QScopedValueRollback asking(m_asking, true);
        ShowMessage(this, QMessageBox::Warning, kTooLong.Translated().arg(kMaxXmlTokenBytes >> 20));
        return false;
    }
    if (caption.size() - (to - from) + pasted.size() <= Room())
        return true;
    emit signal_Outgrown(caption, from, to, pasted);
    return false;
}

bool CaptionEditor::IsWindowShortcut(const QKeyEvent& key) const
{
    const QWidget* shell = window();
    return std::ranges::any_of(shell->findChildren<QAction*>(),
                               [&](const QAction* action) {
                                   return !action->property(kEndsCaptionEdit).toBool()
                                          && Starts(action->shortcuts(), key);
                               })
           || std::ranges::any_of(shell->findChildren<QShortcut*>(),
                                  [&](const QShortcut* shortcut) { return Starts(shortcut->keys(), key); });
}

void CaptionEditor::contextMenuEvent(QContextMenuEvent* event)
{
    const QScopedValueRollback open(m_asking, true);
    const std::unique_ptr<QMenu> menu(CreateMenu());
    menu->exec(event->globalPos());
}

void CaptionEditor::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), g_SelectionColor);
}

} // namespace kanvix
