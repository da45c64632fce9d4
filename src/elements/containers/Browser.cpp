#include "elements/containers/Browser.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"

namespace kanvix {
namespace {

constexpr qreal kTitleHeight = 20;
constexpr qreal kToolBarHeight = 60;
constexpr qreal kStatusBarHeight = 20;

void DrawToolBar(QPainter& painter, const QRectF& r, QStringView address)
{
    constexpr qreal kButtonSide = 32;
    constexpr qreal kFieldTop = 26;
    constexpr qreal kFieldHeight = 20;
    static const Picture buttons[] = {Picture(":/ObjectRes/prev"), Picture(":/ObjectRes/next"),
                                      Picture(":/ObjectRes/stop"), Picture(":/ObjectRes/home")};

    PaintPanel(painter, {r.x(), r.y(), r.width(), kToolBarHeight}, Qt::gray);
    qreal x = r.x();
    for (const Picture& button : buttons) {
        button.Draw(painter, QPointF(x, r.y() + kTitleHeight));
        x += kButtonSide;
    }

    const QRectF searchField(r.right() - 72, r.y() + kFieldTop, 64, kFieldHeight);
    const QRectF addressField(QPointF(x, searchField.top()), searchField.bottomLeft() - QPointF(8, 0));
    PaintPanel(painter, addressField, Qt::white);
    DrawCaptionText(painter, addressField, kTextLeft, address);
    PaintSearchField(painter, searchField);
}

} // namespace

Browser::Browser() : Element(KindId::Browser)
{
    caption = "Browser\n http://";
    color1 = Qt::white;
}

CaptionFormat Browser::Format() const
{
    return {.editor = CaptionFormat::MultiLine};
}

void Browser::Properties(Attributes& attributes)
{
    attributes.IfPresent("color1", color1);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
}

void Browser::Draw(QPainter& painter, const QRectF& r) const
{
    LineWalk lines(caption);
    const QStringView title = lines.At(0);
    const QRectF content = r.adjusted(0, kToolBarHeight, 0, -kStatusBarHeight);

    painter.setPen(ObjectPen());
    PaintPanel(painter, r, color1);
    DrawToolBar(painter, r, lines.At(1));
    PaintPanel(painter, {content.bottomLeft(), r.bottomRight()}, Qt::gray);
    PaintSizeGrip(painter, r);
    if (verticalScrollbar)
        PaintPanelScrollbar(painter, content, position);
    DrawCaptionText(painter, QRectF(r.x(), r.y(), r.width(), kTitleHeight), kTextCentered, title);
}

} // namespace kanvix
