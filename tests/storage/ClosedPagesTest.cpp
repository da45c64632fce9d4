// The pictures of a page that is closed stop being decoded, and are decoded again once it is restored.

#include "base/picture/PictureHelper.h"
#include "base/picture/PictureStore.h"
#include "elements/graphics/Image.h"
#include "model/PagePainter.h"
#include "storage/Package.h"
#include "support/HostileDrawings.h"
#include "support/Support.h"

#include <QElapsedTimer>

namespace kanvix::test {

TEST(ClosedPages, StopTheDecodesOfTheirPicturesAtOnce)
{
    const QString package =
        MakeFile("costly.kanvix", DeflatedPicturePackage("costly.svg", CoveringRectangles()));
    MainDoc doc;
    ASSERT_TRUE(OpenPackage(doc, package, false).read);
    const Picture picture = dynamic_cast<const Image&>(*doc.CurrentObjects().at(0)).ImagePicture();
    const auto paint = [&] {
        QImage view(800, 600, QImage::Format_RGB32);
        QPainter painter(&view);
        // At 600 x 600 pixels the render is far past the budget, also under the sanitizers, which slow only
        // the program's own code and not Qt's renderer.
        painter.scale(4, 4);
        RenderPage(painter, doc.CurrentPage());
    };
    paint();
    EXPECT_TRUE(PictureStore::Instance().IsBusy());
    const MainPage* closed = &doc.CurrentPage();
    QElapsedTimer timer;
    timer.start();
    doc.CloseCurrentPage();
    ASSERT_TRUE(PicturesArrive());
    EXPECT_LT(timer.elapsed(), PictureHelpers::BudgetMilliseconds() / 4);
    // Stopped, not given up.
    EXPECT_FALSE(picture.IsNull());

    ASSERT_TRUE(doc.RestoreClosedPage(closed));
    ASSERT_TRUE(doc.SetCurrentPage(doc.PageCount() - 1));
    paint();
    EXPECT_TRUE(PictureStore::Instance().IsBusy());
    ASSERT_TRUE(PicturesArrive());
    EXPECT_TRUE(picture.IsNull());
}

} // namespace kanvix::test
