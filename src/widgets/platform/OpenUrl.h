#pragma once

#include <QUrl>

#include <functional>

namespace kanvix {

/// Hands an address, or a file given by QUrl::fromLocalFile(), to the desktop. False when that fails.
bool OpenUrl(const QUrl& url);

using UrlOpener = std::function<bool(const QUrl&)>;

/// Puts another function in the desktop's place, and returns the former one.
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace kanvix
