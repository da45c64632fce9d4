#pragma once

#include <QString>

namespace kanvix {

/// Gives the application object the organization, the program's name and its version.
void RegisterIdentity();

/// "Talvenord Kanvix": the title of windows and message boxes.
QString AppTitle();

} // namespace kanvix
