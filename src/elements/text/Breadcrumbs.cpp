#include "elements/text/Breadcrumbs.h"

namespace kanvix {

Breadcrumbs::Breadcrumbs() : Element(KindId::Breadcrumbs)
{
    caption = "Home,Products,Kanvix,Download";
}

void Breadcrumbs::Properties(Attributes& attributes)
{
    attributes.LinksIfAny(*this);
}

} // namespace kanvix
