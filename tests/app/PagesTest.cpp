#include "app/AppTest.h"
#include "app/bars/TabBar.h"
#include "app/bars/TabBtnWidget.h"

#include <QInputDialog>
#include <QToolButton>
#include <QToolTip>

namespace kanvix::test {

class PageTabs : public AppTest
{
protected:
    PageTabs() { Load({"A", "B&b", "C"}); }

    TabBtnWidget* Tabs() const { return Find<TabBtnWidget>(); }
    QPoint Tab(int index) const { return Tabs()->TabRects().at(index).center(); }

    void Drag(const QPoint& from, const QPoint& to) const
    {
        QTest::mousePress(Tabs(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Tabs(), to);
        QTest::mouseRelease(Tabs(), Qt::LeftButton, {}, to);
    }

    void Rename(int index, const QString& title)
    {
        user.Expect<QInputDialog>([title](QInputDialog& dialog) {
            dialog.setTextValue(title);
            dialog.accept();
        });
        QTest::mousePress(Tabs(), Qt::RightButton, {}, Tab(index));
        QContextMenuEvent event(QContextMenuEvent::Mouse, Tab(index), {});
        QApplication::sendEvent(Tabs(), &event);
        // A button left down would make the tests that follow drag.
        QTest::mouseRelease(Tabs(), Qt::RightButton, {}, Tab(index));
    }
};

TEST_F(PageTabs, KeysAddCloneAndTurnPagesEachWithItsHistory)
{
    Add();
    Press("PgUp, Ctrl+Shift+N, PgDown, Ctrl+N");
    EXPECT_EQ(Pages(), "A A B&b [Untitled] C");
    EXPECT_EQ(Captions(Doc().PageAt(2)->objects), "A");
    EXPECT_EQ(Tabs()->TabRects().size(), 5);
    Press("PgDown, PgDown");
    EXPECT_EQ(Doc().CurrentNumber(), 5);
    EXPECT_FALSE(Menus().act_Undo->isEnabled());
    Drag(Tab(0), Tab(0));
    EXPECT_TRUE(Menus().act_Undo->isEnabled());
}

TEST_F(PageTabs, OnlyTheCurrentTabCanBeDraggedAndOnlyOntoAnother)
{
    Drag(Tab(1), Tab(2));
    Drag(Tab(0), {Tabs()->width() - 1, 5});
    Drag({Tabs()->width() - 1, 5}, Tab(2));
    EXPECT_EQ(Pages(), "[A] B&b C");
    EXPECT_FALSE(Doc().IsModified());
    Drag(Tab(0), Tab(2));
    EXPECT_EQ(Pages(), "B&b C [A]");
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(PageTabs, TheCloseButtonAsksAndTheLastPageTakesTheFileNameAlong)
{
    const auto cross = [this](int index) { return Tabs()->CloseRect(index).center(); };
    Drag(cross(1), cross(1));
    Drag(cross(1), Tab(1));
    user.Press(QMessageBox::Cancel).Press(QMessageBox::Ok);
    Drag(cross(1), cross(1));
    EXPECT_EQ(Pages(), "A [B&b] C");
    Drag(cross(1), cross(1));
    EXPECT_EQ(Pages(), "A [C]");
    EXPECT_TRUE(Doc().IsModified());

    user.Press(QMessageBox::Ok).Press(QMessageBox::Ok);
    Press("Ctrl+W, Ctrl+W");
    EXPECT_EQ(Pages(), "[Untitled]");
    EXPECT_EQ(window->windowTitle(), "Talvenord Kanvix");
}

TEST_F(PageTabs, ARightClickRenamesThatPage)
{
    Rename(1, "");
    EXPECT_FALSE(Doc().IsModified());
    const QString title(60, 'w');
    Rename(2, title);
    EXPECT_EQ(Pages(), "A B&b [" + title + "]");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Tabs()->TabRects()[0].width(), Tabs()->fontMetrics().horizontalAdvance("A") + 42);
    EXPECT_EQ(Tabs()->TabRects()[2].width(), 150);
}

TEST_F(PageTabs, ATabNamesItsPageInPlainText)
{
    Doc().PageAt(3)->title = "<b>C</b>";
    QTest::mouseMove(Tabs(), Tab(0));
    QTest::mouseMove(Tabs(), Tab(2));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains("3. &lt;b&gt;C&lt;/b&gt;")) << QToolTip::text().toStdString();
}

TEST_F(PageTabs, TheListReachesPagesWhoseTabsDoNotFit)
{
    for (int i = 0; i < 97; ++i)
        Doc().NewPage();
    EXPECT_EQ(Tabs()->TabRects().last(), QRect(99 * 20, 0, 20, Tabs()->height()));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->actions().at(97)->isChecked());
        EXPECT_EQ(menu->actions().at(98)->text(), "99. B&&b");
        menu->actions().at(98)->trigger();
        menu->close();
    });
    const TabBar* bar = Find<TabBar>();
    QTest::mouseClick(bar->widgetForAction(bar->actions().last()), Qt::LeftButton);
    EXPECT_EQ(Doc().CurrentNumber(), 99);
}

} // namespace kanvix::test
