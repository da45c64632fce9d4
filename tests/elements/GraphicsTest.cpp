#include "base/Globals.h"
#include "base/picture/Picture.h"
#include "elements/controls/Progress.h"
#include "elements/graphics/Arrow.h"
#include "elements/graphics/Curlybrace.h"
#include "elements/phone/Keyboard.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

QColor ColorAt(const ObjectPtr& object, const QPoint& point)
{
    return Rendered({object}).pixelColor(point);
}

// The bounds of all that the element draws on white.
QRectF InkOf(const ObjectPtr& object)
{
    const QImage image = Rendered({object});
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST(Pictures, EveryElementPictureIsDrawnAtItsSize)
{
    const struct
    {
        QSize size;
        QStringList names;
    } cases[] = {
        {{200, 20}, {"ObjectRes/curlybrace_t", "ObjectRes/curlybrace_b"}},
        {{20, 200}, {"ObjectRes/curlybrace_l", "ObjectRes/curlybrace_r"}},
        {{244, 164}, {"ObjectRes/keyboard1"}},
        {{362, 121}, {"ObjectRes/keyboard2"}},
        {{282, 510}, {"ObjectRes/iphone1"}},
        {{282, 560}, {"ObjectRes/iphone2"}},
        {{250, 220}, {"ObjectRes/map"}},
        {{600, 500}, {"ObjectRes/calendar"}},
        {{200, 110}, {"ObjectRes/scratch_out"}},
        {{48, 20}, {"ObjectRes/progress"}},
        {{300, 28}, {"ObjectRes/toolbar"}},
        {{32, 32},
         {"ObjectRes/v lines2", "ObjectRes/battery", "ObjectRes/date", "ObjectRes/prev", "ObjectRes/next",
          "ObjectRes/stop", "ObjectRes/home", "ObjectResSvg/callout"}},
        {{24, 24},
         {"ObjectRes/closed folder", "ObjectRes/open folder", "ObjectRes/plus", "ObjectRes/minus",
          "ObjectRes/check", "ObjectRes/uncheck", "ObjectRes/triangle right", "ObjectRes/triangle down",
          "ObjectRes/document", "ObjectResSvg/pin"}},
        {{20, 20},
         {"ObjectRes/check2", "ObjectRes/uncheck2", "ObjectRes/dot", "ObjectRes/h lines2", "ObjectRes/plus4",
          "ObjectRes/minus4", "ObjectRes/checkmark", "ObjectRes/next2", "ObjectRes/circled next"}},
        {{500, 210}, {"ObjectResSvg/cover_flow"}},
        {{110, 36}, {"ObjectResSvg/playback_controls"}},
        {{180, 150}, {"ObjectResSvg/webcam"}},
        {{250, 120}, {"ObjectResSvg/x_nay"}},
        {{30, 30}, {"ObjectResSvg/play", "ObjectResSvg/sound", "ObjectResSvg/full"}},
        {{16, 16},
         {"ObjectResSvg/min", "ObjectResSvg/max", "ObjectResSvg/close", "ObjectResSvg/resize",
          "ObjectResSvg/link"}},
    };
    int count = 0;
    for (const auto& c : cases) {
        for (const QString& name : c.names) {
            const Picture picture(":/" + name);
            EXPECT_EQ(picture.Size(), c.size) << qPrintable(name);
            const QImage pixels = picture.Render(c.size);
            int inked = 0;
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x)
                    inked += qAlpha(pixels.pixel(x, y)) > 128 && qGray(pixels.pixel(x, y)) < 200;
            }
            EXPECT_GT(inked, 10) << qPrintable(name);
            ++count;
        }
    }
    EXPECT_EQ(count, 52);
    // The raster ones are plain pictures for whoever reads them without drawing them.
    for (const auto& c : cases) {
        for (const QString& name : c.names) {
            if (name.startsWith("ObjectRes/")) {
                EXPECT_EQ(QImage(":/" + name).size(), c.size) << qPrintable(name);
            }
        }
    }
}

