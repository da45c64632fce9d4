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
/// While it has the keyboard every key is the text's: the shortcuts of the window do nothing, and the keys of
/// Undo and Redo undo and redo the typing. Whatever the user chooses elsewhere ends the edit first, as a
/// click on the canvas outside it does: a press on any other widget, and any shortcut that fires, a menu's
/// letter among them, and the shortcuts of the actions marked kEndsCaptionEdit.
class CaptionEditor : public QWidget
{
    Q_OBJECT

public:
    virtual QString Text() const = 0;
    /// The text as it is stored in an element.
    virtual QString Caption() const { return Text(); }
    virtual void FocusAndSelectAll() = 0;

    /// While its context menu runs the editor must stay.
    bool IsMenuOpen() const { return m_menuOpen; }

signals:
    /// The user has pressed the key that commits, or Escape.
    void signal_Finished(bool cancel);

protected:
    explicit CaptionEditor(QWidget* parent);

    /// Frames the widget that holds the text, and passes the focus on to it.
    void SetEdit(QWidget* edit);

    virtual bool Commits(Qt::KeyboardModifiers withReturn) const = 0;
    virtual QMenu* CreateMenu() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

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

    bool m_menuOpen = false;
};

} // namespace kanvix
