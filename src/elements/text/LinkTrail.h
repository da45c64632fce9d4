#pragma once

#include "elements/text/TextRows.h"
#include "model/Mixins.h"
#include "model/Object.h"

namespace kanvix {

/// The base of the kinds that show a comma list as one row of links, one of which may be the current page.
class LinkTrail : public ObjectFixed, public LinkTo
{
public:
    CaptionFormat Format() const final;
    /// The size follows the caption whatever autoResize says.
    void AutoSize() final;
    QStringList Items() const final;
    QList<QRectF> ItemAreas() const final;

protected:
    explicit LinkTrail(KindId id);

    virtual QString Separator() const = 0;
    /// The index of the item that is plain text. One that is out of range leaves them all links.
    virtual qsizetype CurrentItem(qsizetype count) const = 0;
    virtual bool UnderlinesLinks() const = 0;

private:
    void Draw(QPainter& painter, const QRectF& r) const final;

    /// The first count items laid out in r, as far as the limit.
    ItemRow Trail(const QRectF& r, qreal limit, qsizetype count = kAllItems) const;
};

} // namespace kanvix
