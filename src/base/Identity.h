#pragma once

#include <QString>

namespace kanvix {

/// Gives the application object the organization, the program's name and its version.
void RegisterIdentity();

/// "Talvenord Kanvix": the title of windows and message boxes.
QString AppTitle();

/// The scheme and host of the maker's web site, without a trailing slash: the build setting KANVIX_SITE.
QString MakerSite();

} // namespace kanvix
