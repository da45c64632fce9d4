#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A line between opposite corners of its rectangle, with optional heads and a caption in the middle.
class Arrow final : public Element<Arrow, Object, Color1, Opacity, PenWidth>
{
public:
    /// The values of value, as seen before mirroring. Any other draws no line.
    enum Course : qint8 { BentBottomLeft, Straight, BentTopRight };

    Arrow();

    CaptionFormat Format() const override;
    qint8 MinWidth() const override { return 2; }
    qint8 MaxWidth() const override { return 5; }

    /// Made of horizontal and vertical segments.
    bool square = false;
    /// Mirrored, so that it runs between the top-right and the bottom-left corner.
    bool TRtoBL = false;
    qint8 value = Straight;
    /// The head at the lower end.
    bool showStartCap = true;
    /// The head at the upper end.
    bool showEndCap = true;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void DrawConnection(QPainter& painter, const QRectF& span) const;
};

} // namespace kanvix
