#include "base/picture/PictureHelper.h"

#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "support/HostileDrawings.h"
#include "support/HostileFiles.h"
#include "support/Processes.h"
#include "support/Support.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <future>
#include <thread>

using namespace kanvix;
using namespace kanvix::test;

namespace {

PictureRequest RequestOf(const QString& path, const QSize& pixels, bool gray = false)
{
    PictureRequest request;
    request.path = path;
    request.pixels = pixels;
    request.gray = gray;
    request.cost = 64 << 20;
    return request;
}

// Well within the time that a helper's budget gives it, which it may spend on several threads at once.
qint64 AtOnce()
{
    return PictureHelpers::BudgetMilliseconds() / 4;
}

// Far more work at this size than a helper's budget allows.
QString CostlyDrawing()
{
    return MakeFile("costly.svg", CoveringRectangles());
}

} // namespace

TEST(PictureHelpers, AnswerAsThisProcessWould)
{
    const struct
    {
        const char* name;
        QString path;
        QSize pixels;
        bool gray;
        QSize size;
    } rows[] = {
        {"a picture at a smaller size",
         MakeFile("red.png", PngBytes(Qt::red, {60, 40})),
         {30, 20},
         false,
         {60, 40}},
        {"a photo greyed", MakeFile("blue.jpg", JpegBytes(Qt::blue, {64, 48})), {64, 48}, true, {64, 48}},
        {"a drawing",
         MakeFile("d.svg", kSvgStart + "<rect width='5' height='10' fill='green'/></svg>"),
         {40, 40},
         false,
         {10, 10}},
        {"a damaged picture", MakeFile("bad.png", "\x89PNG\r\n\x1a\nnot really"), {10, 10}, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PictureRequest request = RequestOf(row.path, row.pixels, row.gray);
        const PictureAnswer helped = PictureHelpers::Instance().Run(request);
        const PictureAnswer here = AnswerPictureRequest(request);
        EXPECT_EQ(helped.size, row.size);
        EXPECT_EQ(helped.image.isNull(), row.size.isEmpty());
        EXPECT_EQ(helped.image, here.image);
    }
}

TEST(PictureHelpers, WorkPastTheBudgetIsStoppedWhateverItIsSpentOn)
{
    QList<QString> drawings{CostlyDrawing()};
    for (const DrawingMaker& drawing : SlowDrawings())
        drawings += MakeFile(QString::number(drawings.size()) + ".svg", drawing.make());
    QElapsedTimer timer;
    timer.start();
    // All at once: each helper spends its own budget.
    std::vector<std::future<PictureAnswer>> answers;
    for (const QString& path : drawings)
        answers.push_back(std::async(std::launch::async, [path] {
            return PictureHelpers::Instance().Run(RequestOf(path, {600, 600}));
        }));
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "costly" : SlowDrawings()[i - 1].name);
        const bool stopped = answers[i].get().image.isNull();
        EXPECT_TRUE(stopped || (i > 0 && !SlowDrawings()[i - 1].pastBudget));
    }
    // A helper that gets too little of the processor to spend its budget meets its bound on the clock.
    EXPECT_LT(timer.elapsed(), 15 * PictureHelpers::BudgetMilliseconds());
    const QString small = MakeFile("small.png", PngBytes(Qt::red));
    EXPECT_FALSE(PictureHelpers::Instance().Run(RequestOf(small, {8, 8})).image.isNull());
}

