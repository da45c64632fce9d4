#pragma once

// The pictures that the side dock's lists show and drag, for a screen with that device pixel ratio.

#include "model/MainPage.h"

#include <QPixmap>

namespace kanvix {

inline constexpr QSize kPaletteIconSize(100, 100);

/// Never scaled: a small element is centred, and a large one cut off.
QPixmap KindIcon(KindId kind, qreal pixelRatio);
QPixmap LibraryIcon(const Object& entry, qreal pixelRatio);

/// The element at its true size, on a transparent ground that is larger by the padding.
QPixmap DragPicture(const Object& object, int padding, qreal pixelRatio);

/// Without a page, the card is blank.
QPixmap PageCard(const MainPage* page, qreal pixelRatio);

/// Whether an element among them, or in their groups, shows the picture of the file.
bool ShowsPictureOf(const ObjectList& objects, const QString& file);

} // namespace kanvix
