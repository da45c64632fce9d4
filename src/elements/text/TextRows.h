#pragma once

// Measuring for captions that are lists of items.

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <limits>

namespace kanvix {

inline constexpr qreal kNoLimit = std::numeric_limits<qreal>::infinity();

qreal WidestText(const QFont& font, const QStringList& texts);

/// A rectangle for each text, as wide as the text and as high as r, from r's left edge on and a gap apart.
/// Those that would start to the right of the limit are left out.
QList<QRectF> SideBySide(const QFont& font, const QStringList& texts, const QRectF& r, qreal gap,
                         qreal limit);

/// The y at which a row of items in r stands.
qreal RowBaseline(const QFont& font, const QRectF& r);

} // namespace kanvix
