#pragma once

#include <QWidget>

class QMenu;

namespace kanvix {

/// The frame in which a caption is edited on the canvas. It stays open when it loses the focus.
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

    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_menuOpen = false;
};

} // namespace kanvix
