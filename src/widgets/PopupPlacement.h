#pragma once

class QScreen;
class QWidget;

namespace kanvix {

/// Shows a widget as a pop-up under a button. Where the screen ends, it moves left or above the button.
void ShowPopup(QWidget* popup, const QWidget* button);

/// Makes a widget a pop-up that will cover the screen when shown, and gives it that size at once.
void CoverScreen(QWidget* popup, QScreen* screen);

} // namespace kanvix
