#pragma once

#include "canvas/commands/GeometryCommands.h"
#include "canvas/tools/Band.h"
#include "canvas/tools/Snapper.h"
#include "canvas/tools/Tool.h"
#include "model/PagePainter.h"

#include <QTimer>

namespace kanvix {

/// Selects, moves, copies and resizes elements, and opens them for editing.
///
/// A drag changes the elements themselves. Every gesture ends in Abort(), which puts them back; a release
/// then pushes the command that makes the change for good.
class SelectTool final : public QObject, public Tool
{
public:
    explicit SelectTool(ToolHost& host);

    bool IsIdle() const { return m_state == State::Idle; }
    PagePainter::Decoration Decoration() const;
    /// A floating property panel is hidden during a gesture, and comes back a moment after it.
    void SetPropertyFloating(bool floating) { m_propertyFloating = floating; }

    void Activate() override;
    void Abort() override;
    void MousePress(const QPointF& point, const QMouseEvent& event) override;
    void MouseMove(const QPointF& point, const QMouseEvent& event) override;
    void MouseRelease(const QPointF& point, const QMouseEvent& event) override;
    void DoubleClick(const QPointF& point, const QMouseEvent& event) override;
    void PaintOverlay(QPainter& painter) const override { m_band.Paint(painter); }

private:
    enum class State {
        Idle,
        /// On a selected element, and not yet far enough for a drag.
        Pressed,
        /// On an element that the press has deselected.
        Deselected,
        Moving,
        Resizing,
        Banding,
    };

    int HandleAt(const QPointF& point) const;
    void Hover(const QPointF& point);
    void PressObject(const ObjectPtr& object, bool toggle);
    void ClearSelection();

    void BeginBand(bool toggle);
    void StretchBand(const QPointF& point, bool toggle);

    void BeginMove(const QPointF& point, Qt::KeyboardModifiers modifiers);
    void MoveTo(const QPointF& point, Qt::KeyboardModifiers modifiers);
    void FinishMove();
    void ShowGuides(const Guides& guides);

    void BeginResize(int handle);
    void ResizeTo(const QPointF& point, bool keepAspect);
    void FinishResize();

    bool StartHoverTimer();
    void slot_Timeout();

    State m_state = State::Idle;
    QPointF m_pressPoint;
    GeometrySnapshot m_startGeometry;

    Qt::Orientations m_moveAxes;
    QPointF m_moved;
    Snapper m_snapper;

    HandleDrag m_handleDrag;

    Band m_band;
    /// What a band with Ctrl or Shift toggles its elements against.
    ObjectList m_selectionAtPress;
    /// The band itself is changing the selection, which is then no reason to abort.
    bool m_selecting = false;

    bool m_doubleClicked = false;
    bool m_propertyFloating = false;
    QTimer m_hoverTimer;
};

} // namespace kanvix
