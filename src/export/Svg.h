#pragma once

#include "model/Object.h"

namespace kanvix {

/// An SVG document of an area of the page, without a background.
QByteArray RenderSvg(const ObjectList& objects, const QRectF& area, const QString& title);

} // namespace kanvix
