#include "base/Folders.h"
#include "base/Zip.h"
#include "elements/graphics/Icon.h"
#include "elements/graphics/Image.h"
#include "storage/Package.h"
#include "support/HostileFiles.h"
#include "support/Variants.h"

namespace kanvix::test {

TEST(Package, CarriesPicturesIntoAFreshWorkFolder)
{
    const QString path = TempPath("pictures.kanvix");
    QImage look;
    {
        const auto image = Make<Image>(KindId::Image);
        image->imageFile = *CopyIntoWorkFolder(MakeFile("photo.png", PngBytes(Qt::red, {60, 40})));
        image->LoadPicture();
        image->AutoSize();
        const auto icon = Make<Icon>(KindId::Icon, {100, 0});
        icon->iconFile = *CopyIntoWorkFolder(MakeFile("logo.png", PngBytes(Qt::blue, {20, 10})));
        icon->iconRotate = 1;
        icon->MakeIconImage();
        icon->AutoSize();

        MainDoc doc;
        doc.CurrentObjects() = {image, icon};
        look = Rendered(doc.CurrentObjects());
        ASSERT_TRUE(SavePackage(doc, path));
    }
    EXPECT_EQ(look.pixelColor(30, 20), Qt::red);
    EXPECT_EQ(look.pixelColor(112, 2), Qt::blue);

    RemoveWorkFolders();
    InitFolders(TempPath("elsewhere"));
    MainDoc doc;
    EXPECT_EQ(OpenPackage(doc, path, false).errors, QStringList());
    EXPECT_EQ(Rendered(doc.CurrentObjects()), look);
}

// A package's pictures go into the work folder as they are unpacked, but never over a file of their name.
TEST(Package, KeepsEachPictureApartFromAFileOfItsNameInTheWorkFolder)
{
    const QByteArray blue = PngBytes(Qt::blue), red = PngBytes(Qt::red), green = PngBytes(Qt::green);
    const QString path = TempPath("clash.kanvix");
    ASSERT_FALSE(WriteZip(path, {{"manifest.xml", "<manifest><file/></manifest>"},
                                 {"page0.xml", ImagePage({"a.png", "b.png", "a.png"})},
                                 {"a.png", red},
                                 {"b.png", green}})
                     .Failed());
    const QString earlier = *StoreInWorkFolder("a.png", blue);
    for (const bool insert : {false, true}) {
        MainDoc doc;
        EXPECT_EQ(OpenPackage(doc, path, insert).errors, QStringList());
        QStringList files;
        for (const ObjectPtr& object : doc.CurrentObjects())
            files += dynamic_cast<const A_Image&>(*object).imageFile;
        EXPECT_EQ(files, QStringList({g_WorkDir + "a(1).png", g_WorkDir + "b.png", g_WorkDir + "a(1).png"}));
        EXPECT_EQ(ContentOf(g_WorkDir + "a(1).png"), red);
        EXPECT_EQ(ContentOf(g_WorkDir + "b.png"), green);
        EXPECT_EQ(ContentOf(earlier), blue);
    }
}

} // namespace kanvix::test
