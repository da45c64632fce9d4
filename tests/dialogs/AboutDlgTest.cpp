#include "dialogs/AboutDlg.h"

#include "base/Theme.h"
#include "support/Buttons.h"
#include "support/Modal.h"
#include "support/Support.h"

#include <QTest>
#include <QTextBrowser>

namespace kanvix {

TEST(AboutDlg, NamesTheProgramOnTheThemesGround)
{
    SetTheme(Theme::Green);
    AboutDlg dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About Talvenord Kanvix");
    const QString notice = dialog.findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(notice.startsWith("Kanvix v " + QCoreApplication::applicationVersion()));
    EXPECT_TRUE(notice.contains("Talvenord"));
    EXPECT_NEAR(dialog.grab().toImage().pixelColor(0, 0).blue(), 120, 2);

    test::Click(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
}

TEST(AboutDlg, ItsLinkShowsTheLicenceOfTheIcons)
{
    AboutDlg dialog(nullptr);
    test::ModalUser user;
    user.Press(QMessageBox::Ok);
    auto* notice = dialog.findChild<QTextBrowser*>();
    QTest::keyClick(notice, Qt::Key_Tab);
    QTest::keyClick(notice, Qt::Key_Return);
    EXPECT_TRUE(user.messages.join("").contains("Permission is hereby granted"));
}

} // namespace kanvix
