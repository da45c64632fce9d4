#include "base/picture/PictureHelper.h"

#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "support/HostileDrawings.h"
#include "support/Support.h"

#include <QElapsedTimer>
#include <QThread>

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
