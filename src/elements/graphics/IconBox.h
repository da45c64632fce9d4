#pragma once

// The square in which Icon and IconName show their icon, or ask for one.

#include "model/Mixins.h"

namespace kanvix {

/// The size of the lettering that stands in for a missing icon.
inline constexpr int kIconPlaceholderFontSize = 8;

qreal IconBoxSide(const A_Icon& icon);

/// Takes the frame and the tint from the painter's pen, and the placeholder's lettering from its font.
void PaintIconBox(QPainter& painter, const A_Icon& icon, const QRectF& box, bool framed);

} // namespace kanvix
