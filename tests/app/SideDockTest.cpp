#include "app/AppTest.h"
#include "app/bars/SideBar.h"
#include "app/bars/ToolBarBrowser.h"
#include "app/bars/ToolBarObject.h"
#include "app/bars/ToolBarTemplate.h"
#include "panels/dock/DockWidget.h"
#include "storage/Templates.h"

#include <QInputDialog>

namespace kanvix::test {
namespace {

class SideDockInWindow : public AppTest
{
protected:
    /// What is to be seen below the tab strip, and the numbers of the side bar's checked buttons.
    QString Shown() const
    {
        const std::pair<const char*, const QWidget*> parts[] = {
            {"objectBar", Find<ToolBarObject>()},
            {"browserBar", Find<ToolBarBrowser>()},
            {"templateBar", Find<ToolBarTemplate>()},
            {"canvas", &View()},
            {"dock", Find<DockWidget>()},
            {"side", Find<SideBar>()},
        };
        QApplication::processEvents();
        QStringList names;
        for (const auto& [name, widget] : parts) {
            if (widget->isVisible())
                names += name;
        }
        const auto* group = Find<SideBar>()->findChild<QButtonGroup*>();
        for (QAbstractButton* button : group->buttons()) {
            if (button->isVisible() && button->isChecked())
                names += QString::number(group->id(button));
        }
        return names.join(' ');
    }

    void SaveAsTemplate(const QString& title, std::optional<QMessageBox::StandardButton> answer = {})
    {
        user.Expect<QInputDialog>([title](QInputDialog& dialog) {
            dialog.setTextValue(title);
            dialog.accept();
        });
        if (answer)
            user.Press(*answer);
        Menus().act_SaveAsTemplates->trigger();
    }
};

} // namespace

TEST_F(SideDockInWindow, EachModeHasItsToolBar)
{
    EXPECT_EQ(Shown(), "objectBar canvas dock side 1");
    Press("F2");
    EXPECT_EQ(Shown(), "browserBar dock side 2");
    Press("F3");
    EXPECT_EQ(Shown(), "templateBar dock side 3");
    Press("F3");
    EXPECT_EQ(Shown(), "objectBar canvas side");
    EXPECT_TRUE(View().hasFocus());

    Press("F2");
    Menus().act_ToolBar->trigger();
    EXPECT_EQ(Shown(), "dock side 2");
    Press("F1");
    EXPECT_EQ(Shown(), "canvas dock side 1");
}

TEST_F(SideDockInWindow, KeepsItsSideAndItsAbsenceFromRunToRun)
{
    const auto standsLeft = [this] {
        QApplication::processEvents();
        return Find<SideBar>()->x() < Find<DockWidget>()->x()
               && Find<DockWidget>()->x() < window->centralWidget()->x();
    };
    EXPECT_FALSE(standsLeft());
    Menus().act_LeftDock->trigger();
    EXPECT_TRUE(standsLeft());
    Start();
    EXPECT_TRUE(standsLeft());

    Press("F2");
    Menus().act_Dock->trigger();
    EXPECT_EQ(Shown(), "objectBar canvas");
    Start();
    EXPECT_EQ(Shown(), "objectBar canvas");
    Menus().act_Dock->trigger();
    EXPECT_EQ(Shown(), "objectBar canvas side");
}

TEST_F(SideDockInWindow, MakesWayForAPresentation)
{
    Press("Ctrl+F");
    EXPECT_EQ(Shown(), "canvas");
    Press("Ctrl+F");
    EXPECT_EQ(Shown(), "objectBar canvas dock side 1");
    Press("F2, Ctrl+F");
    EXPECT_EQ(Shown(), "canvas");
    Press("Ctrl+F");
    EXPECT_EQ(Shown(), "objectBar canvas side");
}

TEST_F(SideDockInWindow, SavingATemplateAsksBeforeReplacingAndLeavesTheDocumentModified)
{
    Add("first");
    SaveAsTemplate("");
    SaveAsTemplate("Login");
    const QByteArray first = ContentOf(g_DocumentsDir + "Login.kanvix");

    Add("second");
    SaveAsTemplate("Login", QMessageBox::Cancel);
    EXPECT_EQ(ContentOf(g_DocumentsDir + "Login.kanvix"), first);
    SaveAsTemplate("Login", QMessageBox::Ok);
    EXPECT_NE(ContentOf(g_DocumentsDir + "Login.kanvix"), first);
    SaveAsTemplate("../Login", QMessageBox::Ok);
    EXPECT_EQ(user.messages[0], "Template exists.\nDo you want to save this template?");
    EXPECT_TRUE(user.messages[2].startsWith("File I/O error.\nCannot write file ../Login.kanvix:\n"));

    EXPECT_EQ(ListTemplates(g_DocumentsDir), QStringList{"Login"});
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().FilePath(), "");
}

