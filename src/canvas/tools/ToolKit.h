#pragma once

#include "canvas/tools/DragTool.h"
#include "canvas/tools/PenTool.h"
#include "canvas/tools/PresentationTool.h"
#include "canvas/tools/SelectTool.h"
#include "canvas/tools/ZoomTool.h"

namespace kanvix {

enum class ToolId { Select, Zoom, Hand, Presentation, Pen };

/// The five tools, of which one is current. The hand and the zoom tool last as long as their keys are held:
/// Space for the hand, with Ctrl to zoom in, with Ctrl and Alt to zoom out.
class ToolKit final : public QObject
{
public:
    explicit ToolKit(ToolHost& host);

    ToolId CurrentId() const { return m_current; }
    Tool& Current();
    SelectTool& Select() { return m_select; }
    PenTool& Pen() { return m_pen; }
    /// Aborts the present tool's gesture, and starts the new tool afresh even if it is the same.
    void SetCurrent(ToolId id);

    /// The select tool is current, and in no gesture.
    bool IsIdle() const { return m_current == ToolId::Select && m_select.IsIdle(); }
    bool IsPresenting() const { return m_current == ToolId::Presentation || m_current == ToolId::Pen; }

    /// Both act only while IsIdle().
    void EnableDragTool();
    void EnableZoomTool();

private:
    void slot_CheckTools();

    ToolHost& m_host;
    SelectTool m_select{m_host};
    ZoomTool m_zoom{m_host};
    DragTool m_hand{m_host};
    PresentationTool m_presentation{m_host};
    PenTool m_pen{m_host};
    ToolId m_current = ToolId::Select;
    QTimer m_keyTimer;
};

} // namespace kanvix
