#pragma once

class QAbstractScrollArea;

namespace kanvix {

/// Gives the area the dark scroll bars of the canvas and the side dock.
void SetScrollBarStyle(QAbstractScrollArea& area);

} // namespace kanvix