TEST(PictureHelpers, AHelperKilledOrStoppedInTheMiddleCostsThatPictureAlone)
{
    const QString costly = CostlyDrawing();
    const QString small = MakeFile("small.png", PngBytes(Qt::red));
    for (const bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed" : "stopped");
        std::stop_source stop;
        auto answer = std::async(std::launch::async, [&] {
            return PictureHelpers::Instance().Run(RequestOf(costly, {600, 600}), stop.get_token());
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QElapsedTimer timer;
        timer.start();
        if (kill)
            EXPECT_GE(KillPictureHelpers(), 1);
        else
            stop.request_stop();
        EXPECT_TRUE(answer.get().image.isNull());
        EXPECT_LT(timer.elapsed(), AtOnce());
        EXPECT_FALSE(PictureHelpers::Instance().Run(RequestOf(small, {8, 8})).image.isNull());
    }
}

TEST(PictureHelpers, OnceStoppedForQuittingTheyDecodeNothing)
{
    const QString costly = CostlyDrawing();
    const QString small = MakeFile("small.png", PngBytes(Qt::red));
    auto answer = std::async(std::launch::async, [&] {
        return PictureHelpers::Instance().Run(RequestOf(costly, {600, 600}));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer timer;
    timer.start();
    const QString program = PictureHelpers::Instance().Program();
    PictureHelpers::Instance().StopAll();
    EXPECT_TRUE(answer.get().image.isNull());
    EXPECT_TRUE(PictureHelpers::Instance().Run(RequestOf(small, {8, 8})).image.isNull());
    EXPECT_LT(timer.elapsed(), AtOnce());
    PictureHelpers::Instance().SetProgram(program);
    EXPECT_FALSE(PictureHelpers::Instance().Run(RequestOf(small, {8, 8})).image.isNull());
}

TEST(Picture, OneWhoseRenderGoesPastTheBudgetTurnsNullAndOneLetGoStopsItsRender)
{
    const QString costly = CostlyDrawing();
    // The same drawing of fewer rectangles shows: it is the work that the budget stops.
    const QString cheap =
        MakeFile("cheap.svg",
                 RepeatedDrawing({}, "<rect width='10' height='10' fill='red' fill-opacity='0.5'/>", 10, {}));
    EXPECT_FALSE(Picture(cheap).Render({600, 600}).isNull());
    QImage device(600, 600, QImage::Format_RGB32);
    QPainter painter(&device);
    QElapsedTimer timer;
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "let go");
        timer.start();
        {
            std::optional<Picture> picture(std::in_place, costly);
            ASSERT_FALSE(picture->IsNull());
            EXPECT_FALSE(picture->Draw(painter, QRectF(0, 0, 600, 600)));
            if (kept) {
                ASSERT_TRUE(PicturesArrive());
                EXPECT_TRUE(picture->IsNull());
            }
            timer.start();
        }
        ASSERT_TRUE(PicturesArrive());
        if (!kept) {
            EXPECT_LT(timer.elapsed(), AtOnce());
        }
    }
}

namespace {

// What a helper writes once it holds a request, and the header of its answer, as the program lays them out.
const QByteArray kBegun = "1BPK";
struct AnswerHeader
{
    qint32 size[2];
    qint32 pixels[2];
    quint32 format;
    quint64 bytes;
};
static_assert(sizeof(AnswerHeader) == 32);

QByteArray AnswerOf(QSize size, QSize pixels, quint32 format, quint64 bytes, qsizetype sent)
{
    const AnswerHeader header{
        {size.width(), size.height()}, {pixels.width(), pixels.height()}, format, bytes};
    return kBegun + QByteArray(reinterpret_cast<const char*>(&header), sizeof header)
           + QByteArray(sent, '\x7f');
}

// A helper that runs the shell's lines instead of the program's, and then waits.
QString ScriptHelper(const QString& name, const QString& lines)
{
    const QString path = MakeFile(name, ("#!/bin/sh\n" + lines + "\nexec /bin/sleep 300\n").toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Sets the helper program for the scope, and the test's own again at its end.
struct HelperProgram
{
    explicit HelperProgram(const QString& program) { PictureHelpers::Instance().SetProgram(program); }
    ~HelperProgram() { PictureHelpers::Instance().SetProgram(own); }
    const QString own = PictureHelpers::Instance().Program();
};

bool Eventually(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < kHangMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

} // namespace

TEST(PictureHelpers, AnAnswerIsHeldToWhatItsRequestAsked)
{
    const quint32 rgb = QImage::Format_RGB32;
    const struct
    {
        const char* name;
        QSize pixels, fit;
        qint64 cost;
        QByteArray answer;
        bool shows;
    } rows[] = {
        {"a true answer", {2, 2}, {}, 1 << 20, AnswerOf({2, 2}, {2, 2}, rgb, 16, 16), true},
        {"in a format past every format", {2, 2}, {}, 1 << 20, AnswerOf({2, 2}, {2, 2}, 64, 16, 16), false},
        {"of sides whose bytes overflow",
         {},
         {},
         1 << 20,
         AnswerOf({8, 8}, {INT_MAX, INT_MAX}, rgb, 16, 0),
         false},
        {"past its fit, then silent",
         {},
         {64, 64},
         1 << 20,
         AnswerOf({8192, 8192}, {8192, 8192}, rgb, 1 << 28, 0),
         false},
        {"of other pixels than asked", {4, 4}, {}, 1 << 20, AnswerOf({8, 8}, {8, 8}, rgb, 256, 256), false},
        {"past its natural size", {}, {}, 1 << 20, AnswerOf({8, 8}, {16, 16}, rgb, 1024, 1024), false},
        {"past its cost", {}, {}, 1 << 20, AnswerOf({1024, 1024}, {1024, 1024}, rgb, 1 << 22, 0), false},
        {"without saying that it began",
         {2, 2},
         {},
         1 << 20,
         AnswerOf({2, 2}, {2, 2}, rgb, 16, 16).mid(4),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString answer = MakeFile("answer", row.answer);
        const HelperProgram program(ScriptHelper("helper", "/bin/cat '" + answer + "' >&3"));
        PictureRequest request;
        request.path = MakeFile("any.png", PngBytes(Qt::red));
        request.pixels = row.pixels;
        request.fit = row.fit;
        request.cost = row.cost;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(PictureHelpers::Instance().Run(request).image.isNull(), !row.shows);
        // Refused before anything is allocated or waited for.
        EXPECT_LT(timer.elapsed(), AtOnce());
    }
}

TEST(PictureHelpers, AHelperIsBoundByItsMemoryBudget)
{
    // It takes 512 MiB in a fraction of a second of the processor, and never answers: only the memory bound
    // ends it before its clock.
    const HelperProgram program(ScriptHelper("hungry",
                                             "printf 1BPK >&3\nexec /usr/bin/awk 'BEGIN { s = "
                                             "\"0123456789abcdef\"; for (i = 0; i < 25; i++) s = s s; "
                                             "system(\"/bin/sleep 300\") }'"));
    PictureRequest request;
    request.path = MakeFile("any.png", PngBytes(Qt::red));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(PictureHelpers::Instance().Run(request).image.isNull());
    EXPECT_LT(timer.elapsed(), AtOnce());
}

TEST(PictureHelpers, TheWindowsEndOfTheSocketKeepsToTheStop)
{
    // A helper that never reads: a request of many bytes fills the socket.
    const HelperProgram program(ScriptHelper("deaf", ""));
    PictureRequest request;
    request.bytes = QByteArray(8 << 20, '\0');
    std::stop_source stop;
    auto answer = std::async(std::launch::async,
                             [&] { return PictureHelpers::Instance().Run(request, stop.get_token()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer timer;
    timer.start();
    stop.request_stop();
    ASSERT_EQ(answer.wait_for(std::chrono::milliseconds(kHangMs)), std::future_status::ready);
    EXPECT_TRUE(answer.get().image.isNull());
    EXPECT_LT(timer.elapsed(), AtOnce());
    EXPECT_TRUE(PictureHelpers::Instance().Unavailable().isEmpty()) << "a stopped request says nothing of it";
}

TEST(PictureHelpers, AHelperHoldsItsSocketAloneAndTakesWhatItStartsAlongWhenKilled)
{
    const QString pidFile = TempPath("pid"), childFile = TempPath("child");
    const HelperProgram program(ScriptHelper(
        "nosy",
        QString("echo $$ > '%1'; /bin/sleep 300 & echo $! > '%2'; printf 1BPK >&3").arg(pidFile, childFile)));
    // One that the process holds without close-on-exec, as one it inherited would be.
    const int inherited = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(inherited, 0);
    qputenv("KANVIX_NOT_FOR_HELPERS", "1");
    std::stop_source stop;
    PictureRequest request;
    request.path = MakeFile("any.png", PngBytes(Qt::red));
    auto answer = std::async(std::launch::async,
                             [&] { return PictureHelpers::Instance().Run(request, stop.get_token()); });
    ASSERT_TRUE(Eventually([&] { return ContentOf(childFile).endsWith('\n'); }));
    const QByteArray helper = ContentOf(pidFile).trimmed();
    const qint64 child = ContentOf(childFile).trimmed().toLongLong();
    QStringList descriptors = QDir("/proc/" + helper + "/fd").entryList(QDir::Files | QDir::System);
    descriptors.sort();
    EXPECT_EQ(descriptors, QStringList({"0", "1", "2", "3"}));
    EXPECT_FALSE(ContentOf("/proc/" + helper + "/environ").contains("KANVIX_NOT_FOR_HELPERS"));
    stop.request_stop();
    EXPECT_TRUE(answer.get().image.isNull());
    EXPECT_TRUE(Eventually([&] { return !Runs(child); }));
    ::close(inherited);
    qunsetenv("KANVIX_NOT_FOR_HELPERS");
}

TEST(PictureHelpers, APictureWhoseIdleHelperWasStoppedGetsAFreshOne)
{
    const QString small = MakeFile("small.png", PngBytes(Qt::red));
    std::vector<std::future<PictureAnswer>> answers;
    for (int i = 0; i < 3; ++i)
        answers.push_back(std::async(std::launch::async, [&] {
            return PictureHelpers::Instance().Run(RequestOf(small, {8, 8}));
        }));
    for (auto& answer : answers)
        EXPECT_FALSE(answer.get().image.isNull());
    const QList<qint64> idle = PictureHelpersOf(QCoreApplication::applicationPid());
    ASSERT_FALSE(idle.isEmpty());
    for (const qint64 pid : idle)
        ::kill(pid_t(pid), SIGSTOP);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(PictureHelpers::Instance().Run(RequestOf(small, {8, 8})).image.isNull());
    for (const qint64 pid : idle)
        ::kill(pid_t(pid), SIGCONT);
}

TEST(PictureHelpers, AHelperThatCannotRunSaysWhyOnce)
{
    const QString folder = TempPath("folder/kanvix-picture");
    QDir().mkpath(folder);
    const QString plain = MakeFile("plain", "#!/bin/sh\n");
    const struct
    {
        const char* name;
        QString program;
        const char* why;
    } rows[] = {
        {"missing", TempPath("nowhere/kanvix-picture"),
         "Pictures cannot be shown: the picture helper %1 is missing."},
        {"not a program", plain, "Pictures cannot be shown: the picture helper %1 cannot be run."},
        {"a folder", folder, "Pictures cannot be shown: the picture helper %1 is a folder."},
        {"one that ends at once", "/bin/false",
         "Pictures cannot be shown: the picture helper %1 ends as soon as it starts."},
    };
    const QString good = MakeFile("good.png", PngBytes(Qt::red, {100, 100}));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const HelperProgram program(row.program);
        QStringList told;
        QObject receiver;
        QObject::connect(&PictureHelpers::Instance(), &PictureHelpers::signal_Unavailable, &receiver,
                         [&](const QString& why) { told += why; });
        EXPECT_TRUE(PictureHelpers::Instance().Run(RequestOf(good, {100, 100})).image.isNull());
        EXPECT_TRUE(PictureHelpers::Instance().Run(RequestOf(good, {50, 50})).image.isNull());
        const QString why = QString(row.why).arg(row.program);
        EXPECT_EQ(told, QStringList{why});
        EXPECT_EQ(CannotDecodeMessage(), why) << "a good picture is not called damaged";
    }
    EXPECT_EQ(CannotDecodeMessage(), "The picture is damaged or too large.");
}

TEST(PictureHelpers, AHelperThatCannotStartForWantOfDescriptorsCostsThatPictureAlone)
{
    const QString good = MakeFile("good.png", PngBytes(Qt::red, {100, 100}));
    // Without idle helpers, the next request has to start one.
    const HelperProgram program(PictureHelpers::Instance().Program());
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit none{0, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    const bool failed = PictureHelpers::Instance().Run(RequestOf(good, {100, 100})).image.isNull();
    ::setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(PictureHelpers::Instance().Unavailable().isEmpty());
    EXPECT_FALSE(PictureHelpers::Instance().Run(RequestOf(good, {100, 100})).image.isNull());
}

TEST(PictureHelpers, APictureOfManyBytesBesidesItsPixelsDecodesFromBytesAsFromItsFile)
{
    const QByteArray png = WithPngChunks(PngBytes(Qt::red, {100, 100}),
                                         PngChunk("tEXt", "Comment\0" + QByteArray(60 << 20, 'a')));
    const QString path = MakeFile("texted.png", png);
    QBuffer bytes;
    bytes.setData(ContentOf(path));
    bytes.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadImage(path).size(), QSize(100, 100));
    EXPECT_EQ(ReadImage(bytes).size(), QSize(100, 100));
}

// Found by fuzzing the helper's reader of requests: such a render takes minutes, though its pixels fit.
TEST(PictureHelpers, ADrawingIsNotRenderedAtASideLongerThanTheProgramDraws)
{
    PictureRequest request;
    request.kind = PictureRequest::Kind::Drawing;
    request.bytes =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10' "
        "fill='red'/><text x='1' y='9'>x</text></svg>";
    request.pixels = {5, 524291};
    const PictureAnswer answer = AnswerPictureRequest(request);
    EXPECT_EQ(answer.size, QSize(20, 10));
    EXPECT_TRUE(answer.image.isNull());
    request.pixels = {5, 16384};
    EXPECT_EQ(AnswerPictureRequest(request).image.size(), request.pixels);
}

// An output's first pass asks for the decodes of its pictures without waiting, even under a wait, and waits
// for those alone; a picture of a page left stops its decode but keeps what it holds.
TEST(Picture, AQueuingPassAsksWithoutWaitingAndAStopKeepsTheRenderings)
{
    PictureStore& store = PictureStore::Instance();
    const Picture fine(MakeFile("fine.png", RgbPngBytes(Qt::red, {1200, 600})));
    const Picture costly(CostlyDrawing());
    QImage device(600, 600, QImage::Format_RGB32);
    QPainter painter(&device);
    EXPECT_FALSE(costly.Draw(painter, QRectF(0, 0, 600, 600)));
    const PictureStore::Asked asked;
    {
        const WaitForPictures wait;
        const QueuePictures queue;
        EXPECT_FALSE(fine.Draw(painter, QRectF(0, 0, 120, 60)));
    }
    EXPECT_EQ(asked.Pictures().size(), 1u);
    QElapsedTimer timer;
    timer.start();
    while (store.Pending(asked.Pictures()) > 0 && timer.elapsed() < kHangMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(store.Pending(asked.Pictures()), 0);
    EXPECT_TRUE(store.IsBusy()) << "the costly drawing, which the pass did not ask for";

    timer.start();
    costly.StopDecoding(true);
    ASSERT_TRUE(PicturesArrive());
    EXPECT_LT(timer.elapsed(), AtOnce());
    // Stopped, not given up.
    EXPECT_FALSE(costly.IsNull());

    const qint64 held = store.HeldBytes();
    fine.StopDecoding(true);
    EXPECT_EQ(store.HeldBytes(), held);
    {
        const WaitForPictures wait;
        EXPECT_TRUE(fine.Draw(painter, QRectF(0, 0, 120, 60)));
    }
    fine.StopDecoding();
    EXPECT_LT(store.HeldBytes(), held);
}
