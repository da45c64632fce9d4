#pragma once

// The marks of check boxes, radio buttons and menus, drawn with the painter's pen.

#include <QPainter>

namespace kanvix {

void PaintCheckMark(QPainter& painter, const QPointF& center);
void PaintCheckBox(QPainter& painter, const QRectF& square, bool checked);
/// The dot leaves the painter with a wider pen of the same colour.
void PaintRadioButton(QPainter& painter, const QRectF& square, bool selected);

} // namespace kanvix
