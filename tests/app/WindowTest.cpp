#include "app/AppTest.h"
#include "app/bars/CaptionedGroup.h"
#include "app/bars/QuickField.h"
#include "app/bars/TabBar.h"
#include "app/bars/ToolBarObject.h"
#include "base/Files.h"
#include "base/Identity.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/FindDlg.h"
#include "dialogs/GridDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/RestoreDlg.h"
#include "export/presentation/Presentation.h"
#include "export/print/PrintOrPdfDlg.h"
#include "panels/property/Property.h"
#include "support/OpenedUrls.h"
#include "update/Installer.h"
#include "update/UpdateDlg.h"
#include "widgets/ToolButton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QToolButton>

#include <sys/stat.h>

namespace kanvix::test {
namespace {

// What Qt's own widgets show: the labels of a file dialog, a standard button, a text field's context menu.
QStringList QtTexts()
{
    QStringList texts;
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        texts += files.findChild<QLabel*>(name)->text();
    texts += QDialogButtonBox(QDialogButtonBox::Cancel).buttons().constFirst()->text();
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts += action->text();
    }
    return texts;
}

// The buttons and list entries of the property panel.
QSet<QString> ChoiceTexts(const QWidget& panel)
{
    QSet<QString> texts;
    for (const QToolButton* button : panel.findChildren<QToolButton*>())
        texts += button->text();
    for (const QComboBox* box : panel.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            texts += box->itemText(i);
    }
    return texts;
}

} // namespace

using Shell = AppTest;

TEST_F(Shell, EveryActionHasItsPictureAndKeysOfItsOwn)
{
    QSet<QKeySequence> taken;
    for (const ActionRow& row : ActionTable()) {
        if (row.icon && row.slot) {
            EXPECT_FALSE(Picture(row.icon).IsNull()) << row.icon;
        }
        if (!row.keys)
            continue;
        for (const QKeySequence& keys : (Menus().*std::get<ActionMember>(row.entry))->shortcuts()) {
            EXPECT_TRUE(keys.count() == 1 && keys[0].key() != Qt::Key_unknown) << row.keys;
            EXPECT_FALSE(taken.contains(keys)) << row.keys;
            taken += keys;
        }
    }
    EXPECT_EQ(Menus().actions().size(), 4);
    EXPECT_EQ(Menus().act_About->text(), "About Talvenord Kanvix...");
}

