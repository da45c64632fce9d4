#include "base/picture/PictureStore.h"
#include "base/picture/VectorOutputs.h"
#include "elements/Factory.h"
#include "export/AwaitPictures.h"
#include "export/ImageExport.h"
#include "export/Svg.h"
#include "export/print/SheetOutput.h"
#include "model/Mixins.h"
#include "storage/Package.h"
#include "support/Processes.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kanvix::test {

// A drawing goes into a PDF and an SVG file as vectors where a helper drew it into each within the bound, and
// otherwise as its rendering: each hostile fixture named here renders within a helper's budget, but would
// have the program write hundreds of megabytes, or gigabytes, as vectors.
TEST(DrawingOutputs, GoAsVectorsOrAsTheirRenderingWithinTheBudget)
{
    const QString sound =
        MakeFile("sound.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                              "<rect width='30' height='20' fill='blue'/></svg>");
    const struct
    {
        QString fixture;
        bool asVectors;
    } cases[] = {
        {{}, true},
        {"vector-drawing-of-a-radial-gradient-repeating-every-1e-7.kanvix", false},
        {"vector-drawing-of-a-linear-gradient-repeating-every-1e-5.kanvix", false},
        {"slow-drawing-of-ten-such-uses.kanvix", false},
        {"vector-drawing-of-90000-rectangles-with-a-repeating-radial-gradient-in-a-small-image.kanvix",
         false},
    };
    const qint64 program = QCoreApplication::applicationPid();
    for (const auto& [fixture, asVectors] : cases) {
        SCOPED_TRACE(fixture.isEmpty() ? "a plain drawing" : fixture.toStdString());
        MainDoc doc;
        if (fixture.isEmpty()) {
            const ObjectPtr object = CreateObject(KindId::Image, {0, 0});
            auto& image = dynamic_cast<A_Image&>(*object);
            image.imageFile = sound;
            image.LoadPicture();
            object->SetRect({0, 0, 300, 200});
            doc.CurrentObjects() = {object};
        } else {
            ASSERT_TRUE(OpenPackage(doc, QString(KANVIX_HOSTILE_DIR) + '/' + fixture, false).read);
        }
        ResetPeakResident(program);
        const qint64 before = PeakResidentBytes(program);
        const QString pdf = TempPath("drawing.pdf");
        ASSERT_TRUE(WritePdf({doc, {}, {}}, pdf));
        const QByteArray svg =
            RenderSvg(doc.CurrentObjects(), ImageExport::ContentRect(doc.CurrentObjects()), {});
        EXPECT_LT(PeakResidentBytes(program) - before, qint64(256) << 20);

        const QByteArray written = ContentOf(pdf);
        EXPECT_LT(written.size(), kMaxDrawingOutputBytes);
        EXPECT_LT(svg.size(), kMaxDrawingOutputBytes);
        EXPECT_EQ(written.contains("/Subtype /Image"), !asVectors);
        EXPECT_EQ(svg.contains("<image"), !asVectors);
        const ObjectPtr& element = doc.CurrentObjects().front();
        EXPECT_FALSE(dynamic_cast<const A_Image&>(*element).ImagePicture().IsNull()) << "shown, not crossed";
    }
}

// The rendering that stands in for a drawing too costly as vectors is waited for with its check, so that the
// output itself decodes nothing on the window's thread.
TEST(DrawingOutputs, AnOutputWaitsForTheRenderingThatStandsInForTheVectors)
{
    MainDoc doc;
    ASSERT_TRUE(OpenPackage(doc,
                            QString(KANVIX_HOSTILE_DIR)
                                + "/vector-drawing-of-a-radial-gradient-repeating-every-1e-7.kanvix",
                            false)
                    .read);
    const SheetRenderer sheets{doc, {}, {}};
    ASSERT_TRUE(AwaitPictures(nullptr, "PDF", [&] { PrepareSheets(sheets); }));
    EXPECT_FALSE(PictureStore::Instance().IsBusy());
}

} // namespace kanvix::test
