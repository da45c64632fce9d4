#pragma once

#include "base/Globals.h"
#include "model/Object.h"

#include <QSet>
#include <QUndoStack>

namespace kanvix {

/// A titled canvas of elements with its own undo history.
class MainPage
{
public:
    explicit MainPage(const QSize& size = g_DefaultPageSize, const QString& title = g_UntitledName);

    /// A modified page with a new id, clones of the elements and no history.
    std::unique_ptr<MainPage> Duplicate() const;

    /// The page file. The names of the pictures it refers to are added to the attachments.
    QByteArray Save(const MainDoc& doc, QSet<QString>& attachments) const;

    /// What links point to. Never 0, and never given twice in a run.
    const int pageId;
    bool modified = false;
    QSize size;
    QString title;
    /// How far the next paste lands from the copied elements.
    QPoint pasteOffset;
    ObjectList objects;
    QUndoStack undoStack;
};

using PageList = std::vector<std::unique_ptr<MainPage>>;

} // namespace kanvix
