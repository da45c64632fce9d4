#pragma once

#include "elements/Element.h"
#include "elements/text/LinkTrail.h"

namespace kanvix {

/// A row of navigation links, of which the selected one is the current page.
class LinkBar final : public Element<LinkBar, LinkTrail, Selection>
{
public:
    LinkBar();

private:
    void Properties(Attributes& attributes) override;

    QString Separator() const override { return QStringLiteral("  |  "); }
    qsizetype CurrentItem(qsizetype) const override { return selectedIndex - 1; }
    bool UnderlinesLinks() const override { return font.underline(); }
};

} // namespace kanvix
