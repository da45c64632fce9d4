#pragma once

#include "elements/Painters.h"
#include "model/Attributes.h"
#include "model/Object.h"

namespace kanvix {

/// The base of every element class: Object or a fixed variant of it, and the mixins that the kind offers.
///
/// A kind adds its defaults (the constructor), Properties(), Format(), AutoSize() and Draw(). The constructor
/// measures nothing, since it also runs for every element of a file. text/Label.h is the model.
template <class Self, class Base, class... Mixins>
class Element : public Base, public Mixins...
{
public:
    ObjectPtr Clone() const final { return std::make_shared<Self>(static_cast<const Self&>(*this)); }

protected:
    explicit Element(KindId id) : Base(id) {}

    /// While autoResize is on, takes the size of the caption as one line and so much more width.
    void FitCaption(qreal extraWidth)
    {
        if (!this->autoResize)
            return;
        const QSizeF text = CaptionSize(this->font, this->caption);
        this->Resize(text.width() + extraWidth, text.height());
    }
};

} // namespace kanvix
