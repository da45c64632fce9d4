#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A stack of headers. Lines that start with "-" are the children of the header above them, and show while
/// their section holds the selection.
class Accordion final : public Element<Accordion, Object, Selection, Scroll, Value, LinkTo>
{
public:
    Accordion();

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    struct Layout
    {
        /// One for each line; null for a hidden child.
        QList<QRectF> rows;
        /// The line of the open header, or -1.
        qsizetype open = -1;
        /// The room between the open header and the next.
        QRectF section;
    };

    Layout Arrange(const QRectF& r, const QStringList& lines) const;
    void DrawHeader(QPainter& painter, const QRectF& row, const QString& text, bool open) const;
    void DrawChild(QPainter& painter, const QRectF& row, const QString& text, bool selected) const;
};

} // namespace kanvix
