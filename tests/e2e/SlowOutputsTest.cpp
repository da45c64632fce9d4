// Outputs and page changes wait for slow pictures without stopping the window.

#include "base/picture/PictureHelper.h"
#include "e2e/Desktop.h"
#include "support/HostileDrawings.h"
#include "support/Processes.h"

#include <QElapsedTimer>
#include <QFile>

namespace kanvix::test {
namespace {

// What the user sees as at once, scaled as the helpers' budget is where the program runs slower.
const qint64 kAtOnceMs = PictureHelpers::BudgetMilliseconds() / 2;

// Enough that decoding them takes several budgets however many helpers work at once.
constexpr int kSlowDrawings = 24;
constexpr int kFinePictures = 4;
constexpr int kLateDrawing = 21;
// Where the canvas shows the page's corner, and the entries of the File menu.
constexpr QPoint kPageCorner(0, 103);
constexpr QPoint kFileMenu(25, 31);
constexpr QPoint kExportCurrentPage(131, 298);

/// The pictures' files, and a page that shows them, eight to a row in squares of 150.
QList<Entry> PicturePage(int index, const QByteArray& prefix, const QByteArray& suffix, int count,
                         const QByteArray& bytes)
{
    QByteArrayList names;
    QList<Entry> entries;
    for (int i = 0; i < count; ++i) {
        names += prefix + QByteArray::number(i) + suffix;
        entries += Small(names.last(), bytes);
    }
    return entries << Small(QString("page%1.xml").arg(index).toUtf8(), ImagePage(names));
}

/// A page of slow drawings, each its own file, then a page of small pictures that decode at once.
QString SlowPackage()
{
    return MakeFile("slow.kanvix",
                    Zipped(QList<Entry>{Small("manifest.xml", "<manifest><file/><file/></manifest>")}
                           + PicturePage(0, "slow", ".svg", kSlowDrawings, StrokedSpeck())
                           + PicturePage(1, "fine", ".png", kFinePictures, PngBytes(Qt::blue, {100, 100}))));
}

/// Where the canvas shows the middle of the numbered picture of a page.
QPoint PictureMiddle(int number)
{
    return kPageCorner + QPoint(number % 8 * 160 + 75, number / 8 * 160 + 75);
}

} // namespace

class SlowOutputs : public Desktop
{
protected:
    void OpenMenuEntry(const QPoint& title, const QPoint& entry)
    {
        Click(title);
        WaitUntil("the menu", [this] { return ProgramWindows() == 2; });
        Click(entry);
    }
};

// The window shows how far the wait has come, and Cancel ends it at once without writing the file.
TEST_F(SlowOutputs, AnExportWaitingForSlowDrawingsAnswersAndIsCancelled)
{
    QProcess& editor = StartEditor({SlowPackage()}, "slow - ");
    const QString path = TempPath("page.png");
    OpenMenuEntry(kFileMenu, kExportCurrentPage);
    WaitForWindow("Export");
    Type(path);
    QElapsedTimer timer;
    timer.start();
    Keys("Return");
    WaitForWindow("Talvenord Kanvix");
    const qint64 shown = timer.elapsed();
    timer.restart();
    Keys("Escape");
    WaitForWindow("slow - ");
    const qint64 cancelled = timer.elapsed();
    std::cerr << "The wait showed " << shown << " ms after the name, and closed " << cancelled
              << " ms after Cancel\n";
    EXPECT_LT(cancelled, kAtOnceMs);
    EXPECT_FALSE(QFile::exists(path));
    // The window takes input again.
    Click(kFileMenu);
    WaitUntil("the menu", [this] { return ProgramWindows() == 2; });
    Keys("Escape");
    Keys("ctrl+q");
    WaitForExit(editor);
}

// The page left stops its decodes: the shown page's pictures come while the former's are not given up.
TEST_F(SlowOutputs, TheShownPagesPicturesArriveBeforeTheFormerPagesSlowOnes)
{
    QProcess& editor = StartEditor({SlowPackage()}, "slow - ");
    WaitUntil("a helper at work", [&] { return !PictureHelpersOf(editor.processId()).isEmpty(); });
    Keys("Next");
    for (int number = 0; number < kFinePictures; ++number)
        WaitForPixel(PictureMiddle(number), Qt::blue);
    // A drawing given up shows crossed; one that waits shows its white frame. This one is far down the queue,
    // and shows on the second page in none of its pictures.
    const QPoint onCross = PictureMiddle(kLateDrawing) - QPoint(40, 40);
    Keys("Prior");
    WaitUntil("the former page", [&] { return Screenshot().pixel(PictureMiddle(0)) != qRgb(0, 0, 255); });
    EXPECT_EQ(Screenshot().pixelColor(onCross), Qt::white);
    Keys("ctrl+q");
    WaitForExit(editor);
}

} // namespace kanvix::test
