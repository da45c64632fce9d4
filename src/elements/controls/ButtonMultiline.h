#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A rounded button with a bold title, further lines below it, and an icon beside them.
class ButtonMultiline final
    : public Element<ButtonMultiline, Object, Color1, Color2, Opacity, WholeLink, A_Icon>
{
public:
    ButtonMultiline();

    CaptionFormat Format() const override;
    void AutoSize() override;
    void AfterLoad() override { AutoSize(); }

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    QFont TitleFont() const;
    /// The widest of the first lines, at most lineCount of them.
    qreal TextWidth(qsizetype lineCount) const;
    void DrawLines(QPainter& painter, const QRectF& box, Qt::Alignment horizontal) const;
};

} // namespace kanvix
