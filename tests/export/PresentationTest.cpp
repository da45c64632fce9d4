#include "export/presentation/Presentation.h"

#include "export/presentation/PenStyle.h"
#include "support/Support.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace kanvix::test {

class PresentationBar : public testing::Test
{
protected:
    enum BarButton { Pen, More, Prev, Next };

    PresentationBar()
    {
        m_window.resize(600, 500);
        m_window.setFocusPolicy(Qt::StrongFocus);
        m_markup->setCheckable(true);
        m_markup->setChecked(true);
        m_bar->move(460, 460);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QAction* Action(const QString& name)
    {
        auto* action = new QAction(&m_window);
        QObject::connect(action, &QAction::triggered, [this, name] { m_triggered += name; });
        return action;
    }

    static QToolButton* Button(const QWidget* parent, int index)
    {
        return parent->findChildren<QToolButton*>().at(index);
    }

    // Through the window, so that the focus moves as it does for a user.
    void Click(const QWidget* parent, int index)
    {
        QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {},
                          Button(parent, index)->mapTo(&m_window, QPoint(8, 16)));
    }

    QWidget m_window;
    QStringList m_triggered;
    QAction* m_markup = Action("markup");
    Presentation* m_bar =
        new Presentation({Action("prev"),
                          Action("next"),
                          {m_markup, Action("in"), Action("out"), Action("actual"), Action("fit")}},
                         Qt::red, 5, &m_window);
};

TEST_F(PresentationBar, TurnsPagesByButtonAndKeyButNotPastTheEnds)
{
    const auto tryAll = [this] {
        Click(m_bar, Prev);
        Click(m_bar, Next);
        for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown})
            QTest::keyClick(&m_window, key);
        return std::exchange(m_triggered, {}).join(' ');
    };
    m_bar->UpdatePageNavigation(1, 3);
    EXPECT_EQ(tryAll(), "next next next");
    m_bar->UpdatePageNavigation(3, 3);
    EXPECT_EQ(tryAll(), "prev prev");
    m_bar->hide();
    EXPECT_EQ(tryAll(), "");
}

TEST_F(PresentationBar, KeepsALightGroundOverADarkPage)
{
    m_window.setPalette(QPalette(Qt::black));
    const QImage image = m_window.grab().toImage();
    EXPECT_EQ(image.pixelColor(m_bar->pos()), QColor(Qt::black));
    for (const BarButton button : {Pen, More})
        EXPECT_GT(image.pixelColor(Button(m_bar, button)->mapTo(&m_window, QPoint(0, 16))).lightness(), 200);
}

TEST_F(PresentationBar, OffersThePageActionsWhileThePenIsOff)
{
    Click(m_bar, More);
    Click(m_bar, More);
    ASSERT_EQ(m_window.findChildren<PageAction*>().size(), 1);
    const QPointer popup = m_window.findChild<PageAction*>();
    const QPoint more = Button(m_bar, More)->mapTo(&m_window, QPoint());
    EXPECT_EQ(popup->geometry(), QRect(more - QPoint(16, 246), QSize(48, 240)));
    EXPECT_TRUE(Button(popup, 0)->isChecked());

    for (int index = 0; index < 5; ++index)
        Click(popup, index);
    EXPECT_EQ(m_triggered.join(' '), "markup in out actual fit");
    EXPECT_FALSE(m_markup->isChecked());
    EXPECT_TRUE(popup->isVisible());

    QTest::keyClick(&m_window, Qt::Key_PageDown);
    EXPECT_FALSE(popup->isVisible());
    delete m_bar;
    EXPECT_TRUE(popup.isNull());
}

TEST_F(PresentationBar, ReportsThePenAndKeepsItsStyle)
{
    const QSignalSpy pen(m_bar, &Presentation::signal_Pen);
    const QSignalSpy color(m_bar, &Presentation::signal_PenColorChanged);
    const QSignalSpy width(m_bar, &Presentation::signal_PenWidthChanged);
    const auto openStyle = [this](int checkedColor, int checkedWidth) {
        Click(m_bar, More);
        auto* popup = m_window.findChild<PenStyle*>();
        EXPECT_TRUE(Button(popup, checkedColor)->isChecked() && Button(popup, checkedWidth)->isChecked());
        return popup;
    };
    Click(m_bar, Pen);
    const PenStyle* popup = openStyle(1, 5);
    Click(popup, 3);
    Click(popup, 7);
    EXPECT_EQ(color.value(0), QVariantList{QColor(Qt::blue)});
    EXPECT_EQ(width.value(0), QVariantList{15});
    m_window.setFocus();
    EXPECT_FALSE(popup->isVisible());

    popup = openStyle(3, 7);
    Click(m_bar, Pen);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(pen, (QList<QVariantList>{{true}, {false}}));
}

} // namespace kanvix::test
