#pragma once

#include "app/commands/CommandFamily.h"

class QMimeData;

namespace kanvix {

/// The history, the clipboard and the selection.
class EditCommands : public CommandFamily
{
public:
    explicit EditCommands(const Workspace& workspace);

    void slot_Undo();
    void slot_Redo();

    void slot_Cut();
    void slot_Copy();
    void slot_Paste();
    void slot_PasteInPlace();
    void slot_Delete();
    void slot_Duplicate();

    void slot_SelectAll();
    void slot_UnSelect();
    void slot_InvertSelection();
    void slot_Find();

private:
    void UpdateUndoRedo();
    void slot_ClipBoardDataChanged();
    void PastePicture(const QMimeData& data);
    QPointF ShiftIntoSight(const QRectF& bounds) const;
    void AddCopies(const ObjectList& objects, const QPointF& offset);
    void SelectUnlocked(const ObjectList& objects);

    /// Elements never go to the system's clipboard, which only brings pictures.
    ObjectList m_clipboardObjects;
};

} // namespace kanvix
