#include "dialogs/GridDlg.h"

#include "base/INI.h"
#include "dialogs/ColorButton.h"
#include "support/Buttons.h"
#include "support/Support.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace kanvix {
namespace {

QString Text(const GridSettings& grid)
{
    QStringList values{grid.gridColor.name(), grid.columnColor.name()};
    for (const int number : {grid.gridStepX, grid.gridStepY, grid.columnCount, grid.columnMargin,
                             grid.columnWidth, grid.columnGutter, int(grid.columnsOnTop)})
        values += QString::number(number);
    return values.join(' ');
}

QString Stored()
{
    GridSettings grid;
    grid.LoadGrid();
    return Text(grid);
}

const QString kDefaults = "#dcdcdc #c86464 36 36 12 10 60 20 0";
const QString kEdited = "#ff0000 #0000ff 101 102 103 104 105 106 1";

class GridDialog : public testing::Test
{
protected:
    GridDialog() { dialog.show(); }

    void EditEverything()
    {
        int value = 100;
        for (QSpinBox* box : dialog.findChildren<QSpinBox*>())
            box->setValue(++value);
        emit dialog.findChildren<ColorButton*>()[0]->signal_Color(Qt::red);
        emit dialog.findChildren<ColorButton*>()[1]->signal_Color(Qt::blue);
        test::Click(dialog, "Topmost");
    }

    GridSettings grid{.gridShown = false, .gridStepX = 5000, .columnsShown = true};
    GridDlg dialog{grid, nullptr};
    QSignalSpy repaints{&dialog, &GridDlg::signal_Changed};
};

} // namespace

TEST_F(GridDialog, ChangesApplyAtOnceAndCancelTakesThemBack)
{
    const QString opening = "#dcdcdc #c86464 5000 36 12 10 60 10 0";
    EXPECT_EQ(Text(grid), opening);
    EXPECT_EQ(dialog.findChild<QSpinBox*>()->value(), 1024);

    EditEverything();
    EXPECT_EQ(Text(grid), kEdited);
    EXPECT_EQ(repaints.size(), 9);

    test::Click(dialog, "Cancel");
    EXPECT_EQ(Text(grid), opening);
    EXPECT_EQ(repaints.size(), 10);
    EXPECT_EQ(INI::Value({"Grid", "Color"}), "");
}

TEST_F(GridDialog, EnterMeansOkAndStores)
{
    EditEverything();
    QTest::keyClick(dialog.findChild<QSpinBox*>(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Text(grid), kEdited);
    EXPECT_EQ(Stored(), kEdited);
}

TEST_F(GridDialog, DefaultStoresTheDefaultsAndLeavesWhatIsShown)
{
    EditEverything();
    grid.SaveGrid();
    test::Click(dialog, "Default");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(repaints.size(), 10);
    EXPECT_EQ(Text(grid), kDefaults);
    EXPECT_EQ(Stored(), kDefaults);
    EXPECT_FALSE(grid.gridShown);
    EXPECT_TRUE(grid.columnsShown);
}

} // namespace kanvix