TEST_F(Shell, ALibraryThatCannotBeReadWholeIsReportedAtStartAndKept)
{
    const QByteArray damaged = "<kanvix><objects><object";
    user.Press(QMessageBox::Ok);
    Start([&] { MakeFile("data/customize/Customize.xml", damaged); });
    ASSERT_EQ(user.messages.size(), 1);
    const QString kept = g_DataDir + "/Customize.damaged.xml";
    EXPECT_TRUE(user.messages[0].startsWith("The customize library could not be read whole.\n"));
    EXPECT_TRUE(user.messages[0].endsWith("\n\nThe damaged file was kept as " + kept + "."))
        << qPrintable(user.messages[0]);
    EXPECT_EQ(ContentOf(kept), damaged);

    // The user meets it at that start alone.
    Start();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(Shell, EntriesOpenTheirDialogs)
{
    const MenuBar& menus = Menus();
    user.Expect<FindDlg>(&QDialog::reject)
        .Expect<RestoreDlg>(&QDialog::reject)
        .Expect<GridDlg>(&QDialog::reject);
    user.Expect<AboutDlg>(&QDialog::reject);
    user.Expect<PrintOrPdfDlg>(&QDialog::reject).Expect<PrintOrPdfDlg>(&QDialog::reject);
    for (QAction* action : {menus.act_Find, menus.act_RestoreClosedPage, menus.act_GridOption,
                            menus.act_About, menus.act_Print, menus.act_ExportPDF})
        action->trigger();

    const OpenedUrls opened;
    menus.act_Help->trigger();
    menus.act_Feedback->trigger();
    EXPECT_EQ(opened.urls,
              QStringList({"file://" + g_AppDir + "/readme.pdf", MakerSite() + "/contact.html"}));
}

TEST_F(Shell, CheckMarksFollowTheZoomAndTheOverlays)
{
    Add("A", {2000, 100});
    const struct
    {
        const char* keys;
        float zoom;
        bool actual;
    } steps[] = {{"Ctrl++, Ctrl+=", 1.2f, false},
                 {"Ctrl+-, Ctrl+_", 1, true},
                 {"Ctrl+1", 1, true},
                 {"Ctrl+0, Ctrl+1", 1, true}};
    for (const auto& [keys, zoom, actual] : steps) {
        Press(keys);
        EXPECT_NEAR(View().Zoom(), zoom, 0.001) << keys;
        EXPECT_EQ(Menus().act_Actual->isChecked(), actual) << keys;
        EXPECT_FALSE(Menus().act_Fit->isChecked()) << keys;
    }
    Press("Ctrl+0, Ctrl+0");
    EXPECT_LT(View().Zoom(), 0.7);
    EXPECT_TRUE(Menus().act_Fit->isChecked() && !Menus().act_Actual->isChecked());

    for (QAction* action : {Menus().act_Grid, Menus().act_Grid960, Menus().act_Link})
        action->trigger();
    EXPECT_TRUE(!Doc().gridShown && Doc().columnsShown && !g_ShowLinks);
}

TEST_F(Shell, PreferencesActAtOnceAndLastToTheNextRun)
{
    const auto barColor = [this] { return Find<TabBar>()->grab().toImage().pixelColor(0, 20); };
    const Lang::Language chinese = Lang::Languages().last();
    user.Expect<OptionDlg>([&](OptionDlg& dialog) {
        emit dialog.signal_ChangeUIColor(int(Theme::Green));
        emit dialog.signal_ChangeUIColor(3);
        emit dialog.signal_ChangeLanguage(chinese.name);
        emit dialog.signal_ChangeLanguage("Klingon");
        dialog.reject();
    });
    Menus().act_Preferences->trigger();
    Menus().act_ToolBar->trigger();
    for (int run = 0; run < 2; ++run, Start()) {
        EXPECT_EQ(g_Language, chinese.code);
        EXPECT_EQ(Menus().act_Save->text(), Lang::Get(Lang::MainWindow, "Save"));
        EXPECT_EQ(barColor(), QColor(20, 50, 30));
        EXPECT_TRUE(Menus().styleSheet().contains("color: #6aa028"));
        EXPECT_TRUE(Find<ToolBarObject>()->isHidden());
        EXPECT_FALSE(Menus().act_ToolBar->isChecked());
    }
}

TEST_F(Shell, QtsOwnTextsFollowTheLanguageWhereThePanelsChoicesStayEnglish)
{
    const auto switchTo = [this](const Lang::Language& language) {
        user.Expect<OptionDlg>([&](OptionDlg& dialog) {
            emit dialog.signal_ChangeLanguage(language.name);
            dialog.reject();
        });
        Menus().act_Preferences->trigger();
        // A text field's menu names the keys that the active window leaves to it.
        Activate();
    };
    // A switch's two settings, the names of states and of shapes.
    const QSet<QString> kept{"On", "Off", "Normal", "Disabled", "Rect", "Triangle"};
    Add();
    Doc().UpdateProperty();
    const Property& panel = *Find<Property>();
    ASSERT_TRUE(ChoiceTexts(panel).contains(kept));
    const QStringList english = QtTexts();

    const QList<Lang::Language> languages = Lang::Languages();
    for (const Lang::Language& chinese : {languages[0], languages[1]}) {
        switchTo(chinese);
        const QStringList translated = QtTexts();
        for (qsizetype i = 0; i < english.size(); ++i)
            EXPECT_NE(translated[i], english[i]) << qPrintable(chinese.code);
        EXPECT_TRUE(ChoiceTexts(panel).contains(kept)) << qPrintable(chinese.code);
        switchTo(languages.last());
        EXPECT_EQ(QtTexts(), english);
    }

    // At the start as well.
    switchTo(languages[0]);
    Start();
    EXPECT_NE(QtTexts(), english);
}

TEST_F(Shell, StartsWithDefaultsFromDamagedSettings)
{
    Start([] {
        ASSERT_TRUE(WriteFile(g_SettingPath,
                              "\x01[[\xff=\n[Grid]\nXSpacing=0\nYSpacing=12\n[UIColor]\nUIColor=Pink"));
    });
    EXPECT_EQ(Doc().gridStepX, 36);
    EXPECT_EQ(Doc().gridStepY, 12);
    EXPECT_EQ(g_UIColor, Theme::Black);
    EXPECT_TRUE(Find<ToolBarObject>()->isVisible());
}

TEST_F(Shell, ASettingsFilePastItsBoundIsReportedOnceAndKept)
{
    const QByteArray large = "[Kanvix]\nDockLeft=1\n" + QByteArray("[Unknown]\nk=v\n").repeated(100'000);
    user.Press(QMessageBox::Ok);
    Start([&] { ASSERT_TRUE(WriteFile(g_SettingPath, large)); });
    const QString kept = g_DataDir + "/Setting.damaged.ini";
    EXPECT_EQ(user.messages,
              QStringList{"The settings file is larger than 1 MiB and was not read: the program "
                          "starts with its defaults.\nThe damaged file was kept as "
                          + kept + "."});
    EXPECT_TRUE(g_DockRight);
    EXPECT_EQ(ContentOf(kept), large);

    Start();
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_LT(QFileInfo(g_SettingPath).size(), 4096);
}

TEST_F(Shell, ASettingsFileThatIsNotAFileIsLeftAloneAndReportedOnce)
{
    user.Press(QMessageBox::Ok);
    Start([&] {
        ASSERT_TRUE(QFile::remove(g_SettingPath));
        ASSERT_EQ(mkfifo(QFile::encodeName(g_SettingPath).constData(), 0600), 0);
    });
    EXPECT_EQ(user.messages,
              QStringList{"The settings file is not a regular file and was not read: the program "
                          "starts with its defaults.\n"
                          + g_SettingPath + " is left as it is: settings are not saved."});
    window.reset();
    EXPECT_EQ(QFileInfo(g_SettingPath).isFile(), false);
}

TEST_F(Shell, APresentationIsUndoneHoweverItEnds)
{
    Load({"1", "2"});
    const std::function<void()> waysOut[] = {
        [&] { Press("Escape"); },
        [&] { Press("Ctrl+F"); },
        [&] { window->setWindowState(Qt::WindowNoState); },
        [&] { window->close(); },
    };
    for (const auto& leave : waysOut) {
        Press("PgUp, Ctrl+F, +, PgDown");
        ASSERT_TRUE(window->isFullScreen());
        EXPECT_EQ(Pages(), "1 [2]");
        EXPECT_FALSE(Find<TabBar>()->isVisible() || Find<QuickAdd>()->LineEdit()->hasFocus());
        EXPECT_EQ(Find<Presentation>()->geometry().bottomRight(), window->rect().bottomRight());
        Menus().act_Markup->trigger();
        EXPECT_FALSE(g_MarkupVisible);
        emit Find<Presentation>()->signal_Pen(true);
        EXPECT_EQ(View().CurrentTool(), ToolId::Pen);

        leave();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Find<Presentation>(); }));
        EXPECT_EQ(View().CurrentTool(), ToolId::Select);
        EXPECT_TRUE(g_MarkupVisible && Menus().act_ToolBar->isChecked());
        EXPECT_FALSE(window->isFullScreen() || Find<TabBar>()->isHidden() || Menus().act_Markup->isVisible()
                     || Menus().act_Fullscreen->isChecked());
    }
}

