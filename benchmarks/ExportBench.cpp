#include "Bench.h"
#include "export/print/SheetOutput.h"
#include "model/Caption.h"

#include <QPdfWriter>

namespace kanvix::bench {
namespace {

// The shadow, the face, the frame and the caption of each button, straight onto the writer.
void WriteBarePdf(const QString& path, int pageCount, const ObjectList& buttons)
{
    QPdfWriter writer(path);
    writer.setResolution(kUnitsPerInch);
    QPainter painter(&writer);
    painter.scale(0.4, 0.4);
    painter.setFont(DefaultCaptionFont());
    painter.setPen(QPen(Qt::black, 2));
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            writer.newPage();
        for (const ObjectPtr& button : buttons) {
            const QRectF face = button->Rect().adjusted(0, 0, -2, -2);
            painter.fillRect(face.translated(2, 2), Qt::black);
            painter.fillRect(face, Qt::white);
            painter.drawRect(face);
            painter.drawText(face, kTextCentered, button->caption);
        }
    }
}

void PdfOfFiftyPages(benchmark::State& state)
{
    const ObjectList buttons = MakeObjects(200, 20, {KindId::Button});
    MainDoc doc;
    FillDocument(doc, 50, buttons);
    const QString path = g_DataDir + "/bench.pdf";
    const auto write = [&] {
        if (!WritePdf({doc, {}, {}}, path))
            qFatal("cannot write");
    };
    CompareWith(
        state, write, [&] { WriteBarePdf(path, doc.PageCount(), buttons); }, 2);
}
KANVIX_BENCHMARK(PdfOfFiftyPages);

} // namespace
} // namespace kanvix::bench
