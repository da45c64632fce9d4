#include "dialogs/FindDlg.h"

#include "dialogs/Controls.h"
#include "model/Box.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace kanvix::test {
namespace {

struct FindDialog : testing::Test
{
    FindDialog()
    {
        top->name = "Header";
        middle->locked = true;
        bottom->caption = "0123456789\nabcdefghijklmnopqrstuvwxyz needle";
        doc.CurrentPage().objects = {bottom, middle, top};
        doc.SetView(&view);
    }

    ObjectPtr bottom = MakeBox({0, 0, 10, 10});
    ObjectPtr middle = MakeBox({100, 0, 10, 10});
    GroupPtr top = GroupOf({MakeBox({200, 0, 10, 10}), MakeBox({220, 0, 10, 10})});
    FakeView view;
    MainDoc doc;
};

} // namespace

TEST_F(FindDialog, ListsWhatIsBeingEditedTopmostFirst)
{
    const FindDlg dialog(doc, nullptr);
    const auto& tree = Shown<QTreeWidget>(dialog);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Header");
    EXPECT_EQ(tree.topLevelItem(1)->text(2), "Yes");
    // The lines of a caption apart.
    EXPECT_EQ(tree.topLevelItem(2)->text(1), "0123456789 | abcdefghijklmnopqrs");

    doc.EnterGroupEdit(top);
    EXPECT_TRUE(LabelsOf(FindDlg(doc, nullptr)).contains("Found 2 objects."));
    doc.NewPage();
    EXPECT_TRUE(LabelsOf(FindDlg(doc, nullptr)).contains("Found 0 objects."));
}

TEST_F(FindDialog, ReturnSearchesNamesAndWholeCaptions)
{
    FindDlg dialog(doc, nullptr);
    dialog.show();
    auto& search = Shown<QLineEdit>(dialog);
    search.setFocus();
    const std::pair<QString, QList<int>> cases[] = {
        {"HEAD", {0}}, {"Needle", {2}}, {"?", {}}, {"", {0, 1, 2}}};
    for (const auto& [text, rows] : cases) {
        search.setText(text);
        QTest::keyClick(&search, Qt::Key_Return);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Shown<QTreeWidget>(dialog).isRowHidden(row, {}), !rows.contains(row));
        EXPECT_TRUE(LabelsOf(dialog).contains(QString("Found %1 objects.").arg(rows.size())));
    }
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FindDialog, TicksSelectInStackingOrderButNothingLocked)
{
    doc.AddToSelection(top, false);
    const FindDlg dialog(doc, nullptr);
    const auto& tree = Shown<QTreeWidget>(dialog);
    tree.topLevelItem(1)->setCheckState(0, Qt::Checked);
    tree.topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(doc.SelectedObjects(), (ObjectList{bottom, top}));
    tree.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(doc.SelectedObjects(), ObjectList{bottom});
    EXPECT_TRUE(view.repainted.contains(QPoint(205, 5)));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FindDialog, TheHighlightFollowsTheRowAndEndsWithTheDialog)
{
    FindDlg dialog(doc, nullptr);
    dialog.show();
    auto& tree = Shown<QTreeWidget>(dialog);
    tree.setCurrentItem(tree.topLevelItem(2));
    EXPECT_EQ(doc.hoverObject, bottom);
    view.repainted = {};
    ButtonOf(dialog, "OK").click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(doc.hoverObject);
    EXPECT_TRUE(view.repainted.contains(QPoint(5, 5)));
}

} // namespace kanvix::test