TEST(Arrow, TakesTheCourseItIsGiven)
{
    const struct
    {
        qint8 value;
        bool square;
        bool mirrored;
        QPoint on;
    } cases[] = {
        {Arrow::Straight, false, false, {40, 27}},       {Arrow::Straight, false, true, {110, 27}},
        {Arrow::BentBottomLeft, false, false, {46, 69}}, {Arrow::BentTopRight, false, false, {104, 31}},
        {Arrow::Straight, true, false, {75, 20}},        {Arrow::BentBottomLeft, true, false, {5, 80}},
        {Arrow::BentTopRight, true, false, {145, 20}},
    };
    const auto arrow = Make<Arrow>(KindId::Arrow);
    for (const auto& c : cases) {
        arrow->value = c.value;
        arrow->square = c.square;
        arrow->TRtoBL = c.mirrored;
        EXPECT_EQ(ColorAt(arrow, c.on), Qt::black) << &c - cases;
        EXPECT_EQ(ColorAt(arrow, {149 - c.on.x(), c.on.y() + 10}) == Qt::black, c.on.x() == 75) << &c - cases;
    }
    arrow->value = 3;
    EXPECT_TRUE(InkOf(arrow).isNull());
}

TEST(Arrow, RunsAlongTheMiddleWhenThinAndStartsAtTheLowerEnd)
{
    const auto arrow = Make<Arrow>(KindId::Arrow);
    arrow->value = Arrow::BentTopRight;
    arrow->showEndCap = false;
    arrow->SetRect({20, 0, 10, 100});
    EXPECT_EQ(ColorAt(arrow, {25, 50}), Qt::black);
    EXPECT_EQ(ColorAt(arrow, {29, 87}), Qt::black);
    EXPECT_EQ(ColorAt(arrow, {29, 12}), Qt::white);

    arrow->SetRect({20, 20, 15, 15});
    const QImage withHead = Rendered({arrow});
    arrow->showStartCap = false;
    EXPECT_EQ(Rendered({arrow}), withHead);
}

TEST(Arrow, ShowsItsCaptionEvenWhenFlat)
{
    const auto arrow = Make<Arrow>(KindId::Arrow);
    arrow->SetRect({0, 20, 150, 12});
    arrow->caption = "12";
    const QImage first = Rendered({arrow});
    arrow->caption = "21";
    EXPECT_NE(Rendered({arrow}), first);
}

TEST(Arrow, ThePillEnclosesItsCaption)
{
    const auto arrow = Make<Arrow>(KindId::Arrow);
    arrow->value = 3; // No line.
    arrow->caption = "Happily";
    const DrawnText text = TextsOf(arrow).at(0);
    const QRectF letters = QFontMetricsF(text.font).tightBoundingRect(text.text).translated(text.position);
    EXPECT_TRUE(InkOf(arrow).contains(letters.adjusted(-3, -1, 3, 1)));
}

TEST(Graphics, MarkupKindsVanishWithTheMarkup)
{
    g_MarkupVisible = false;
    for (const KindId id : {KindId::Arrow, KindId::ScratchOut, KindId::CurlybraceH, KindId::CurlybraceV})
        EXPECT_TRUE(InkOf(CreateObject(id)).isNull()) << int(id);
    EXPECT_FALSE(InkOf(CreateObject(KindId::RedX)).isNull());
}

TEST(Graphics, PicturesReturnToTheirNaturalSize)
{
    const std::pair<KindId, QSizeF> cases[] = {
        {KindId::VideoPlayer, {300, 200}}, {KindId::Webcam, {180, 150}},
        {KindId::Map, {250, 220}},         {KindId::RedX, {250, 120}},
        {KindId::Calendar, {150, 125}},    {KindId::PlaybackControls, {110, 36}},
        {KindId::HelpButton, {24, 24}},    {KindId::ColorPicker, {32, 32}},
        {KindId::ScratchOut, {200, 110}},
    };
    for (const auto& [id, size] : cases) {
        const ObjectPtr object = CreateObject(id);
        object->autoResize = false;
        object->SetRect({3, 4, 50, 60});
        object->AutoSize();
        EXPECT_EQ(object->Rect(), QRectF({3, 4}, size)) << int(id);
    }
}

TEST(Graphics, OfTheFixedPicturesOnlyTheHelpButtonMarksItsLink)
{
    for (const KindId id : {KindId::PlaybackControls, KindId::HelpButton, KindId::ColorPicker}) {
        const ObjectPtr object = CreateObject(id);
        const QImage plain = Rendered({object});
        EXPECT_EQ(XmlOf({object}).contains("<properties"), id == KindId::ColorPicker);
        auto& linkTo = dynamic_cast<LinkTo&>(*object);
        linkTo.links = {7};
        EXPECT_EQ(linkTo.LinkAt({10, 10}), 7);
        EXPECT_EQ(Rendered({object}) != plain, id == KindId::HelpButton);
    }
}

