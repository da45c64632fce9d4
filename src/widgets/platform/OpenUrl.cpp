#include "widgets/platform/OpenUrl.h"

#include <QDesktopServices>

#include <utility>

namespace kanvix {

namespace {

UrlOpener g_Opener = &QDesktopServices::openUrl;

} // namespace

bool OpenUrl(const QUrl& url)
{
    return g_Opener(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return std::exchange(g_Opener, std::move(opener));
}

} // namespace kanvix
