#include "base/picture/PictureHelper.h"
#include "e2e/Desktop.h"
#include "support/HostileDrawings.h"
#include "support/Processes.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <map>

namespace kanvix::test {
namespace {

// What the user sees as at once: the end of the program or of a dialog, and of the helpers it stopped; scaled
// as the helpers' budget is where the program runs slower.
const qint64 kAtOnceMs = PictureHelpers::BudgetMilliseconds() / 2;

// The page's elements, in page units.
constexpr QRect kCostly(20, 20, 600, 600);
constexpr QRect kFine(660, 20, 150, 150);
constexpr QRect kRectangle(660, 200, 150, 150);
constexpr QRect kButton(660, 380, 150, 40);
// Where the canvas shows, below the bars and beside the dock, and where it shows the page's corner.
constexpr QRect kCanvas(0, 105, 1030, 795);
constexpr QPoint kPageCorner(0, 103);
// The Load... button of an image's panel, as it stands beside a new image, and the image dialog in the middle
// of the window.
constexpr QPoint kLoad(172, 365);
constexpr QPoint kBrowse(1003, 201);
constexpr QPoint kCancel(1004, 635);
constexpr QRect kSpinner(728, 403, 32, 32);

/// An element of the page as its file holds it, with what it holds inside.
QByteArray Element(KindId kind, const QRect& rect, const QByteArray& inside)
{
    return QString("<object objectID='%1' x='%2' y='%3' width='%4' height='%5'>")
               .arg(int(kind))
               .arg(rect.x())
               .arg(rect.y())
               .arg(rect.width())
               .arg(rect.height())
               .toUtf8()
           + inside + "</object>";
}

/// A package of one page: a drawing that renders far past a helper's budget, a small picture that decodes at
/// once, a rectangle and a button.
QString CostlyPackage()
{
    const QByteArray page = "<kanvix width='900' height='700'><objects>"
                            + Element(KindId::Image, kCostly, "<properties image='costly.svg'/>")
                            + Element(KindId::Image, kFine, "<properties image='fine.png'/>")
                            + Element(KindId::Canvas, kRectangle, {})
                            + Element(KindId::Button, kButton, "<text><p>Sign in</p></text>")
                            + "</objects></kanvix>";
    return MakeFile("costly.kanvix",
                    Zipped({Small("manifest.xml", "<manifest><file/></manifest>"), Small("page0.xml", page),
                            Small("costly.svg", CoveringRectangles()),
                            Small("fine.png", PngBytes(Qt::blue, {100, 100}))}));
}

QPoint OnScreen(const QPoint& point)
{
    return kPageCorner + point;
}

QRect OnScreen(const QRect& rect)
{
    return rect.translated(kPageCorner);
}

/// The helpers of the program that are at work, whose processor time grows while the others wait; one that
/// gets a tenth of a core on a busy machine counts.
QList<qint64> BusyHelpers(qint64 program)
{
    constexpr int kSampleMs = 200;
    std::map<qint64, qint64> spent;
    for (const qint64 helper : PictureHelpersOf(program))
        spent[helper] = ProcessorMilliseconds(helper);
    QThread::msleep(kSampleMs);
    QList<qint64> busy;
    for (const auto& [helper, former] : spent) {
        if (ProcessorMilliseconds(helper) - former >= kSampleMs / 10)
            busy += helper;
    }
    return busy;
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

/// The pixels of the canvas that differ between the screenshots, outside the rectangle.
int ChangedOutside(const QImage& before, const QImage& after, const QRect& rect)
{
    int changed = 0;
    for (int y = kCanvas.top(); y <= kCanvas.bottom(); ++y) {
        for (int x = kCanvas.left(); x <= kCanvas.right(); ++x)
            changed += !rect.contains(x, y) && before.pixel(x, y) != after.pixel(x, y);
    }
    return changed;
}

} // namespace

class CostlyPictures : public Desktop
{
protected:
    /// Waits until a helper of the program is at work on a picture.
    QList<qint64> WaitForWork(qint64 program)
    {
        QList<qint64> busy;
        WaitUntil("a helper at work", [&] { return !(busy = BusyHelpers(program)).isEmpty(); });
        return busy;
    }
};

// The program stops the helpers at work instead of waiting for their renders, and leaves none behind.
TEST_F(CostlyPictures, QuittingDuringALongRenderEndsWithinASecond)
{
    QProcess& editor = StartEditor({CostlyPackage()}, "costly - ");
    const qint64 program = editor.processId();
    WaitForWork(program);
    const QList<qint64> helpers = PictureHelpersOf(program);
    QElapsedTimer timer;
    timer.start();
    Keys("ctrl+q");
    ASSERT_TRUE(editor.waitForFinished(60'000));
    const qint64 quit = timer.elapsed();
    std::cerr << "Quit " << quit << " ms after the key, during the render\n";
    EXPECT_LT(quit, kAtOnceMs);
    for (const qint64 helper : helpers)
        EXPECT_FALSE(Runs(helper)) << "helper " << helper;
    WaitForExit(editor);
}

// As a crash of the helper would: the picture shows as one that cannot be decoded, and nothing else changes.
TEST_F(CostlyPictures, AHelperKilledInTheMiddleOfADecodeCostsThatPictureAlone)
{
    QProcess& editor = StartEditor({CostlyPackage()}, "costly - ");
    WaitForPixel(OnScreen(kFine.center()), Qt::blue);
    const QList<qint64> busy = WaitForWork(editor.processId());
    const QImage before = Screenshot();
    const QPoint middle = OnScreen(kCostly.center());
    // Its frame while it is decoded is not crossed out.
    ASSERT_EQ(before.pixel(middle), qRgb(255, 255, 255));
    for (const qint64 helper : busy) {
        // Killed before its budget would have stopped it.
        EXPECT_LT(ProcessorMilliseconds(helper), PictureHelpers::BudgetMilliseconds());
        EXPECT_EQ(::kill(pid_t(helper), SIGKILL), 0);
    }

    WaitUntil("the crossed frame", [&] { return Screenshot().pixel(middle) != before.pixel(middle); });
    const QImage after = Screenshot();
    // The smoothed lines of the cross may reach a pixel past its frame.
    EXPECT_EQ(ChangedOutside(before, after, OnScreen(kCostly).adjusted(-3, -3, 3, 3)), 0);
    EXPECT_EQ(after.pixelColor(OnScreen(kFine.center())), Qt::blue);
    // Crossed from corner to corner, and white besides.
    EXPECT_NE(after.pixel(OnScreen(kCostly.topLeft() + QPoint(100, 100))), qRgb(255, 255, 255));
    EXPECT_TRUE(IsBlank(after.copy(OnScreen(QRect(kCostly.center() - QPoint(10, 150), QSize(20, 20))))));
    Keys("ctrl+q");
    WaitForExit(editor);
}

// The preview's helper is killed with the dialog, and its work is not handed to another.
TEST_F(CostlyPictures, CancelInTheImageDialogStopsThePreviewAtOnce)
{
    const QString drawing = MakeFile("costly.svg", CoveringRectangles());
    QProcess& editor = StartEditor();
    QuickAdd("Image");
    Click(kLoad);
    WaitForWindow("Image");
    Click(kBrowse);
    WaitForWindow("Open");
    Type(drawing);
    Keys("Return");
    WaitForWindow("Image");
    WaitUntil("the spinner", [this] { return !IsBlank(Screenshot().copy(kSpinner)); });
    const QList<qint64> busy = WaitForWork(editor.processId());

    QElapsedTimer timer;
    timer.start();
    Click(kCancel);
    WaitUntil("the dialog to close", [this] { return ProgramWindows() == 1; });
    const qint64 closed = timer.elapsed();
    WaitUntil("the end of the preview's helper", [&] { return std::ranges::none_of(busy, Runs); });
    const qint64 ended = timer.elapsed();
    std::cerr << "Closed " << closed << " ms after Cancel, its helper ended after " << ended << " ms\n";
    EXPECT_LT(closed, kAtOnceMs);
    EXPECT_LT(ended, kAtOnceMs);
    EXPECT_EQ(BusyHelpers(editor.processId()), QList<qint64>());
}

// A program installed without its helper shows every picture crossed, and says why in a box of its own, once.
TEST_F(CostlyPictures, WithoutItsHelperTheWindowSaysThatPicturesCannotBeShown)
{
    const QString alone = TempPath("alone/kanvix");
    ASSERT_TRUE(QFile::copy(KANVIX_PROGRAM, alone));
    const QByteArray page = "<kanvix width='900' height='700'><objects>"
                            + Element(KindId::Image, kFine, "<properties image='fine.png'/>")
                            + Element(KindId::Image, kRectangle, "<properties image='other.png'/>")
                            + "</objects></kanvix>";
    const QString package = MakeFile(
        "fine.kanvix", Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                               Small("page0.xml", page), Small("fine.png", PngBytes(Qt::blue, {100, 100})),
                               Small("other.png", PngBytes(Qt::red, {100, 100}))}));
    QProcess& editor = Spawn(alone, {package});
    WaitUntil("the message", [this] { return ProgramWindows() == 2; });
    Keys("Return");
    WaitUntil("the message to close", [this] { return ProgramWindows() == 1; });
    Keys("ctrl+q");
    WaitForExit(editor);
    EXPECT_TRUE(editor.readAllStandardError().contains("Pictures cannot be shown: the picture helper"));
}

} // namespace kanvix::test
