#pragma once

#include "model/GridSettings.h"
#include "model/MainPage.h"
#include "model/ObjectGroup.h"

#include <QObject>

#include <unordered_set>

namespace kanvix {

class DocView;

/// The smart guides of a drag, as page coordinates.
struct Guides
{
    static constexpr float kNone = -1;

    bool operator==(const Guides&) const = default;

    float guideLeft = kNone;
    float guideRight = kNone;
    float guideCenterX = kNone;
    float guideTop = kNone;
    float guideBottom = kNone;
    float guideCenterY = kNone;
};

/// The open pages, of which there is always a current one, with the selection and the way into their undo
/// histories. Page numbers count from 1, indexes from 0.
class MainDoc : public QObject, public GridSettings
{
    Q_OBJECT

public:
    MainDoc();

    /// The canvas that shows the document. Without one nothing is repainted.
    DocView* View() const { return m_view; }
    void SetView(DocView* view) { m_view = view; }

    // The file.

    const QString& FilePath() const { return m_filePath; }
    void SetFilePath(const QString& path);
    bool IsModified() const;
    void MarkSaved();
    /// Until the next save, as for pages that differ from the file's.
    void MarkModified() { m_pageListModified = true; }

    // Pages. What changes the current page first ends the caption edit and leaves any entered group.

    const PageList& Pages() const { return m_pages; }
    /// Oldest first.
    const PageList& ClosedPages() const { return m_closedPages; }
    int PageCount() const { return int(m_pages.size()); }
    MainPage& CurrentPage() const { return *m_currentPage; }
    int CurrentNumber() const { return PageNumberById(m_currentPage->pageId); }
    /// Null, or 0, when there is no such page.
    MainPage* PageAt(int number) const;
    MainPage* PageById(int id) const { return PageAt(PageNumberById(id)); }
    int PageNumberById(int id) const;

    /// False when the page is current already, or does not exist.
    bool SetCurrentPage(int index);
    /// Stops the decodes of the page's pictures, for a page no longer shown. Where the renderings are kept,
    /// for a page that may show again soon, only the decodes stop.
    static void StopPictures(const MainPage& page, bool keepRenderings = false);
    /// A blank page behind the current one; it becomes current.
    void NewPage();
    void ClonePage(int index, const MainPage& page);
    /// Puts the pages behind the current one and makes the last of them current.
    void InsertPages(PageList pages);
    /// Not undoable.
    void RenamePage(int number, const QString& title);
    /// The same page stays current.
    void MovePage(int from, int to);
    /// The number that the page had; 0 when it was the only one, and a blank page has taken its place.
    int CloseCurrentPage();
    bool RestoreClosedPage(const MainPage* page);
    void ClearClosedPages() { m_closedPages.clear(); }
    /// Closes all pages and starts an untitled document with a blank one.
    void NewDocument();
    /// Becomes the unmodified document of that file. Present pages that hold anything can be restored.
    void ReplacePages(PageList pages, const QString& filePath);

    // The selection. It repaints nothing by itself.

    /// The list being edited: the members of the innermost entered group, else the current page's elements.
    ObjectList& CurrentObjects() const;
    /// The topmost unlocked element of the current list at the point.
    ObjectPtr FindObject(const QPointF& point) const;

    const ObjectList& SelectedObjects() const { return m_selection; }
    bool IsSelected(const ObjectPtr& object) const { return m_selected.contains(object.get()); }
    /// Appends to the selection or, with keepZOrder, inserts below the first selected element that lies
    /// higher. Returns the widget pixels to repaint, as ClearSelection() does.
    QRectF AddToSelection(const ObjectList& objects, bool keepZOrder);
    QRectF AddToSelection(const ObjectPtr& object, bool keepZOrder);
    /// Whether anything left the selection.
    bool Deselect(const ObjectList& objects);
    bool Deselect(const ObjectPtr& object) { return Deselect(ObjectList{object}); }
    /// Returns the widget pixels that the elements and their handles covered, which UpdateView() repaints.
    QRectF ClearSelection();
    /// Adds the unlocked elements that lie wholly inside the band.
    void SelectInRect(const QRectF& band);

    // Editing.

    /// Runs the command and hands it to the current page's history.
    void PushCommand(std::unique_ptr<QUndoCommand> command);
    void Undo();
    void Redo();

    /// Outermost first.
    const std::vector<GroupPtr>& EnteredGroups() const { return m_enteredGroups; }
    /// Both are undoable.
    void EnterGroupEdit(const GroupPtr& group);
    void LeaveGroupEdit();
    /// Fits the entered groups to their members again.
    void RefreshEnteredGroups();

    /// Repaints the area of elements, their handles included, with one request to the view.
    void UpdateView(const ObjectList& objects) const;
    void UpdateView(const Object& object) const;
    /// Asks whoever shows the selection's properties to refresh them, or to hide them during a gesture.
    void UpdateProperty(bool hide = false) { emit signal_UpdateProperty(hide); }

    Guides guides;
    /// Highlighted while the pointer rests on its entry in a menu.
    ObjectPtr hoverObject;

signals:
    /// Comes before a change of the selection, the history or the current page, once the caption edit has
    /// ended. Whoever shows a change that is not yet a command has to take it back now.
    void signal_AboutToChange();
    /// Pages were added, closed, moved or renamed, or another has become current.
    void signal_PagesChanged();
    void signal_UpdateUndoRedo();
    void signal_UpdateTitle();
    void signal_UpdateProperty(bool hide);

private:
    class GroupEditCommand;
    class IntoGroupEditCommand;
    class OutGroupEditCommand;

    /// A caption that is being typed is committed, as a step of its own, before the document changes in any
    /// other way: so nothing acts under an open editor, and the steps undo in the order they were made.
    void EndCaptionEdit();
    /// Ends the caption edit, then tells of the change to come.
    void AboutToChange();
    void LeavePage();
    void EnterPage(MainPage& page);
    void InsertPage(int index, std::unique_ptr<MainPage> page);
    void HistoryChanged();
    QRectF ToPixels(const QRectF& pageRect) const;
    /// Keeps the page for restoring, and stops the decodes of its pictures.
    void KeepClosed(std::unique_ptr<MainPage> page);

    DocView* m_view = nullptr;
    QString m_filePath;
    PageList m_pages;
    PageList m_closedPages;
    MainPage* m_currentPage = nullptr;
    /// The set or the order of the pages differs from the file's.
    bool m_pageListModified = false;

    ObjectList m_selection;
    std::unordered_set<const Object*> m_selected;
    std::vector<GroupPtr> m_enteredGroups;
};

} // namespace kanvix