TEST_F(SideDockInWindow, ASavedTemplateIsListedFoundAndInserted)
{
    Load({"a", "b"});
    Add();
    Press("F3");
    const auto enabled = [this] {
        QStringList names;
        for (const QAction* action : {Menus().act_ExportAllTemplates, Menus().act_ImportTemplates,
                                      Menus().act_DeleteTemplate, Menus().act_RenameTemplate})
            names += action->isEnabled() ? action->text() : QString();
        return names.join('|');
    };
    EXPECT_EQ(enabled(), "|||");
    Menus().act_TemplateMyDocuments->trigger();
    EXPECT_FALSE(Menus().act_TemplateSamples->isChecked());
    // Nothing is there to delete or rename, and nothing to export.
    EXPECT_EQ(enabled(), "Export All Templates|Import Templates||");
    user.Press(QMessageBox::Ok);
    Menus().act_ExportAllTemplates->trigger();
    EXPECT_EQ(user.messages.value(0), "There is no template to export.\n");

    SaveAsTemplate("Home");
    SaveAsTemplate("Login");
    TemplateView& view = *Find<TemplateView>();
    EXPECT_EQ(view.Model().rowCount(), 2);
    auto* search = Find<ToolBarTemplate>()->findChild<QLineEdit*>();
    QTest::keyClicks(search, "log");
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_EQ(view.Model().rowCount(), 1);
    EXPECT_FALSE(View().IsEditing());

    EXPECT_EQ(enabled(), "Export All Templates|Import Templates||");
    Doc().SetCurrentPage(0);
    const QPoint card = view.visualRect(view.Model().index(0)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, card);
    EXPECT_EQ(enabled(), "Export All Templates|Import Templates|Delete Template|Rename Template");
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, card);
    EXPECT_EQ(Pages(), "a a [b] b");
    EXPECT_FALSE(Menus().act_RecentFile[0]->isVisible());
    // Another screen of cards chooses none.
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(enabled(), "Export All Templates|Import Templates||");
}

} // namespace kanvix::test

namespace kanvix::test {

// Behind the page browser and the templates no command of the menus, the tool bar or the context menus acts
// on the page's elements unseen; each is as it was once the canvas shows again.
TEST_F(SideDockInWindow, TheElementCommandsWaitForTheCanvas)
{
    Add("A");
    Add("B", {200, 200});
    Press("Ctrl+Z");
    const MenuBar& menus = Menus();
    const QList<QAction*> commands = {menus.act_Undo,
                                      menus.act_Redo,
                                      menus.act_Cut,
                                      menus.act_Copy,
                                      menus.act_Paste,
                                      menus.act_PasteInPlace,
                                      menus.act_Delete,
                                      menus.act_Duplicate,
                                      menus.act_SelectAll,
                                      menus.act_UnSelect,
                                      menus.act_InvertSelection,
                                      menus.act_Group,
                                      menus.act_Ungroup,
                                      menus.act_Lock,
                                      menus.act_UnlockAll,
                                      menus.act_Front,
                                      menus.act_Back,
                                      menus.act_Forward,
                                      menus.act_Backward};
    const auto enabled = [&] {
        QString states;
        for (const QAction* action : commands)
            states += action->isEnabled() ? '1' : '0';
        return states;
    };
    const QString shown = enabled();
    EXPECT_EQ(shown, "1111111111111111111");
    for (const char* cover : {"F2", "F3"}) {
        Press(cover);
        EXPECT_EQ(enabled(), QString(commands.size(), '0')) << cover;
        for (QAction* action : commands)
            action->trigger();
        EXPECT_EQ(Captions(Objects()), "A") << cover;
        Press(cover);
        EXPECT_EQ(enabled(), shown) << cover;
    }
    // Undo and Redo follow the history, which may change meanwhile.
    Press("Ctrl+Y, F3");
    EXPECT_EQ(enabled()[1], '0');
    Doc().Undo();
    EXPECT_EQ(enabled(), QString(commands.size(), '0'));
    Press("F3");
    EXPECT_EQ(enabled(), shown);
}

} // namespace kanvix::test
