#include "export/ImageExport.h"

#include "base/INI.h"
#include "base/picture/PictureHelper.h"
#include "export/ExportCommands.h"
#include "export/Samples.h"
#include "support/HostileDrawings.h"
#include "support/Modal.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProgressDialog>

namespace kanvix::test {
namespace {

const Setting kImageFormat{"Export", "ImageFormat"};
constexpr QRectF kHuge(0, 0, 30000, 30000);
// Within QPainter's reach, but a gigabyte: more than one decoded picture may take.
constexpr QRectF kPastDecodeBound(0, 0, 16000, 16000);

} // namespace

TEST(ImageExport, CropsToTheElementsAndAMargin)
{
    const struct
    {
        ObjectList objects;
        QSize size;
    } cases[] = {
        {{MakeBox({10, 10, 100, 20})}, {110, 30}},
        {{MakeBox({10, 10, 100.4, 20})}, {110, 30}},
        {{MakeBox({10, 10, 100.5, 20})}, {111, 30}},
        {{MakeBox({-40, -30, 10, 10}), MakeBox({2000, 50, -20, -20})}, {2050, 90}},
    };
    for (const auto& [objects, size] : cases) {
        const QImage image = *ImageExport::RenderImage(objects, ImageExport::ContentRect(objects));
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(InkOf(image).topLeft(), QPoint(5, 5));
        EXPECT_EQ(image.pixelColor(0, 0), Qt::white);
    }
}

TEST(ImageExport, HoldsPicturesThatHaveNotBeenDecodedYet)
{
    const ObjectPtr object = CreateObject(KindId::Image, {0, 0});
    auto& image = dynamic_cast<A_Image&>(*object);
    image.imageFile = MakeFile("photo.png", RgbPngBytes(Qt::red, {3000, 2000}));
    image.LoadPicture();
    object->SetRect({0, 0, 300, 200});
    const QImage exported = *ImageExport::RenderImage({object}, ImageExport::ContentRect({object}));
    EXPECT_EQ(exported.pixelColor(exported.rect().center()), Qt::red);

    // A command has it decoded first, off the window's thread.
    image.imageFile = MakeFile("other.png", RgbPngBytes(Qt::blue, {3000, 2000}));
    image.LoadPicture();
    MainDoc doc;
    doc.CurrentPage().objects = {object};
    ExportImageToClipboard(nullptr, doc);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.pixelColor(copied.rect().center()), Qt::blue);
}

// The wait for a drawing far past a helper's budget shows a progress window; Cancel ends the export, copies
// nothing and stops the decode that the export alone asked for.
TEST(ImageExport, CancelWhileItsPicturesAreDecodedStopsTheirDecodes)
{
    const ObjectPtr object = CreateObject(KindId::Image, {0, 0});
    auto& image = dynamic_cast<A_Image&>(*object);
    image.imageFile = MakeFile("costly.svg", CoveringRectangles());
    image.LoadPicture();
    object->SetRect({0, 0, 600, 600});
    MainDoc doc;
    doc.CurrentPage().objects = {object};
    QGuiApplication::clipboard()->setText("kept");
    QElapsedTimer cancelled;
    QTimer user;
    user.callOnTimeout([&] {
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            cancelled.start();
            progress->cancel();
        }
    });
    user.start(10);
    ExportImageToClipboard(nullptr, doc);
    ASSERT_TRUE(cancelled.isValid()) << "no progress window";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    ASSERT_TRUE(PicturesArrive());
    EXPECT_LT(cancelled.elapsed(), PictureHelpers::BudgetMilliseconds() / 2);
    // Stopped, not given up.
    EXPECT_FALSE(image.ImagePicture().IsNull());
}

TEST(ImageExport, FormatFollowsTheFilterWhichIsRemembered)
{
    MainDoc doc;
    doc.CurrentPage().objects = {MakeBox({10, 10, 100, 20})};
    ModalUser user;
    user.ChooseFile(TempPath("out/a.png"));
    ExportCurrentPageToImage(nullptr, doc);
    EXPECT_EQ(QImageReader::imageFormat(TempPath("out/a.png.bmp")), "bmp");
    EXPECT_EQ(g_LastDir, TempPath("out"));
    EXPECT_EQ(INI::Value(kImageFormat), "Bitmap Files (*.bmp)");

    for (const auto& [filter, name, format] : {std::tuple{"JPG Files (*.jpg)", "b.JPG", "jpeg"},
                                               {"JPEG Files (*.jpeg)", "c.jpeg", "jpeg"},
                                               {"PNG Files (*.png)", "d.png", "png"},
                                               {"SVG Files (*.svg)", "e.svg", "svg"}}) {
        INI::SetValue(kImageFormat, filter);
        user.ChooseFile(name);
        ExportCurrentPageToImage(nullptr, doc);
        EXPECT_EQ(QImageReader::imageFormat(TempPath("out/") + '/' + name), format);
        EXPECT_EQ(INI::Value(kImageFormat), filter);
    }
}

