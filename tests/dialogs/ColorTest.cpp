#include "dialogs/ColorButton.h"
#include "dialogs/ColorFrame.h"
#include "dialogs/ColorWidget.h"
#include "dialogs/PickerDlg.h"
#include "support/Support.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace kanvix {
namespace {

QPoint Cell(int column, int row)
{
    return {10 + 20 * column, 10 + 20 * row};
}

void MoveMouse(QWidget& widget, const QPointF& position)
{
    QMouseEvent event(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, {}, {});
    QApplication::sendEvent(&widget, &event);
}

bool IsMarked(ColorWidget& presets, int column, int row)
{
    return presets.grab().toImage().pixelColor(Cell(column, row) - QPoint(10, 0)) == Qt::blue;
}

class ColorPopup : public testing::Test
{
protected:
    ColorPopup()
    {
        button.SetColor(QColor("#123456"));
        QObject::connect(&button, &ColorButton::signal_Color,
                         [this](const QColor& color) { chosen += color; });
        window.show();
        button.click();
        popup = button.findChild<ColorFrame*>();
    }

    bool PopupIsDeleted()
    {
        return QTest::qWaitFor([this] { return popup.isNull(); });
    }

    QWidget window;
    ColorButton button{Qt::black, &window};
    QPointer<ColorFrame> popup;
    QList<QColor> chosen;
};

} // namespace

TEST(ColorWidget, AnyButtonChoosesACellButNotAGap)
{
    ColorWidget presets(nullptr);
    QSignalSpy chosen(&presets, &ColorWidget::valueChanged);
    QTest::mouseClick(&presets, Qt::LeftButton, {}, {19, 10});
    EXPECT_EQ(chosen.size(), 0);

    QTest::mouseClick(&presets, Qt::RightButton, {}, {18, 22});
    QTest::mouseClick(&presets, Qt::LeftButton, {}, Cell(7, 6));
    EXPECT_EQ(chosen, (QList<QVariantList>{{0xffff0000}, {0xff741b47}}));
    EXPECT_TRUE(IsMarked(presets, 7, 6));
    EXPECT_FALSE(IsMarked(presets, 0, 1));
}

TEST(ColorWidget, KeepsAnyColourButMarksOnlyAnExactPreset)
{
    ColorWidget presets(nullptr);
    EXPECT_EQ(presets.Color(), 0xffffffff);
    EXPECT_FALSE(IsMarked(presets, 7, 0));
    presets.SetColor(0xffff9900);
    EXPECT_TRUE(IsMarked(presets, 1, 1));
    presets.SetColor(0x80ff9900);
    EXPECT_FALSE(IsMarked(presets, 1, 1));
    EXPECT_EQ(presets.Color(), 0x80ff9900);
}

TEST(ColorWidget, HoverLastsThroughGapsAndDisabledCellsAreEmpty)
{
    ColorWidget presets(nullptr);
    const auto shown = [&] { return presets.grab().toImage().pixelColor(Cell(0, 0)); };
    MoveMouse(presets, Cell(0, 0));
    MoveMouse(presets, {20, 10});
    EXPECT_NE(shown(), QColor(Qt::black));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&presets, &leave);
    EXPECT_EQ(shown(), QColor(Qt::black));
    presets.setEnabled(false);
    EXPECT_EQ(shown(), presets.palette().window().color());
}

TEST_F(ColorPopup, StaysOpenWhilePresetsAreTriedAndGivesWayToTheNext)
{
    auto* presets = popup->findChild<ColorWidget*>();
    QTest::mouseClick(presets, Qt::LeftButton, {}, Cell(0, 1));
    QTest::mouseClick(presets, Qt::LeftButton, {}, Cell(3, 1));
    EXPECT_EQ(chosen, (QList<QColor>{Qt::red, Qt::green}));
    EXPECT_EQ(button.grab().toImage().pixelColor(10, 10), QColor(Qt::green));
    EXPECT_TRUE(popup->isVisible());

    ColorButton(Qt::black, &window).click();
    EXPECT_TRUE(PopupIsDeleted());
}

TEST_F(ColorPopup, OutlivesItsClosingToPassOnTheDialogsColour)
{
    QSignalSpy sent(popup, &ColorFrame::signals_Color);
    popup->slot_MoreColor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* dialog = window.findChild<QColorDialog*>();
    EXPECT_EQ(dialog->currentColor(), QColor("#123456"));
    dialog->setCurrentColor(QColor(1, 2, 3, 4));
    dialog->accept();
    EXPECT_EQ(sent, QList<QVariantList>{{qRgba(1, 2, 3, 4)}});
    EXPECT_EQ(chosen, QList<QColor>{QColor(1, 2, 3)});
    EXPECT_TRUE(PopupIsDeleted());
}

TEST_F(ColorPopup, CancellingTheDialogOnlyCloses)
{
    popup->slot_MoreColor();
    window.findChild<QColorDialog*>()->reject();
    EXPECT_TRUE(PopupIsDeleted());
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(ColorPopup, PickerCoversTheScreenAndStartsWhite)
{
    popup->slot_Picker();
    auto* picker = popup->findChild<PickerDlg*>();
    EXPECT_EQ(picker->geometry(), window.screen()->geometry());
    QTest::mouseClick(picker, Qt::LeftButton);
    EXPECT_EQ(chosen, QList<QColor>{Qt::white});
    EXPECT_TRUE(PopupIsDeleted());
}

TEST(PickerDlg, ReportsTheDevicePixelUnderTheMouseOnALeftReleaseOnly)
{
    QImage screen(200, 200, QImage::Format_RGB32);
    screen.fill(Qt::gray);
    screen.setPixel(61, 80, 0xffff9900);
    screen.setDevicePixelRatio(2);

    QWidget parent;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        PickerDlg picker(QPixmap::fromImage(screen), &parent);
        QSignalSpy picked(&picker, &PickerDlg::valueChanged);
        picker.show();
        MoveMouse(picker, {30.5, 40});
        MoveMouse(picker, {-5, 40});
        QTest::mousePress(&picker, button);
        EXPECT_TRUE(picker.isVisible());
        QTest::mouseRelease(&picker, button);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(picked,
                  button == Qt::LeftButton ? QList<QVariantList>{{0xffff9900}} : QList<QVariantList>());
    }
}

} // namespace kanvix
