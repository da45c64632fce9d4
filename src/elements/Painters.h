#pragma once

// Drawing that several kinds share.

#include "model/Caption.h"
#include "model/Mixins.h"

#include <QPainter>

namespace kanvix {

/// The outline pen: round, and black and 2 wide unless told otherwise.
const QPen& ObjectPen();
QPen ObjectPen(const QColor& color, qreal width = 2);

/// TextSize() of a caption; an empty one is measured as a blank.
QSizeF CaptionSize(const QFont& font, const QString& caption);

/// The alignment bits of a stored value, which may hold anything.
constexpr int AlignFlags(int stored)
{
    return stored & int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
}

/// Flags for one line of text with a stored horizontal alignment, centred vertically.
constexpr int AlignedLine(int stored)
{
    return AlignFlags(stored) | int(Qt::AlignVCenter) | Qt::TextSingleLine;
}

/// A square that starts at left, half way up the row.
constexpr QRectF CenteredSquare(const QRectF& row, qreal left, qreal side)
{
    return {left, row.center().y() - side / 2, side, side};
}

inline constexpr qreal kLinkMarkerSide = 16;

/// The marker of a whole-element link overhangs the element's clip by a pixel.
enum class MarkerClip { Cut, Whole };

/// Marks the bottom-right corner of r while links are shown and the element has any.
void PaintLinkMarker(QPainter& painter, const LinkTo& linkTo, const QRectF& r,
                     MarkerClip clip = MarkerClip::Cut);
/// Marks an item while links are shown and it leads to a page.
void PaintItemLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QPointF& topLeft);

/// The widest line of a text, and a LineHeight() for each line.
QSizeF LinesSize(const QFont& font, const QString& text);

/// The colour with a stored opacity, which may hold anything, as its alpha.
QColor WithOpacity(QColor color, float opacity);

/// Centres the icon, if there is one, and the caption behind it in r. Both take the pen's colour.
void PaintIconAndCaption(QPainter& painter, const A_Icon& icon, const QRectF& r, const QString& caption,
                         int textFlags);

/// One line of text in the middle of r, cut to its width, on a translucent pill that encloses it.
void PaintCaptionPill(QPainter& painter, const QRectF& r, const QString& caption);

// These three leave the painter as they found it.

void PaintScrollbar(QPainter& painter, const QRectF& r, float position, Qt::Orientation orientation);
/// Takes the outline and the font from the painter.
void PaintSwitch(QPainter& painter, const QRectF& r, bool off);
void PaintSearchField(QPainter& painter, const QRectF& r);

} // namespace kanvix
