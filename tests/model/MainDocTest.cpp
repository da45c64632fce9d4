#include "model/Box.h"

namespace kanvix::test {
namespace {

// A document of saved pages titled by the letters, on its last page.
void Fill(MainDoc& doc, const QString& letters)
{
    PageList pages;
    for (const QChar letter : letters)
        pages.push_back(std::make_unique<MainPage>(QSize(100, 100), letter));
    doc.ReplacePages(std::move(pages), "file.kanvix");
    doc.SetCurrentPage(doc.PageCount() - 1);
}

QString Titles(const PageList& pages)
{
    QString titles;
    for (const auto& page : pages)
        titles += page->title.front();
    return titles;
}

} // namespace

TEST(MainDoc, ClosingAndRestoringPages)
{
    MainDoc doc;
    Fill(doc, "abc");
    EXPECT_EQ(doc.CloseCurrentPage(), 3);
    EXPECT_EQ(doc.CurrentPage().title, "b");
    EXPECT_TRUE(doc.IsModified());
    doc.SetCurrentPage(0);
    EXPECT_EQ(doc.CloseCurrentPage(), 1);
    EXPECT_EQ(doc.CloseCurrentPage(), 0);
    EXPECT_EQ(Titles(doc.Pages()), "U");
    EXPECT_EQ(Titles(doc.ClosedPages()), "cab");
    EXPECT_FALSE(doc.IsModified());

    EXPECT_FALSE(doc.RestoreClosedPage(&doc.CurrentPage()));
    EXPECT_TRUE(doc.RestoreClosedPage(doc.ClosedPages()[1].get()));
    EXPECT_EQ(Titles(doc.Pages()), "Ua");
    EXPECT_TRUE(doc.IsModified());

    doc.NewDocument();
    EXPECT_EQ(Titles(doc.ClosedPages()), "cbUa");
    EXPECT_EQ(doc.FilePath(), "");
    EXPECT_FALSE(doc.IsModified());
}

TEST(MainDoc, MovingAndCloningPages)
{
    MainDoc doc;
    Fill(doc, "abc");
    doc.MovePage(-1, 1);
    doc.MovePage(0, 3);
    EXPECT_FALSE(doc.IsModified());
    doc.MovePage(0, 2);
    EXPECT_EQ(Titles(doc.Pages()), "bca");
    EXPECT_EQ(doc.CurrentNumber(), 2);
    EXPECT_TRUE(doc.IsModified());

    const MainPage& source = doc.CurrentPage();
    doc.CurrentObjects().push_back(MakeBox({1, 2, 3, 4}));
    doc.ClonePage(doc.CurrentNumber(), source);
    EXPECT_EQ(Titles(doc.Pages()), "bcca");
    EXPECT_EQ(doc.CurrentNumber(), 3);
    EXPECT_NE(doc.CurrentObjects(), source.objects);
    EXPECT_EQ(XmlOf(doc), XmlOf(source.objects));
}

TEST(MainDoc, Selection)
{
    MainDoc doc;
    FakeView view;
    view.zoom = 2;
    doc.SetView(&view);
    const ObjectPtr p = MakeBox({0, 0, 10, 10}), q = MakeBox({5, 5, 10, 10}), r = MakeBox({20, 20, 10, 10});
    doc.CurrentObjects() = {p, q, r};

    EXPECT_EQ(doc.AddToSelection(r, true), QRectF(27, 27, 46, 46));
    EXPECT_EQ(doc.AddToSelection(r, true), QRectF());
    doc.AddToSelection({q, p}, true);
    EXPECT_EQ(doc.SelectedObjects(), ObjectList({p, q, r}));
    EXPECT_TRUE(doc.Deselect(q));
    EXPECT_FALSE(doc.Deselect(q));
    EXPECT_EQ(doc.ClearSelection(), QRectF(-13, -13, 86, 86));

    EXPECT_EQ(doc.FindObject({7, 7}), q);
    q->locked = true;
    EXPECT_EQ(doc.FindObject({7, 7}), p);
    doc.SelectInRect({0, 0, 29, 30});
    EXPECT_EQ(doc.SelectedObjects(), ObjectList{p});
}

TEST(MainDoc, GroupEditingIsUndoableAndEndsWithThePage)
{
    MainDoc doc;
    FakeView view;
    doc.SetView(&view);
    const GroupPtr inner = GroupOf({MakeBox({0, 0, 10, 10})});
    const GroupPtr outer = GroupOf({inner});
    doc.CurrentObjects() = {outer};
    outer->EditInPlace(doc);
    inner->EditInPlace(doc);
    doc.CurrentObjects().front()->Move({30, 0});
    doc.RefreshEnteredGroups();
    EXPECT_EQ(outer->Rect(), QRectF(30, 0, 10, 10));

    view.editing = inner;
    doc.NewPage();
    EXPECT_EQ(view.editing, nullptr);
    EXPECT_TRUE(doc.EnteredGroups().empty());
    doc.SetCurrentPage(0);
    doc.Undo();
    EXPECT_EQ(&doc.CurrentObjects(), &inner->members);
    doc.Undo();
    EXPECT_EQ(&doc.CurrentObjects(), &outer->members);
}

TEST(GridSettings, DamagedValuesGiveDefaults)
{
    MakeFile("data/Setting.ini", "[Grid]\nXSpacing=0\nYSpacing=50\nColor=nonsense\n");
    GridSettings grid;
    grid.LoadGrid();
    EXPECT_EQ(QSize(grid.gridStepX, grid.gridStepY), QSize(36, 50));
    EXPECT_EQ(grid.gridColor, QColor(220, 220, 220));
    EXPECT_EQ(grid.columnGutter, 20);
}

} // namespace kanvix::test
