#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A phone's list, a row to a caption line. The default caption shows all that a row can hold.
class ListIPhone final : public Element<ListIPhone, ObjectFixedH, Border>
{
public:
    ListIPhone();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void PaintRow(QPainter& painter, const QString& line, const QRectF& row) const;
    /// The accessory that the row's text ends with, and the label beside it.
    void PaintRightPart(QPainter& painter, const QString& text, QString label, const QRectF& row) const;
};

} // namespace kanvix
