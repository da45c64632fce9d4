#include "elements/graphics/RuleH.h"

#include "elements/Painters.h"
#include "elements/graphics/RulePainters.h"

namespace kanvix {
namespace {

void DrawToolBar(QPainter& painter, const QRectF& r)
{
    static const Picture buttons(":/ObjectRes/toolbar");
    painter.fillRect(r, Qt::white);
    buttons.Draw(painter, r.topLeft());
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

} // namespace

void RuleH::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("opacity", opacity);
}

void RuleH::Draw(QPainter& painter, const QRectF& r) const
{
    if (Kind() == KindId::RuleH)
        PaintRule(painter, r, Qt::Horizontal, color1, opacity);
    else if (Kind() == KindId::SplitterH)
        PaintSplitter(painter, r, Qt::Horizontal);
    else
        DrawToolBar(painter, r);
}

} // namespace kanvix
