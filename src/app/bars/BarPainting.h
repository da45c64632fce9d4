#pragma once

// What the painted widgets of the tool bars have in common.

#include <QLinearGradient>

class QPainter;
class QWidget;

namespace kanvix {

inline constexpr QColor kFrameGray(150, 150, 150, 150);

QLinearGradient VerticalGradient(qreal top, qreal bottom, const QGradientStops& stops);

/// The face of a small raised button.
QLinearGradient RaisedGradient(qreal top, qreal bottom);

/// Writes along the widget's bottom edge, if it is tall enough.
void PaintCaption(QPainter& painter, const QWidget& widget, const QString& caption);

} // namespace kanvix
