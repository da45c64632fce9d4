#pragma once

#include "canvas/ScrollArea.h"
#include "storage/CustomizeLibrary.h"
#include "support/Variants.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace kanvix::test {

/// A shown canvas of 800 x 600 on an empty document, and the user's hands.
class CanvasFixture : public testing::Test
{
protected:
    CanvasFixture()
    {
        area.resize(800, 600);
        area.show();
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    /// Puts an element on the page, past the history.
    ObjectPtr Add(const QRectF& rect, KindId kind = KindId::Button)
    {
        const ObjectPtr object = CreateObject(kind);
        object->SetRect(rect);
        Objects().push_back(object);
        view.UpdateCanvasSize(true);
        return object;
    }

    void Select(const ObjectList& objects)
    {
        doc.ClearSelection();
        doc.AddToSelection(objects, false);
        view.RepaintAll();
    }

    ObjectList& Objects() const { return doc.CurrentPage().objects; }
    const ObjectList& Selected() const { return doc.SelectedObjects(); }
    int Steps() const { return doc.CurrentPage().undoStack.index(); }
    QPoint Scrolled() const
    {
        return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
    }

    // Positions are in the viewport, as the user sees them.

    void Send(QEvent::Type type, const QPoint& position, Qt::KeyboardModifiers modifiers)
    {
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        if (type != QEvent::MouseMove)
            held.setFlag(button, type != QEvent::MouseButtonRelease);
        m_position = position;
        QMouseEvent event(type, position - view.pos(), area.viewport()->mapToGlobal(position), changed, held,
                          modifiers);
        QCoreApplication::processEvents();
        QCoreApplication::sendEvent(&view, &event);
    }

    void Press(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        Send(QEvent::MouseButtonPress, at, modifiers);
    }
    void MoveTo(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        Send(QEvent::MouseMove, at, modifiers);
    }
    void Release() { Send(QEvent::MouseButtonRelease, m_position, {}); }

    void Click(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        Press(at, modifiers);
        Release();
    }

    void DoubleClick(const QPoint& at)
    {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, {});
        Release();
    }

    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = {})
    {
        Press(from, modifiers);
        MoveTo((from + to) / 2, modifiers);
        MoveTo(to, modifiers);
        Release();
    }

    /// What the window shows after the repaints that were asked for.
    QImage OnScreen()
    {
        QCoreApplication::processEvents();
        return area.screen()->grabWindow(area.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    /// Whether a full repaint would change nothing.
    bool IsUpToDate()
    {
        const QImage shown = OnScreen();
        view.RepaintAll();
        return !shown.isNull() && shown == OnScreen();
    }

    MainDoc doc;
    CustomizeLibrary library;
    ScrollArea area{doc, library};
    MainView& view = area.View();
    Qt::MouseButton button = Qt::LeftButton;
    Qt::MouseButtons held;

private:
    QPoint m_position;
};

} // namespace kanvix::test
