#include "export/Svg.h"

#include "elements/controls/Progress.h"
#include "export/ImageExport.h"
#include "export/Samples.h"

#include <QSvgRenderer>

namespace kanvix::test {
namespace {

// Paints far beyond its rectangle, and relies on clips.
struct Overflowing final : Object
{
    explicit Overflowing(std::function<void(QPainter&)> paint) : Object(KindId::Canvas), paint(paint)
    {
        SetRect({20, 20, 60, 60});
    }
    ObjectPtr Clone() const override { return std::make_shared<Overflowing>(*this); }
    void Draw(QPainter& painter, const QRectF&) const override { paint(painter); }

    std::function<void(QPainter&)> paint;
};

} // namespace

TEST(Svg, StaysWellFormedWhateverTheTitleAndTheCaptions)
{
    const QString title = "</title><script>a && \"b\"</script> %1 ?";
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(RenderSvg({MakeLabel("<b>\x01&")}, {-5, -5, 110.5, 30}, title + '\x02')));
    const QDomElement root = svg.documentElement();
    EXPECT_EQ(root.firstChildElement("title").text(), title);
    EXPECT_EQ(root.firstChildElement("desc").text(), "Generated with Talvenord Kanvix");
    EXPECT_EQ(root.attribute("viewBox"), "0 0 110.5 30");
    EXPECT_GT(root.elementsByTagName("text").size(), 0);
}

TEST(Svg, CutsOffWhatTheCanvasCutsOff)
{
    const QRect all(0, 0, 100, 100);
    const std::function<void(QPainter&)> paintings[] = {
        [&](QPainter& p) { p.fillRect(all, Qt::black); },
        [&](QPainter& p) { p.drawImage(all, QImage::fromData(PngBytes(Qt::black, all.size()))); },
        [&](QPainter& p) {
            p.setPen(QPen(Qt::black, 4));
            p.drawLine(0, 50, 100, 50);
        },
        [&](QPainter& p) {
            p.setFont(QFont("DejaVu Sans", 30, QFont::Bold));
            p.drawText(0, 60, "ZZZZZZ");
        },
        [&](QPainter& p) {
            p.save();
            p.translate(30, 30);
            p.setClipRect(QRectF(0, 0, 200, 10), Qt::IntersectClip);
            p.fillRect(all, Qt::black);
            p.restore();
            p.fillRect(40, 70, 10, 100, Qt::black);
        },
    };
    for (int index = 0; const auto& paint : paintings) {
        const ObjectList objects{std::make_shared<Overflowing>(paint)};
        QImage shown = Rendered({}, all.size());
        QPainter painter(&shown);
        QSvgRenderer(RenderSvg(objects, all, {})).render(&painter);
        const QRect canvas = InkOf(Rendered(objects, all.size()));
        const QMargins slack(1, 1, 1, 1);
        EXPECT_TRUE((canvas + slack).contains(InkOf(shown)) && InkOf(shown).contains(canvas - slack))
            << index++;
    }
}

// A file takes no texture brush, and is given the texture's tiles instead.
TEST(Svg, KeepsTheTextureOfAProgressBar)
{
    auto bar = std::make_shared<Progress>();
    bar->SetRect({10, 10, 400, 40});
    bar->texturePattern = true;
    const QRect all(0, 0, 420, 60);
    QImage shown = Rendered({}, all.size());
    QPainter painter(&shown);
    QSvgRenderer(RenderSvg({bar}, all, {})).render(&painter);
    painter.end();
    const QImage onScreen = Rendered({bar}, all.size());
    for (int x = 12; x < 208; ++x) {
        const QColor inFile = shown.pixelColor(x, 30);
        const QColor expected = onScreen.pixelColor(x, 30);
        EXPECT_LT(std::abs(inFile.red() - expected.red()) + std::abs(inFile.blue() - expected.blue()), 40)
            << x;
    }
}

} // namespace kanvix::test
