#include "base/Folders.h"
#include "elements/graphics/Icon.h"
#include "elements/graphics/Image.h"
#include "storage/Package.h"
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

} // namespace kanvix::test
