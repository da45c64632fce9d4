#include "elements/graphics/ScratchOut.h"

#include "base/Globals.h"

namespace kanvix {
namespace {

const Picture& Scribble()
{
    static const Picture picture(":/ObjectRes/scratch_out");
    return picture;
}

} // namespace

void ScratchOut::Properties(Attributes& attributes)
{
    attributes("color1", color1);
}

void ScratchOut::AutoSize()
{
    Resize(Scribble().Size().width(), Scribble().Size().height());
}

void ScratchOut::Draw(QPainter& painter, const QRectF& r) const
{
    if (g_MarkupVisible)
        Scribble().Draw(painter, r, color1);
}

} // namespace kanvix
