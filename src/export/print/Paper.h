#pragma once

#include "export/Resolution.h"

#include <QPageLayout>

namespace kanvix {

/// A sheet of paper. Unlike those of a QPageLayout, its margins may be negative.
struct Paper
{
    static Paper Of(const QPageLayout& layout)
    {
        return {layout.pageSize(), layout.orientation(), layout.margins(QPageLayout::Millimeter)};
    }

    /// These two are in page units, and so the same for every screen and printer.
    QSizeF Size() const
    {
        const QSizeF upright = pageSize.size(QPageSize::Inch) * kUnitsPerInch;
        return orientation == QPageLayout::Portrait ? upright : upright.transposed();
    }

    QRectF PrintableRect() const
    {
        constexpr qreal kMillimetersPerInch = 25.4;
        return QRectF(QPointF(), Size()) - margins * (kUnitsPerInch / kMillimetersPerInch);
    }

    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    /// In millimetres.
    QMarginsF margins = {};
};

} // namespace kanvix
