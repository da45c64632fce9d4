#pragma once

#include "widgets/platform/OpenUrl.h"

#include <QStringList>

namespace kanvix::test {

/// While it lives, OpenUrl() only notes what it is given.
class OpenedUrls
{
public:
    OpenedUrls()
        : m_former(SetUrlOpener([this](const QUrl& url) {
              urls.append(url.toString());
              return true;
          }))
    {
    }
    ~OpenedUrls() { SetUrlOpener(m_former); }
    Q_DISABLE_COPY_MOVE(OpenedUrls)

    QStringList urls;

private:
    UrlOpener m_former;
};

} // namespace kanvix::test
