#pragma once

// The pictures that the side dock's lists show and drag, for a screen with that device pixel ratio.

#include "model/MainPage.h"

#include <QPixmap>

namespace kanvix {

inline constexpr QSize kPaletteIconSize(100, 100);

/// A small element is centred at its true size, and a large one shrunk until it fits whole.
QPixmap PaletteIcon(const ObjectPtr& object, qreal pixelRatio);
QPixmap KindIcon(KindId kind, qreal pixelRatio);

/// The element at its true size, on a transparent ground that is larger by the padding.
QPixmap DragPicture(const Object& object, int padding, qreal pixelRatio);

/// Without a page, the card is blank.
QPixmap PageCard(const MainPage* page, qreal pixelRatio);

} // namespace kanvix
