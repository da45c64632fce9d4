#include "dialogs/IconDlg.h"

#include "dialogs/Controls.h"
#include "support/Modal.h"

#include <QSlider>

namespace kanvix::test {
namespace {

QStringList ShownIcons(const IconDlg& dialog)
{
    const QListView& list = PicturesOf(dialog);
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        if (!list.isRowHidden(row))
            names.append(list.model()->index(row, 0).data().toString());
    }
    return names;
}

} // namespace

TEST(IconDialog, TabbingThroughToOkChangesNothing)
{
    IconDlg dialog(nullptr, ":/Icon/star", 7);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    PicturesOf(dialog).setFocus(Qt::TabFocusReason);
    ButtonOf(dialog, "OK").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Path(), ":/Icon/star");
    EXPECT_EQ(dialog.IconSize(), 7);
}

TEST(IconDialog, TheFilterHidesIconsButKeepsTheChoice)
{
    IconDlg dialog(nullptr, {}, 1);
    dialog.show();
    const QStringList all = ShownIcons(dialog);
    EXPECT_EQ(all.size(), 196);
    EXPECT_EQ(all.mid(3, 3), (QStringList{"3", "3g", "4"}));
    ClickRow(PicturesOf(dialog), int(all.indexOf("trash can")));

    Shown<QLineEdit>(dialog).setText("PHONE");
    EXPECT_EQ(ShownIcons(dialog),
              (QStringList{"microphone", "phone", "phone dial", "phone hang up", "telephone"}));
    EXPECT_EQ(dialog.Path(), ":/Icon/trash can");
    Shown<QLineEdit>(dialog).clear();
    EXPECT_EQ(ShownIcons(dialog), all);
}

TEST(IconDialog, TheLastChoiceOfEitherPageHoldsAndBothFollowTheSize)
{
    const QString file = MakeFile("wide.png", PngBytes(Qt::red, {100, 50}));
    IconDlg dialog(nullptr, {}, 1);
    dialog.show();
    ClickRow(PicturesOf(dialog), 2);
    OpenPage(dialog, IconDlg::FolderPage);
    EXPECT_EQ(dialog.Path(), ":/Icon/2");

    ModalUser user;
    user.ChooseFile(file);
    ButtonOf(dialog, "Browse...").click();
    EXPECT_EQ(dialog.Path(), file);
    EXPECT_EQ(AwaitedPreviewOf(dialog).size(), QSize(24, 12));
    QTest::keyClick(&Shown<QSlider>(dialog), Qt::Key_End);
    EXPECT_EQ(dialog.IconSize(), 3);
    EXPECT_EQ(AwaitedPreviewOf(dialog).size(), QSize(48, 24));

    OpenPage(dialog, IconDlg::SearchPage);
    EXPECT_EQ(PicturesOf(dialog).gridSize(), QSize(72, 72));
    ClickRow(PicturesOf(dialog), 2);
    EXPECT_EQ(dialog.Path(), ":/Icon/2");
}

} // namespace kanvix::test
