#pragma once

#include "elements/Element.h"

namespace kanvix::Talvenord {

/// A sticky note. It is markup, which can be hidden.
class Comment final : public Element<Comment, Object, Color1, Color2>
{
public:
    Comment();

    CaptionFormat Format() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix::Talvenord
