#include "elements/text/LinkBar.h"

namespace kanvix {

LinkBar::LinkBar() : Element(KindId::LinkBar)
{
    caption = "Home,About Us,Services,Products,Contact";
}

void LinkBar::Properties(Attributes& attributes)
{
    attributes("selectedIndex", selectedIndex);
    attributes.Links(*this);
}

} // namespace kanvix
