#include "elements/phone/IPhone.h"

#include "elements/Painters.h"

namespace kanvix {
namespace {

struct Skin
{
    Picture picture;
    /// Around the picture's opening.
    QMarginsF margins;

    QSizeF Size(bool landscape) const { return landscape ? picture.Size().transposed() : picture.Size(); }
};

/// Null for an unknown generation.
const Skin* SkinOf(int generation)
{
    static const Skin skins[] = {
        {Picture(":/ObjectRes/iphone1"), {18, 74, 18, 72}},
        {Picture(":/ObjectRes/iphone2"), {18, 60, 18, 68}},
    };
    return generation >= 0 && generation < std::ssize(skins) ? &skins[generation] : nullptr;
}

/// What has no colour is not drawn.
struct Style
{
    QColor screen;
    QColor topBar = {};
    QColor bottomBar = {};
    QColor statusBar = {220, 220, 220};
    QColor statusInk = Qt::black;
};

const Style& StyleOf(int screenStyle)
{
    constexpr QColor kDark(100, 100, 100);
    // In the order of ScreenStyle.
    static const Style styles[] = {
        {.screen = Qt::white},
        {.screen = Qt::white, .topBar = Qt::gray},
        {.screen = Qt::white, .topBar = Qt::gray, .bottomBar = Qt::gray},
        {.screen = Qt::white, .topBar = Qt::gray, .bottomBar = kDark},
        {.screen = kDark, .statusBar = {50, 50, 50}, .statusInk = Qt::white},
        {.screen = {}},
    };
    return styles[screenStyle >= 0 && screenStyle < std::ssize(styles) ? screenStyle : 0];
}

void DrawStatusBar(QPainter& painter, const QRectF& bar, const Style& style)
{
    static const Picture signal(":/ObjectRes/v lines2");
    static const Picture battery(":/ObjectRes/battery");

    const qreal side = bar.height();
    painter.fillRect(bar, style.statusBar);
    signal.Draw(painter, QRectF(bar.left() + 2, bar.top(), side, side), style.statusInk);
    battery.Draw(painter, QRectF(bar.right() - 2 - side, bar.top(), side, side), style.statusInk);
    painter.setPen(style.statusInk);
    painter.drawText(bar.adjusted(side + 4, 0, 0, 0), kTextLeft, "??? 3G");
    painter.drawText(bar, kTextCentered, "5:30 AM");
}

} // namespace

IPhone::IPhone() : Element(KindId::IPhone)
{
    SetFontSize(8);
}

void IPhone::Properties(Attributes& attributes)
{
    attributes("iPhoneHori", landscape);
    attributes("showTitle", showTitle);
    attributes("screenStyle", screenStyle);
    attributes.IfPresent("topBar", topBar);
    attributes.IfPresent("bottomBar", bottomBar);
    attributes.IfPresent("iPhoneGeneration", generation);
}

void IPhone::AutoSize()
{
    if (const Skin* skin = SkinOf(generation); skin && autoResize)
        Resize(skin->Size(landscape).width(), skin->Size(landscape).height());
}

void IPhone::Draw(QPainter& painter, const QRectF& r) const
{
    if (r.isEmpty())
        return;
    const Skin& skin = *SkinOf(SkinOf(generation) ? generation : 0);
    const QSizeF size = skin.Size(landscape);
    const qreal scale = std::min(r.width() / size.width(), r.height() / size.height());

    // Both work in pixels of the picture, from its centre. The screen's content is never turned.
    const QTransform fit = QTransform::fromTranslate(r.center().x(), r.center().y()).scale(scale, scale);
    const QTransform turn = QTransform().rotate(landscape ? -90 : 0);
    QRectF frame(QPointF(), skin.picture.Size());
    frame.moveCenter({});
    const QRectF screen = turn.mapRect(frame - skin.margins);

    const QTransform page = painter.transform();
    painter.setTransform(turn * fit * page);
    skin.picture.Draw(painter, frame);
    painter.setTransform(fit * page);
    DrawScreen(painter, screen);
    painter.setTransform(page);

    painter.setPen(ObjectPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(fit.mapRect(screen));
}

void IPhone::DrawScreen(QPainter& painter, const QRectF& screen) const
{
    const auto fillBand = [&](qreal top, qreal height, const QColor& color) {
        if (color.isValid())
            painter.fillRect(QRectF(screen.left(), top, screen.width(), height), color);
    };
    const Style& style = StyleOf(screenStyle);
    const qreal statusHeight = showTitle ? 16 : 0;

    fillBand(screen.top(), screen.height(), style.screen);
    if (showTitle)
        DrawStatusBar(painter, {screen.topLeft(), QSizeF(screen.width(), statusHeight)}, style);
    fillBand(screen.top() + statusHeight, topBar, style.topBar);
    fillBand(screen.bottom() - bottomBar, bottomBar, style.bottomBar);
}

} // namespace kanvix
