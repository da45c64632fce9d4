#include "base/Identity.h"

#include <QCoreApplication>

namespace kanvix {

void RegisterIdentity()
{
    QCoreApplication::setOrganizationName("Talvenord");
    QCoreApplication::setOrganizationDomain("talvenord.invalid");
    QCoreApplication::setApplicationName("Kanvix");
    QCoreApplication::setApplicationVersion(KANVIX_VERSION);
}

QString AppTitle()
{
    return QString("%1 %2").arg(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

QString MakerSite()
{
    return KANVIX_SITE;
}

} // namespace kanvix