TEST_F(Shell, AnAcceptedUpdateStartsOnlyWhenTheWindowCloses)
{
    // The dialog's request goes no further than this silent proxy.
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", proxy.serverPort()});
    const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });

    const OpenedUrls opened;
    const auto update = [this](QDialog::DialogCode result) {
        user.Expect<UpdateDlg>([result](UpdateDlg& dialog) { dialog.done(result); });
        if (result == QDialog::Accepted)
            user.Press(QMessageBox::Cancel);
        Menus().act_Updates->trigger();
    };
    ASSERT_TRUE(WriteFile(InstallerPath(), "installer"));
    Add();
    update(QDialog::Rejected);
    update(QDialog::Accepted);
    EXPECT_EQ(opened.urls, QStringList());
    user.Press(QMessageBox::Discard);
    window->close();
    EXPECT_EQ(opened.urls, QStringList{QUrl::fromLocalFile(InstallerPath()).toString()});
    Start();
    EXPECT_FALSE(QFile::exists(InstallerPath()));
}

TEST_F(Shell, EveryControlOfTheObjectBarStaysOnItAtAnyWidth)
{
    const ToolBarObject& bar = *Find<ToolBarObject>();
    QLineEdit* field = Find<QuickAdd>()->LineEdit();
    const auto textless = [&] {
        return std::ranges::count_if(bar.findChildren<QToolButton*>(), [](const QToolButton* button) {
            const auto* captioned = dynamic_cast<const ToolButton*>(button);
            return captioned && !captioned->ShowsText();
        });
    };
    // Narrower, the field gives up width first; then one button after another shows its icon alone.
    window->resize(1600, 700);
    QCoreApplication::processEvents();
    ASSERT_EQ(textless(), 0);
    qsizetype hidden = 0;
    for (int width = 1600; width >= 1024; --width) {
        window->resize(width, 700);
        QCoreApplication::processEvents();
        ASSERT_EQ(bar.width(), width);
        for (QAction* action : bar.actions())
            ASSERT_TRUE(bar.widgetForAction(action)->isVisible()) << width;
        const auto* extension = bar.findChild<QWidget*>("qt_toolbar_ext_button");
        ASSERT_FALSE(extension && extension->isVisible()) << width;
        ASSERT_GE(field->width(), 50) << width;
        ASSERT_GE(textless(), hidden) << width;
        hidden = textless();
        if (width % 100 == 24) {
            Press("+");
            EXPECT_TRUE(field->hasFocus()) << width;
            field->clearFocus();
        }
    }
    EXPECT_GT(hidden, 0);
}

TEST_F(Shell, NavigationKeepsItsCaptionForAnEmptyText)
{
    Navigation navigation(Menus(), nullptr);
    navigation.resize(110, 50);
    const QImage blank = navigation.grab().toImage();
    navigation.SetPaging(false, false, "(1-30) of 31");
    const QImage captioned = navigation.grab().toImage();
    EXPECT_NE(captioned, blank);
    navigation.SetPaging(false, true, "");
    EXPECT_TRUE(!Menus().act_TemplatePrevPage->isEnabled() && Menus().act_TemplateNextPage->isEnabled());
    navigation.SetPaging(false, false, "");
    EXPECT_EQ(navigation.grab().toImage(), captioned);
}

} // namespace kanvix::test
