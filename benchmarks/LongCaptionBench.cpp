#include "Bench.h"
#include "canvas/TextEditWidget.h"
#include "elements/Factory.h"
#include "model/Caption.h"
#include "model/PagePainter.h"
#include "storage/Package.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

namespace kanvix::bench {
namespace {

// A caption of 50 MB, as one line and as a million lines. Each should cost what shows, whatever its length.
constexpr qsizetype kLength = 50'000'000;

QString LongCaption(bool manyLines)
{
    return manyLines ? QString("[x] a line of text, with -words- in it, and a comma\n").repeated(kLength / 52)
                     : QString("word, *another* word ").repeated(kLength / 21);
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Worst
{
    void Note(double ms, KindId id, bool manyLines)
    {
        if (ms > this->ms)
            *this = {ms, QString("%1 (%2)").arg(KindName(id), manyLines ? "lines" : "one line")};
    }

    double ms = 0;
    QString what = {};
};

// Fits and paints an element of each kind with the caption at zoom 1, 3 and 0.1 in a 1920 x 1080 view, and
// reports the slowest kind of each step.
void LongCaptionOfEachKind(benchmark::State& state)
{
    Worst fit, paint;
    QImage view(1920, 1080, QImage::Format_RGB32);
    for ([[maybe_unused]] auto iteration : state) {
        double total = 0;
        for (const bool manyLines : {false, true}) {
            const QString caption = LongCaption(manyLines);
            for (int id = 0; id < kElementKindCount; ++id) {
                const ObjectPtr object = CreateObject(KindId(id), {10, 10});
                object->caption = caption;
                const double fitted = Milliseconds([&] { object->AutoSize(); });
                fit.Note(fitted, KindId(id), manyLines);
                total += fitted;
                for (const qreal zoom : {1.0, 3.0, 0.1}) {
                    const double painted = Milliseconds([&] {
                        view.fill(Qt::white);
                        QPainter painter(&view);
                        painter.scale(zoom, zoom);
                        RenderObjects(painter, {object});
                    });
                    paint.Note(painted, KindId(id), manyLines);
                    total += painted;
                }
            }
        }
        state.SetIterationTime(total / 1e3);
    }
    state.SetLabel(QString("slowest AutoSize %1 ms, %2; slowest paint %3 ms, %4")
                       .arg(fit.ms, 0, 'f', 1)
                       .arg(fit.what)
                       .arg(paint.ms, 0, 'f', 1)
                       .arg(paint.what)
                       .toStdString());
}
BENCHMARK(LongCaptionOfEachKind)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Saves and opens a package whose one paragraph holds the caption.
void LongCaptionPackage(benchmark::State& state)
{
    const bool manyLines = state.range(0) != 0;
    MainDoc doc;
    ObjectPtr paragraph = CreateObject(KindId::Paragraph, {10, 10});
    paragraph->caption = LongCaption(manyLines);
    FillDocument(doc, 1, {paragraph});
    const QString path = g_DataDir + "/long.kanvix";
    double save = qInf(), open = qInf();
    for ([[maybe_unused]] auto iteration : state) {
        save = std::min(save, Milliseconds([&] {
                            if (!SavePackage(doc, path))
                                qFatal("cannot save");
                        }));
        open = std::min(open, Milliseconds([&] {
                            MainDoc opened;
                            if (!OpenPackage(opened, path, false).errors.isEmpty())
                                qFatal("cannot open");
                        }));
        state.SetIterationTime((save + open) / 1e3);
    }
    state.SetLabel(QString("%1: save %2 ms, open %3 ms; target 2000 each")
                       .arg(manyLines ? "a million lines" : "one line")
                       .arg(save, 0, 'f', 0)
                       .arg(open, 0, 'f', 0)
                       .toStdString());
}
BENCHMARK(LongCaptionPackage)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Opens the caption editor on a long caption, shows it, and reads the caption back: a line of 200,000
// characters, 4 MB in lines, and the captions of 50 MB.
void LongCaptionEditor(benchmark::State& state)
{
    const QString caption = state.range(0) == 0   ? QString("word ").repeated(40'000)
                            : state.range(0) == 1 ? QString("a line of text\n").repeated(4'000'000 / 15)
                                                  : LongCaption(state.range(0) == 3);
    double open = qInf(), read = qInf();
    for ([[maybe_unused]] auto iteration : state) {
        std::unique_ptr<TextEditWidget> editor;
        open = std::min(open, Milliseconds([&] {
                            editor = std::make_unique<TextEditWidget>(DefaultCaptionFont(), caption, nullptr);
                            editor->resize(800, 400);
                            editor->show();
                            QCoreApplication::processEvents();
                        }));
        QString text;
        read = std::min(read, Milliseconds([&] { text = editor->Text(); }));
        if (text != caption)
            qFatal("the caption did not come back");
        state.SetIterationTime((open + read) / 1e3);
    }
    state.SetLabel(QString("%1 characters: open %2 ms, read back %3 ms")
                       .arg(caption.size())
                       .arg(open, 0, 'f', 1)
                       .arg(read, 0, 'f', 1)
                       .toStdString());
}
BENCHMARK(LongCaptionEditor)->DenseRange(0, 3)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kanvix::bench
