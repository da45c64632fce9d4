#pragma once

#include "elements/Element.h"

namespace kanvix {

/// The words of the caption in random sizes, wrapped into rows.
class TagCloud final : public Element<TagCloud, Object>
{
public:
    TagCloud();

    CaptionFormat Format() const override;
    /// Deals every tag a new size (of a long caption, every tag within kMeasuredText characters), and leaves
    /// the rectangle as it is.
    void AutoSize() override;

    /// The font size of each tag. Tags past the end of the list take the element's.
    QList<qint8> tagFontSizes;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    QFont TagFont(qsizetype index) const;
};

} // namespace kanvix
