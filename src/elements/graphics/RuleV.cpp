#include "elements/graphics/RuleV.h"

#include "elements/graphics/RulePainters.h"

namespace kanvix {

void RuleV::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("opacity", opacity);
}

void RuleV::Draw(QPainter& painter, const QRectF& r) const
{
    if (Kind() == KindId::RuleV)
        PaintRule(painter, r, Qt::Vertical, color1, opacity);
    else
        PaintSplitter(painter, r, Qt::Vertical);
}

} // namespace kanvix
