#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A grey veil that dims what lies behind a dialog.
class ModalScreen final : public Element<ModalScreen, Object, WholeLink>
{
public:
    ModalScreen();

    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
