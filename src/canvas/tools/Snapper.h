#pragma once

#include "model/MainDoc.h"

namespace kanvix {

/// Finds the guides for a selection that is being dragged.
class Snapper
{
public:
    /// The setting, unless Shift+Alt switches snapping to elements or Ctrl+Alt snapping to the grid.
    static SnapType TypeFor(Qt::KeyboardModifiers modifiers);
    /// How much further the bounds must go to lie on the guides. Staying on the page comes before any guide.
    static QPointF Correction(const QRectF& bounds, const Guides& guides);

    Snapper() = default;
    /// Snaps to the document's grid, and to the elements that are not selected now.
    explicit Snapper(const MainDoc& doc);

    Guides GuidesFor(const QRectF& bounds, SnapType type) const;

private:
    QSize m_gridStep;
    std::vector<QRectF> m_others;
};

} // namespace kanvix
