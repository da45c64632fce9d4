#include "canvas/commands/PageCommand.h"

#include "model/DocView.h"

namespace kanvix {

PageCommand::PageCommand(MainDoc& doc, ObjectList objects, Effect effect)
    : m_doc(doc), m_objects(std::move(objects)), m_effect(effect)
{
}

void PageCommand::redo()
{
    RepaintObjects();
    const GeometrySnapshot after = std::exchange(m_otherGeometry, PresentGeometry());
    Apply();
    if (Refits())
        m_doc.RefreshEnteredGroups();
    after.Restore();
    ShowResult();
}

void PageCommand::undo()
{
    RepaintObjects();
    const GeometrySnapshot before = std::exchange(m_otherGeometry, PresentGeometry());
    Revert();
    before.Restore();
    ShowResult();
}

GeometrySnapshot PageCommand::PresentGeometry() const
{
    return Refits() ? GeometrySnapshot(m_doc, m_objects) : GeometrySnapshot();
}

void PageCommand::RepaintObjects() const
{
    if (m_effect == Effect::Repaint || m_effect == Effect::Refit)
        m_doc.UpdateView(m_objects);
}

void PageCommand::ShowResult() const
{
    RepaintObjects();
    if (Refits() && m_doc.View())
        m_doc.View()->UpdateCanvasSize(m_effect == Effect::RefitAll);
}

} // namespace kanvix
