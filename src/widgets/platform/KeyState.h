#pragma once

namespace kanvix {

/// Whether Space is held while the program is active, whichever widget or shortcut has taken the key.
bool IsSpaceKeyDown();

} // namespace kanvix
