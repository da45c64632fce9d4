#include "Bench.h"

#include "base/Folders.h"
#include "base/Identity.h"
#include "base/Preferences.h"
#include "base/picture/PictureHelper.h"
#include "elements/Factory.h"
#include "support/Processes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace kanvix::bench {
namespace {

double Seconds(const Work& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

void CompareWith(benchmark::State& state, const Work& subject, const Work& reference, double target,
                 const Work& cleanUp)
{
    double bestSubject = qInf();
    double bestReference = qInf();
    for ([[maybe_unused]] auto iteration : state) {
        bestReference = std::min(bestReference, Seconds(reference));
        cleanUp();
        const double seconds = Seconds(subject);
        cleanUp();
        bestSubject = std::min(bestSubject, seconds);
        state.SetIterationTime(seconds);
    }
    const double ratio = bestSubject / bestReference;
    state.SetLabel(QString::asprintf("%.2f x the reference's %.2f ms; target %g: %s", ratio,
                                     bestReference * 1e3, target, ratio <= target ? "met" : "MISSED")
                       .toStdString());
}

ObjectList MakeObjects(int count, int perRow, const QList<KindId>& kinds)
{
    ObjectList objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(
            CreateObject(kinds[i % kinds.size()], QPoint(10 + i % perRow * 80, 10 + i / perRow * 40)));
    return objects;
}

void FillDocument(MainDoc& doc, int pageCount, const ObjectList& objects)
{
    PageList pages;
    for (int i = 1; i <= pageCount; ++i) {
        pages.push_back(
            std::make_unique<MainPage>(BoundsOf(objects).size().toSize(), QString("Page %1").arg(i)));
        pages.back()->objects = CloneAll(objects);
    }
    doc.ReplacePages(std::move(pages), {});
}

QList<KindId> CommonKinds()
{
    using enum KindId;
    return {Label, Button, TextInput, CheckBox, ComboBox, Link, Paragraph,
            Image, Icon,   List,      Canvas,   TabH,     Table};
}

void ResetPeakMemory()
{
    test::ResetPeakResident(QCoreApplication::applicationPid());
}

double PeakMegabytes()
{
    return double(test::PeakResidentBytes(QCoreApplication::applicationPid())) / (1 << 20);
}

QString PeakText(double peak, double before)
{
    return QString("peak %1 MiB (%2 MiB more)").arg(peak, 0, 'f', 0).arg(peak - before, 0, 'f', 0);
}

} // namespace kanvix::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QTemporaryDir data;
    kanvix::RegisterIdentity();
    kanvix::PictureHelpers::Instance().SetProgram(KANVIX_PICTURE_HELPER);
    kanvix::InitFolders(data.path());
    kanvix::LoadSettings();
    benchmark::RunSpecifiedBenchmarks();
}
