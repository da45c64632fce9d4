#pragma once

#include "model/Object.h"

namespace kanvix {

/// A new element with its top-left corner at the position, fitted to its default content.
/// Null for a group and for a number that is no kind.
ObjectPtr CreateObject(KindId id, const QPointF& position = {});

/// The same without the cost of fitting, for an element that a file is about to fill.
ObjectPtr CreateUnfitted(KindId id);

} // namespace kanvix
