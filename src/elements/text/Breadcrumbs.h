#pragma once

#include "elements/Element.h"
#include "elements/text/LinkTrail.h"

namespace kanvix {

/// The way to the current page, which is the last item.
class Breadcrumbs final : public Element<Breadcrumbs, LinkTrail>
{
public:
    Breadcrumbs();

private:
    void Properties(Attributes& attributes) override;

    QString Separator() const override { return QStringLiteral(" > "); }
    qsizetype CurrentItem(qsizetype count) const override { return count - 1; }
    bool UnderlinesLinks() const override { return true; }
};

} // namespace kanvix
