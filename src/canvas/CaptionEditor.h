#pragma once

#include <QKeyEvent>
#include <QWidget>

class QMenu;

namespace kanvix {

/// The name of a property that is true on an action that keeps or leaves the document without changing it:
/// its shortcut ends an open caption edit, as a click outside does, and then acts.
inline constexpr char kEndsCaptionEdit[] = "endsCaptionEdit";

/// The frame in which a caption is edited on the canvas. It stays open when it loses the focus.
///
/// While it has the keyboard every key without Ctrl is the text's: the shortcuts of the window do nothing, a
/// key with Alt types nothing, and the keys of Undo and Redo undo and redo the typing. A key with Ctrl that
/// is not the text's own acts on the page as it does there (GoesToWindow()), once the edit has ended.
/// Whatever the user chooses elsewhere ends the edit first, as a click on the canvas outside it does: a press
/// on any other widget, and any shortcut that fires, a menu's letter among them, and the shortcuts of the
/// actions marked kEndsCaptionEdit.
///
/// A paste that would make the caption longer than the editor shows well is handed on to an editor of long
/// captions; one past what a caption may hold is refused with a message.
class CaptionEditor : public QWidget
{
    Q_OBJECT

public:
    virtual QString Text() const = 0;
    /// The text as it is stored in an element.
    virtual QString Caption() const { return Text(); }
    virtual void FocusAndSelectAll() = 0;

    /// While its context menu or a message of its own runs the editor must stay.
    bool IsAsking() const { return m_asking; }

signals:
    /// The user has pressed the key that commits, or Escape.
    void signal_Finished(bool cancel);
    /// A paste would make the caption longer than this editor shows well: the caption, with the characters
    /// from .. to replaced by the pasted text, is for an editor of long captions.
    void signal_Outgrown(const QString& caption, qsizetype from, qsizetype to, const QString& pasted);

protected:
    explicit CaptionEditor(QWidget* parent);

    /// Frames the widget that holds the text, and passes the focus on to it.
    void SetEdit(QWidget* edit);

    virtual bool Commits(Qt::KeyboardModifiers withReturn) const = 0;
    virtual QMenu* CreateMenu() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    /// The longest caption that the editor shows well.
    virtual qsizetype Room() const = 0;
    /// The selection, or the caret where nothing is selected, in characters of the caption.
    virtual std::pair<qsizetype, qsizetype> Selected() const = 0;
    /// Paste events of the text's own widget that Qt handles without a call that can be overridden.
    virtual bool FilterPaste(QEvent* /*event*/) { return false; }

    /// Whether the text may be pasted over the selection here; if not, it has been handed on or refused.
    bool AdmitsPaste(const QString& pasted);

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Keeps the keys that the text leaves from the canvas and the window.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The keys of the text's own widget.
    bool FilterKey(QEvent* event);
    /// Whether an event of the program elsewhere is the user's choice of something else.
    bool EndsEdit(const QObject* watched, QEvent::Type type) const;
    /// Whether a shortcut of the window would take the key.
    bool IsWindowShortcut(const QKeyEvent& key) const;

    bool m_asking = false;
};

} // namespace kanvix
