#pragma once

// Measuring for captions that are lists of items.

#include "model/Caption.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <limits>

namespace kanvix {

inline constexpr qreal kNoLimit = std::numeric_limits<qreal>::infinity();

/// How many characters of a long caption's lines or items are measured or drawn: far more than can be seen
/// side by side, and few enough to measure in milliseconds.
inline constexpr qsizetype kMeasuredText = 32 * kLongText;

/// The widest of the texts. Measuring stops after kMeasuredText characters, so the texts of a long caption
/// beyond them cannot widen it.
qreal WidestText(const QFont& font, const QStringList& texts);

/// How SideBySide() measures an item: its text between the affixes, widened by the padding.
struct ItemSpacing
{
    QString prefix = {};
    QString suffix = {};
    qreal padding = 0;
    /// The room between one item and the next.
    qreal gap = 0;
};

/// The items of a comma list laid out in a row.
struct ItemRow
{
    /// The item texts, without the affixes.
    QStringList items;
    QList<QRectF> rects;
    /// Whether the list has items beyond the last one laid out.
    bool more = false;
};

inline constexpr qsizetype kAllItems = std::numeric_limits<qsizetype>::max();

/// A rectangle for each of the first count items of the caption, as wide as the item measures and as high
/// as r, from r's left edge on. The items that would start to the right of the limit are left out; a caption
/// longer than kLongText is laid out no further than kMaxCoordinate beyond r's left edge, where it cannot be
/// seen.
ItemRow SideBySide(const QFont& font, QStringView caption, const ItemSpacing& spacing, const QRectF& r,
                   qreal limit, qsizetype count = kAllItems);

/// How many items need an area for their links: of a caption longer than kLongText, only those up to the
/// last that has a link.
qsizetype LinkedItems(QStringView caption, const QList<int>& links);

/// The y at which a row of items in r stands.
qreal RowBaseline(const QFont& font, const QRectF& r);

} // namespace kanvix