TEST(ImageExport, AsksAboutAPartialSelectionOnly)
{
    MainDoc doc;
    ModalUser user;
    const auto copiedWidth = [&] {
        ExportImageToClipboard(nullptr, doc);
        return QGuiApplication::clipboard()->image().width();
    };
    QGuiApplication::clipboard()->clear();
    user.Press(QMessageBox::Ok);
    EXPECT_EQ(copiedWidth(), 0);
    EXPECT_EQ(user.messages, QStringList{"Export fail.\nCurrent Page is empty"});

    const ObjectList& objects =
        doc.CurrentPage().objects = {MakeBox({0, 0, 20, 20}), MakeBox({80, 0, 20, 20})};
    EXPECT_EQ(copiedWidth(), 110);
    doc.AddToSelection(objects[1], false);
    for (const auto& [answer, width] :
         {std::pair{QMessageBox::Yes, 30}, {QMessageBox::Cancel, 30}, {QMessageBox::No, 110}}) {
        user.Press(answer);
        EXPECT_EQ(copiedWidth(), width);
    }
    doc.AddToSelection(objects[0], false);
    EXPECT_EQ(copiedWidth(), 110);
}

TEST(ImageExport, AFailureIsShownAndReplacesNothing)
{
    MainDoc doc;
    ModalUser user;
    QGuiApplication::clipboard()->setText("kept");
    for (const QRectF& huge : {kHuge, kPastDecodeBound}) {
        doc.CurrentPage().objects = {MakeBox(huge)};
        user.Press(QMessageBox::Ok);
        ExportImageToClipboard(nullptr, doc);
        EXPECT_EQ(user.messages.last(), "Export fail.\nThe picture is too large.");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    }

    const QString path = MakeFile("a.bmp", "old");
    const FileSizeLimit fullDisk(2000);
    for (const QRectF& rect : {kHuge, kPastDecodeBound, QRectF(0, 0, 100, 100)}) {
        doc.CurrentPage().objects = {MakeBox(rect)};
        user.ChooseFile(TempPath("a")).Press(QMessageBox::Ok).Press(QMessageBox::Ok);
        ExportCurrentPageToImage(nullptr, doc);
        EXPECT_TRUE(user.messages.last().startsWith("Export fail.\n" + path))
            << qPrintable(user.messages.last());
        EXPECT_EQ(ContentOf(path), "old");
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ImageExport, AllPagesGoIntoAFolderUnderSafeNames)
{
    MainDoc doc;
    SetPages(doc, {"Home", "", "../a\\:*?\"<>|\n%1", QString("\u20ac").repeated(1000)});
    doc.PageAt(1)->objects = {MakeBox({10, 10, 100, 20})};
    doc.PageAt(2)->size = {900, 10};
    g_DefaultPageSize = {640, 480};
    INI::SetValue(kImageFormat, "PNG Files (*.png)");

    ModalUser user;
    user.ChooseFile(TempPath("out/Plan.old")).Press(QMessageBox::Ok);
    ExportImage(nullptr, doc);
    const QString folder = TempPath("out") + "/Plan/";
    EXPECT_EQ(user.messages, QStringList{"Export finish.\n" + folder});
    // A long title is cut to leave the name within what a file system holds.
    EXPECT_EQ(FilesIn(folder), (QStringList{"1_Home.png", "2_.png", "3_.._a_________%1.png",
                                            "4_" + QString("\u20ac").repeated(66) + ".png"}));
    EXPECT_EQ(FilesIn(TempPath("out")), QStringList());
    EXPECT_EQ(QImage(folder + "1_Home.png").size(), QSize(110, 30));
    EXPECT_EQ(QImage(folder + "2_.png").size(), QSize(900, 480));
}

TEST(ImageExport, APageThatFailsDoesNotStopTheOthers)
{
    MainDoc doc;
    SetPages(doc, {"a", "b", "c"});
    doc.PageAt(2)->objects = {MakeBox(kHuge)};
    ModalUser user;
    user.ChooseFile(TempPath("Plan")).Press(QMessageBox::Ok);
    ExportImage(nullptr, doc);
    EXPECT_EQ(FilesIn(TempPath("Plan")), (QStringList{"1_a.bmp", "3_c.bmp"}));
    EXPECT_TRUE(user.messages.last().startsWith("Export fail.\n" + TempPath("Plan")));
    EXPECT_TRUE(user.messages.last().contains("2_b.bmp"));

    const QString notAFolder = MakeFile("file", "");
    EXPECT_EQ(ImageExport::WritePages(doc, notAFolder, "png"),
              QStringList{"Cannot create folder " + notAFolder});
}

} // namespace kanvix::test
