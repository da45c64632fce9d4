#pragma once

#include "elements/Element.h"

namespace kanvix {

/// An opened menu: a row for each line, with separators, marks, shortcuts and submenu arrows.
class MenuList final : public Element<MenuList, ObjectFixedH, Selection, LinkTo>
{
public:
    MenuList();

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    QList<QRectF> Rows(const QRectF& r) const;
    /// The label, and a submenu arrow or a shortcut at the right.
    void PaintItemText(QPainter& painter, const QString& text, const QRectF& row) const;
};

} // namespace kanvix
