#include "model/MainDoc.h"

#include "model/DocView.h"
#include "model/Mixins.h"
#include "model/ObjectGroup.h"

#include <ranges>
#include <unordered_map>

namespace kanvix {

/// Entering a group and leaving all groups: either exchanges the list of entered groups.
class MainDoc::GroupEditCommand : public QUndoCommand
{
public:
    GroupEditCommand(MainDoc& doc, std::vector<GroupPtr> entered) : m_doc(doc), m_other(std::move(entered)) {}

    void undo() override { redo(); }

    void redo() override
    {
        m_doc.ClearSelection();
        std::swap(m_doc.m_enteredGroups, m_other);
        if (m_doc.m_view)
            m_doc.m_view->RepaintAll();
        m_doc.UpdateProperty();
    }

private:
    MainDoc& m_doc;
    std::vector<GroupPtr> m_other;
};

class MainDoc::IntoGroupEditCommand final : public GroupEditCommand
{
public:
    IntoGroupEditCommand(MainDoc& doc, const GroupPtr& group)
        : GroupEditCommand(doc, With(doc.m_enteredGroups, group))
    {
    }

private:
    static std::vector<GroupPtr> With(std::vector<GroupPtr> entered, const GroupPtr& group)
    {
        if (std::ranges::find(entered, group) == entered.end())
            entered.push_back(group);
        return entered;
    }
};

class MainDoc::OutGroupEditCommand final : public GroupEditCommand
{
public:
    explicit OutGroupEditCommand(MainDoc& doc) : GroupEditCommand(doc, {}) {}
};

MainDoc::MainDoc()
{
    InsertPage(0, std::make_unique<MainPage>());
}

void MainDoc::SetFilePath(const QString& path)
{
    m_filePath = path;
    emit signal_UpdateTitle();
}

bool MainDoc::IsModified() const
{
    return m_pageListModified || std::ranges::any_of(m_pages, &MainPage::modified);
}

void MainDoc::MarkSaved()
{
    m_pageListModified = false;
    for (const auto& page : m_pages)
        page->modified = false;
}

MainPage* MainDoc::PageAt(int number) const
{
    return number >= 1 && number <= PageCount() ? m_pages[number - 1].get() : nullptr;
}

int MainDoc::PageNumberById(int id) const
{
    const auto page = std::ranges::find(m_pages, id, &MainPage::pageId);
    return page == m_pages.end() ? 0 : int(page - m_pages.begin()) + 1;
}

void MainDoc::LeavePage()
{
    AboutToChange();
    LeaveGroupEdit();
}

void MainDoc::EnterPage(MainPage& page)
{
    m_currentPage = &page;
    hoverObject.reset();
    ClearSelection();
    emit signal_PagesChanged();
}

void MainDoc::InsertPage(int index, std::unique_ptr<MainPage> page)
{
    EnterPage(**m_pages.insert(m_pages.begin() + index, std::move(page)));
}

bool MainDoc::SetCurrentPage(int index)
{
    if (index < 0 || index >= PageCount() || m_pages[index].get() == m_currentPage)
        return false;
    LeavePage();
    EnterPage(*m_pages[index]);
    return true;
}

void MainDoc::NewPage()
{
    LeavePage();
    InsertPage(CurrentNumber(), std::make_unique<MainPage>());
}

void MainDoc::ClonePage(int index, const MainPage& page)
{
    LeavePage();
    if (index >= 0 && index <= PageCount())
        InsertPage(index, page.Duplicate());
}

void MainDoc::InsertPages(PageList pages)
{
    if (pages.empty())
        return;
    LeavePage();
    MainPage& last = *pages.back();
    m_pages.insert(m_pages.begin() + CurrentNumber(), std::move_iterator(pages.begin()),
                   std::move_iterator(pages.end()));
    m_pageListModified = true;
    EnterPage(last);
}

void MainDoc::RenamePage(int number, const QString& title)
{
    if (MainPage* page = PageAt(number)) {
        page->title = title;
        page->modified = true;
        emit signal_PagesChanged();
    }
}

void MainDoc::MovePage(int from, int to)
{
    if (from == to || std::min(from, to) < 0 || std::max(from, to) >= PageCount())
        return;
    LeavePage();
    std::unique_ptr<MainPage> page = std::move(m_pages[from]);
    m_pages.erase(m_pages.begin() + from);
    m_pages.insert(m_pages.begin() + to, std::move(page));
    m_pageListModified = true;
    emit signal_PagesChanged();
}

void MainDoc::StopPictures(const MainPage& page, bool keepRenderings)
{
    ForEachObject(page.objects, [keepRenderings](Object& object) {
        if (const auto* image = dynamic_cast<const A_Image*>(&object))
            image->ImagePicture().StopDecoding(keepRenderings);
        if (const auto* icon = dynamic_cast<const A_Icon*>(&object))
            icon->IconPicture().StopDecoding(keepRenderings);
    });
}

void MainDoc::KeepClosed(std::unique_ptr<MainPage> page)
{
    // What its pictures were being decoded for is no longer shown.
    StopPictures(*page);
    m_closedPages.push_back(std::move(page));
}

int MainDoc::CloseCurrentPage()
{
    LeavePage();
    const int number = CurrentNumber();
    KeepClosed(std::move(m_pages[number - 1]));
    m_pages.erase(m_pages.begin() + number - 1);
    m_pageListModified = !m_pages.empty();
    if (m_pages.empty()) {
        InsertPage(0, std::make_unique<MainPage>());
        return 0;
    }
    EnterPage(*PageAt(std::min(number, PageCount())));
    return number;
}

bool MainDoc::RestoreClosedPage(const MainPage* page)
{
    const auto closed = std::ranges::find(m_closedPages, page, &std::unique_ptr<MainPage>::get);
    if (closed == m_closedPages.end())
        return false;
    m_pages.push_back(std::move(*closed));
    m_closedPages.erase(closed);
    m_pageListModified = true;
    emit signal_PagesChanged();
    return true;
}

void MainDoc::NewDocument()
{
    LeavePage();
    for (auto& page : std::exchange(m_pages, {}))
        KeepClosed(std::move(page));
    m_pageListModified = false;
    InsertPage(0, std::make_unique<MainPage>());
    SetFilePath({});
}

void MainDoc::ReplacePages(PageList pages, const QString& filePath)
{
    LeavePage();
    if (pages.empty())
        pages.push_back(std::make_unique<MainPage>());
    PageList former = std::exchange(m_pages, std::move(pages));
    for (auto& page : former) {
        if (!page->objects.empty() || page->undoStack.count() > 0)
            KeepClosed(std::move(page));
    }
    MarkSaved();
    EnterPage(*m_pages.front());
    SetFilePath(filePath);
}

ObjectList& MainDoc::CurrentObjects() const
{
    return m_enteredGroups.empty() ? m_currentPage->objects : m_enteredGroups.back()->members;
}

ObjectPtr MainDoc::FindObject(const QPointF& point) const
{
    for (const ObjectPtr& object : CurrentObjects() | std::views::reverse) {
        if (object->HitTest(point, false))
            return object;
    }
    return nullptr;
}

QRectF MainDoc::AddToSelection(const ObjectList& objects, bool keepZOrder)
{
    AboutToChange();
    ObjectList added;
    for (const ObjectPtr& object : objects) {
        if (m_selected.insert(object.get()).second)
            added.push_back(object);
    }
    if (added.empty())
        return {};

    if (!keepZOrder) {
        m_selection.insert(m_selection.end(), added.begin(), added.end());
        return ToPixels(RepaintRectOf(added));
    }

    std::unordered_map<const Object*, int> order;
    for (int number = 1; const ObjectPtr& object : CurrentObjects()) {
        if (IsSelected(object))
            order[object.get()] = number++;
    }
    const auto orderOf = [&](const ObjectPtr& object) { return order[object.get()]; };
    std::ranges::stable_sort(added, {}, orderOf);

    // Not std::merge, since the present selection need not be sorted.
    auto next = added.begin();
    for (const ObjectPtr& selected : std::exchange(m_selection, {})) {
        while (next != added.end() && orderOf(*next) < orderOf(selected))
            m_selection.push_back(*next++);
        m_selection.push_back(selected);
    }
    m_selection.insert(m_selection.end(), next, added.end());
    return ToPixels(RepaintRectOf(added));
}

QRectF MainDoc::AddToSelection(const ObjectPtr& object, bool keepZOrder)
{
    return AddToSelection(ObjectList{object}, keepZOrder);
}

bool MainDoc::Deselect(const ObjectList& objects)
{
    AboutToChange();
    for (const ObjectPtr& object : objects)
        m_selected.erase(object.get());
    return std::erase_if(m_selection, [this](const ObjectPtr& object) { return !IsSelected(object); }) > 0;
}

QRectF MainDoc::ClearSelection()
{
    AboutToChange();
    if (m_selection.empty())
        return {};
    m_selected.clear();
    return ToPixels(RepaintRectOf(std::exchange(m_selection, {})));
}

void MainDoc::SelectInRect(const QRectF& band)
{
    ObjectList inside;
    std::ranges::copy_if(CurrentObjects(), std::back_inserter(inside), [&](const ObjectPtr& object) {
        return !object->locked && band.contains(object->Rect().topLeft())
               && band.contains(object->Rect().bottomRight());
    });
    AddToSelection(inside, false);
}

void MainDoc::PushCommand(std::unique_ptr<QUndoCommand> command)
{
    AboutToChange();
    m_currentPage->undoStack.push(command.release());
    HistoryChanged();
}

void MainDoc::Undo()
{
    EndCaptionEdit();
    if (!m_currentPage->undoStack.canUndo())
        return;
    AboutToChange();
    m_currentPage->undoStack.undo();
    HistoryChanged();
}

void MainDoc::Redo()
{
    EndCaptionEdit();
    if (!m_currentPage->undoStack.canRedo())
        return;
    AboutToChange();
    m_currentPage->undoStack.redo();
    HistoryChanged();
}

void MainDoc::EndCaptionEdit()
{
    if (m_view)
        m_view->EndEdit(false);
}

void MainDoc::AboutToChange()
{
    EndCaptionEdit();
    emit signal_AboutToChange();
}

void MainDoc::HistoryChanged()
{
    m_currentPage->modified = true;
    emit signal_UpdateUndoRedo();
}

void MainDoc::EnterGroupEdit(const GroupPtr& group)
{
    PushCommand(std::make_unique<IntoGroupEditCommand>(*this, group));
}

void MainDoc::LeaveGroupEdit()
{
    if (!m_enteredGroups.empty())
        PushCommand(std::make_unique<OutGroupEditCommand>(*this));
}

void MainDoc::RefreshEnteredGroups()
{
    for (const GroupPtr& group : m_enteredGroups | std::views::reverse)
        group->UpdateBounds();
}

void MainDoc::UpdateView(const ObjectList& objects) const
{
    const QRectF area = RepaintRectOf(objects);
    if (m_view && !area.isNull())
        m_view->Repaint(ToPixels(area).toAlignedRect());
}

void MainDoc::UpdateView(const Object& object) const
{
    if (m_view)
        m_view->Repaint(ToPixels(object.RepaintRect()).toAlignedRect());
}

QRectF MainDoc::ToPixels(const QRectF& pageRect) const
{
    constexpr qreal kHandleOverhang = 3;
    const qreal zoom = m_view ? m_view->Zoom() : 1;
    const QRectF rect = Bounded(pageRect);
    return Grown({rect.topLeft() * zoom, rect.size() * zoom}, kHandleOverhang);
}

} // namespace kanvix
