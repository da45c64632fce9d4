#include "Bench.h"
#include "canvas/ScrollArea.h"
#include "canvas/commands/OrderCommands.h"
#include "canvas/commands/StructureCommands.h"
#include "elements/Painters.h"
#include "storage/CustomizeLibrary.h"

#include <QApplication>
#include <QMouseEvent>

namespace kanvix::bench {
namespace {

constexpr int kMany = 10'000;

// One page of buttons in a shown view.
struct Sample
{
    explicit Sample(int count)
    {
        FillDocument(doc, 1, MakeObjects(count, 100, {KindId::Button}));
        area.resize(1920, 1080);
        area.show();
        QCoreApplication::processEvents();
    }

    void Mouse(QEvent::Type type, const QPointF& position)
    {
        QMouseEvent event(type, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QCoreApplication::sendEvent(&view, &event);
    }

    void RepaintAll()
    {
        view.RepaintAll();
        QCoreApplication::processEvents();
    }

    void SelectAll()
    {
        doc.ClearSelection();
        doc.AddToSelection(doc.CurrentObjects(), false);
        doc.UpdateView(doc.SelectedObjects());
    }

    MainDoc doc;
    CustomizeLibrary library;
    ScrollArea area{doc, library};
    MainView& view = area.View();
};

void FullRepaint(benchmark::State& state)
{
    Sample sample(kMany);
    QImage image(sample.area.viewport()->size(), QImage::Format_RGB32);
    const ObjectList visible = Filtered(sample.doc.CurrentObjects(), [&](const ObjectPtr& object) {
        return object->Rect().intersects(image.rect());
    });
    const auto paintBare = [&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(250, 250, 250));
        painter.setPen(QPen(sample.doc.gridColor, 0));
        for (int x = 0; x < image.width(); x += sample.doc.gridStepX)
            painter.drawLine(x, 0, x, image.height());
        for (int y = 0; y < image.height(); y += sample.doc.gridStepY)
            painter.drawLine(0, y, image.width(), y);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(DefaultCaptionFont());
        painter.setPen(ObjectPen());
        for (const ObjectPtr& button : visible) {
            const QRectF face = button->Rect().adjusted(0, 0, -3, -3);
            painter.fillRect(face.translated(3, 3), Qt::black);
            painter.fillRect(face, Qt::white);
            painter.drawRect(face);
            painter.drawText(face, kTextCentered, button->caption);
        }
    };
    CompareWith(
        state, [&] { sample.RepaintAll(); }, paintBare, 1.5);
}
KANVIX_BENCHMARK(FullRepaint);

// The worst kind of step: guides on both axes go, and others come.
void DragStep(benchmark::State& state)
{
    Sample sample(kMany);
    g_SnapType = SnapType::Objects;
    QPointF position(820, 420);
    sample.Mouse(QEvent::MouseButtonPress, position);
    const auto step = [&] {
        position += QPointF(80, 40);
        sample.Mouse(QEvent::MouseMove, position);
        QCoreApplication::processEvents();
        if (sample.doc.guides == Guides())
            qFatal("nothing snaps");
    };
    step();
    CompareWith(
        state, step, [&] { sample.RepaintAll(); }, 0.25);
}
KANVIX_BENCHMARK(DragStep);

// Without the painting, which depends on the size of the view and would hide the growth.
void TenTimesAsMany(benchmark::State& state, void (*work)(Sample&))
{
    Sample many(kMany);
    Sample few(kMany / 10);
    CompareWith(
        state, [&] { work(many); }, [&] { work(few); }, 15);
}

template <class Command>
void DoAndUndo(Sample& sample, auto... arguments)
{
    sample.SelectAll();
    Push<Command>(sample.doc, arguments...);
    sample.doc.Undo();
}

void SelectAll(benchmark::State& state)
{
    TenTimesAsMany(state, [](Sample& sample) { sample.SelectAll(); });
}
KANVIX_BENCHMARK(SelectAll);

void BandOverAll(benchmark::State& state)
{
    TenTimesAsMany(state, [](Sample& sample) {
        sample.Mouse(QEvent::MouseButtonPress, {1, 1});
        sample.Mouse(QEvent::MouseMove, {9000, 9000});
        sample.Mouse(QEvent::MouseButtonRelease, {9000, 9000});
    });
}
KANVIX_BENCHMARK(BandOverAll);

void MoveAllAndUndo(benchmark::State& state)
{
    TenTimesAsMany(state, [](Sample& sample) { DoAndUndo<MoveCommand>(sample, QPointF(5, 5)); });
}
KANVIX_BENCHMARK(MoveAllAndUndo);

void DeleteAllAndUndo(benchmark::State& state)
{
    TenTimesAsMany(state, [](Sample& sample) { DoAndUndo<RemoveCommand>(sample); });
}
KANVIX_BENCHMARK(DeleteAllAndUndo);

void GroupAllAndUndo(benchmark::State& state)
{
    TenTimesAsMany(state, [](Sample& sample) { DoAndUndo<GroupCommand>(sample); });
}
KANVIX_BENCHMARK(GroupAllAndUndo);

void RaiseAllAndUndo(benchmark::State& state)
{
    TenTimesAsMany(state, [](Sample& sample) { DoAndUndo<FrontCommand>(sample); });
}
KANVIX_BENCHMARK(RaiseAllAndUndo);

} // namespace

} // namespace kanvix::bench