TEST(Curlybrace, PutsItsTextOnTheChosenSide)
{
    const struct
    {
        KindId id;
        int direction;
        QPoint onBrace;
        QRectF textStart;
    } cases[] = {
        {KindId::CurlybraceH, Curlybrace::TextBelow, {50, 9}, {20, 20, 80, 30}},
        {KindId::CurlybraceH, Curlybrace::TextAbove, {50, 190}, {20, 140, 80, 40}},
        {KindId::CurlybraceV, Curlybrace::TextRight, {9, 50}, {19, 80, 2, 20}},
        {KindId::CurlybraceV, Curlybrace::TextLeft, {190, 50}, {30, 80, 70, 20}},
    };
    for (const auto& c : cases) {
        const auto brace = Make<Curlybrace>(c.id);
        brace->direction = c.direction;
        brace->color1 = Qt::red;
        EXPECT_EQ(ColorAt(brace, c.onBrace), Qt::red) << c.direction;
        EXPECT_TRUE(c.textStart.contains(TextsOf(brace).first().position)) << c.direction;
    }
}

TEST(Sliders, MoveTheirMarkerAndTurnGreyWhenDisabled)
{
    for (const auto& [id, marker] :
         {std::pair(KindId::SliderH, QPoint(25, 9)), std::pair(KindId::SliderV, QPoint(4, 25))}) {
        const ObjectPtr slider = CreateObject(id);
        slider->SetRect({{}, id == KindId::SliderH ? QSizeF(100, 14) : QSizeF(14, 100)});
        EXPECT_EQ(ColorAt(slider, marker), Qt::white);
        dynamic_cast<Value&>(*slider).position = 0.25;
        EXPECT_EQ(ColorAt(slider, marker), Qt::black);
        dynamic_cast<State&>(*slider).state = State::Disabled;
        EXPECT_EQ(ColorAt(slider, marker), Qt::gray);
    }
}

TEST(Progress, RepeatsItsStripesUpToItsPosition)
{
    const auto bar = Make<Progress>(KindId::Progress);
    bar->SetRect({10, 10, 400, 40});
    EXPECT_EQ(ColorAt(bar, {209, 30}), Qt::gray);
    const QImage plain = Rendered({bar});

    bar->texturePattern = true;
    const QImage striped = Rendered({bar});
    const QRect tile(20, 10, 48, 40);
    const QRect rest(210, 10, 200, 40);
    EXPECT_NE(striped.copy(tile), plain.copy(tile));
    EXPECT_EQ(striped.copy(tile), striped.copy(tile.translated(96, 0)));
    EXPECT_EQ(striped.copy(rest), plain.copy(rest));

    // The texture has a ground of its own, and nothing shows through it: inside the frame the done part is
    // the picture alone, at 100 % and 300 %.
    const Picture texture(":/ObjectRes/progress");
    for (const int zoom : {1, 3}) {
        const QImage alone = texture.Render(QSize(48, 40) * zoom);
        ASSERT_TRUE(alone.hasAlphaChannel());
        QImage zoomed(QSize(640, 640) * zoom, QImage::Format_RGB32);
        zoomed.fill(Qt::white);
        QPainter painter(&zoomed);
        painter.scale(zoom, zoom);
        RenderObjects(painter, {bar});
        painter.end();
        const QRect inside = QRect(2, 3, 44, 34);
        const QRect scaled(inside.topLeft() * zoom, inside.size() * zoom);
        for (int y = scaled.top(); y <= scaled.bottom(); ++y) {
            for (int x = scaled.left(); x <= scaled.right(); ++x) {
                ASSERT_EQ(qAlpha(alone.pixel(x, y)), 255) << x << ',' << y;
                ASSERT_EQ(zoomed.pixel(x + 10 * zoom, y + 10 * zoom), alone.pixel(x, y))
                    << zoom << ": " << x << ',' << y;
            }
        }
    }

    bar->SetRect({-1e30, -1e30, 2e30, 2e30});
    bar->position = 1e30f;
    EXPECT_NE(ColorAt(bar, {100, 100}), Qt::white);
}

TEST(Keyboard, FollowsItsOrientationOrIsLetterBoxed)
{
    const auto keyboard = Make<Keyboard>(KindId::Keyboard);
    EXPECT_EQ(keyboard->Rect().size(), QSizeF(244, 164));
    keyboard->keyboardHori = true;
    keyboard->AutoSize();
    EXPECT_EQ(keyboard->Rect().size(), QSizeF(362, 121));

    keyboard->autoResize = false;
    keyboard->SetRect({0, 0, 362, 221});
    keyboard->AutoSize();
    EXPECT_EQ(InkOf(keyboard), QRectF(0, 50, 362, 121));
}

} // namespace kanvix::test
