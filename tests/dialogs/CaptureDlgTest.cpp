#include "dialogs/CaptureDlg.h"

#include "support/Support.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

namespace kanvix::test {
namespace {

// White, with a red square in the top-left corner; two pixels to a unit.
QPixmap ScreenPicture()
{
    QPixmap picture(QGuiApplication::primaryScreen()->size() * 2);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(0, 0, 10, 10, Qt::red);
    return picture;
}

struct CaptureDialog : testing::Test
{
    CaptureDialog() { dialog.show(); }

    void Drag(const QPoint& from, const QPoint& offset)
    {
        QTest::mousePress(&dialog, Qt::LeftButton, {}, from);
        QTest::mouseMove(&dialog, from + offset);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, from + offset);
    }

    CaptureDlg dialog{ScreenPicture(), nullptr};
    const QRect first = dialog.Selection();
    const QPoint button = first.topLeft() + QPoint(12, -12);
};

} // namespace

TEST_F(CaptureDialog, OnlyAClickOnTheButtonConfirms)
{
    EXPECT_EQ(dialog.geometry(), dialog.screen()->geometry());
    Drag(button, {-50, 0});
    Drag(button - QPoint(50, 0), {50, 0});
    EXPECT_TRUE(dialog.isVisible());
    Drag(button, {1, 1});
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Selection(), QRect(dialog.width() / 2 - 75, dialog.height() / 2 - 50, 150, 100));
}

TEST_F(CaptureDialog, TheRightButtonCancelsEvenOnTheButton)
{
    QTest::mouseClick(&dialog, Qt::RightButton, {}, button);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(CaptureDialog, TheSelectionStopsAtTheEdgesAndAtItsLeastSize)
{
    Drag(first.center(), {5000, 5000});
    EXPECT_EQ(dialog.Selection(), QRect(dialog.width() - 150, dialog.height() - 100, 150, 100));
    Drag(dialog.Selection().center(), {-5000, -5000});
    Drag(dialog.Selection().bottomRight(), {-300, 20});
    EXPECT_EQ(dialog.Selection(), QRect(0, 0, 8, 120));
}

TEST_F(CaptureDialog, TheCornerStaysOnTheScreenWhereverTheHandleWasGrabbed)
{
    for (const QPoint grip : {QPoint(0, 0), QPoint(-5, -5), QPoint(-8, 8), QPoint(6, -2)}) {
        Drag(dialog.Selection().bottomRight() + grip, {5000, 5000});
        EXPECT_EQ(dialog.Selection().bottomRight(), dialog.rect().bottomRight())
            << grip.x() << ',' << grip.y();
        const QImage cutout = dialog.Cutout();
        EXPECT_EQ(cutout.size(), dialog.Selection().size() * 2);
        for (int y = 0; y < cutout.height(); ++y) {
            for (int x = 0; x < cutout.width(); ++x)
                ASSERT_EQ(qAlpha(cutout.pixel(x, y)), 255) << x << ',' << y;
        }
        Drag(dialog.Selection().center(), {-5000, -5000});
        Drag(dialog.Selection().bottomRight() + grip, {-5000, -5000});
    }
}

TEST_F(CaptureDialog, TheButtonStaysOnTheScreen)
{
    Drag(first.center(), {0, -5000});
    EXPECT_EQ(dialog.PartAt({first.left(), 110}), CaptureDlg::CaptureButton);
    Drag(dialog.Selection().bottomRight(), {0, 5000});
    EXPECT_EQ(dialog.PartAt({first.left(), dialog.height() - 10}), CaptureDlg::CaptureButton);
}

TEST_F(CaptureDialog, TheCutoutHasTheScreensOwnUnshadedPixels)
{
    Drag(first.center(), QPoint(5, 5) - first.topLeft());
    const QImage cutout = dialog.Cutout();
    EXPECT_EQ(cutout.size(), QSize(300, 200));
    EXPECT_EQ(cutout.pixelColor(9, 9), QColor(Qt::red));
    EXPECT_EQ(cutout.pixelColor(10, 10), QColor(Qt::white));
}

TEST(CaptureDlg, TheOutlineShowsOnADarkScreenAndOnALightOne)
{
    for (const QColor ground : {QColor(Qt::black), QColor(Qt::white)}) {
        QPixmap picture(QGuiApplication::primaryScreen()->size());
        picture.fill(ground);
        CaptureDlg dialog(picture, nullptr);
        dialog.show();
        const QImage shown = dialog.grab().toImage();
        const QRect selection = dialog.Selection();
        QSet<QRgb> outline;
        for (int x = selection.left() + 20; x < selection.right() - 20; ++x)
            outline.insert(shown.pixel(x, selection.top()));
        EXPECT_TRUE(outline.contains(qRgb(255, 255, 255)) && outline.contains(qRgb(0, 0, 0)))
            << qPrintable(ground.name());
    }
}

} // namespace kanvix::test
