#include "export/Browser.h"
#include "export/ImageExport.h"
#include "export/Samples.h"
#include "export/print/SheetOutput.h"

namespace kanvix::test {

// The parameter is the logical resolution of the screen that the program runs on.
class CaptionSize : public testing::TestWithParam<int>
{
protected:
    static constexpr int kDistance = 400;

    CaptionSize()
    {
        const ObjectPtr onCanvas = MakeLabel(m_caption);
        m_inkWidth = InkOf(Rendered({onCanvas})).width();
        m_advance = QFontMetricsF(onCanvas->font).horizontalAdvance(m_caption);
        g_FontScale = 96.0f / float(GetParam());
        m_objects = {MakeLabel(m_caption)};
    }

    QString Export(const QString& format)
    {
        const QString path = TempPath("caption." + format);
        EXPECT_TRUE(
            ImageExport::WritePicture(path, format, m_objects, ImageExport::ContentRect(m_objects), {}));
        return path;
    }

    const QString m_caption = "Donaudampfschifffahrtsgesellschaft";
    int m_inkWidth;
    qreal m_advance;
    ObjectList m_objects;
};

TEST_P(CaptionSize, InPng)
{
    EXPECT_EQ(InkOf(QImage(Export("png"))).width(), m_inkWidth);
}

TEST_P(CaptionSize, InSvg)
{
    Browser browser(Export("svg"));
    EXPECT_NEAR(browser.Evaluate("document.querySelector('text').getBoundingClientRect().width").toDouble(),
                m_advance, m_advance / 50);
}

TEST_P(CaptionSize, InPdf)
{
    // The sheet scales the page; a second label at a known distance tells by how much.
    MainDoc doc;
    doc.CurrentPage().objects = {m_objects.front(), MakeLabel("D", {kDistance, 0, 40, 40})};
    ASSERT_TRUE(WritePdf({doc, {}, {}}, TempPath("caption.pdf")));
    const QHash<QString, QRectF> words = WordBoxesOfPdf(TempPath("caption.pdf"));
    const qreal scale = (words["D"].left() - words[m_caption].left()) / kDistance;
    EXPECT_NEAR(words[m_caption].width() / scale, m_advance, 1);
    EXPECT_NEAR(words[m_caption].left(), 44, 1) << "the sheet must not depend on the screen";
}

INSTANTIATE_TEST_SUITE_P(Dpi, CaptionSize, testing::Values(96, 144));

} // namespace kanvix::test
