#pragma once

#include "dialogs/PictureDelegate.h"

namespace kanvix {

/// For lists of pages and templates: the selected item is tinted and framed.
class ListWidgetDelegate : public PictureDelegate
{
public:
    using PictureDelegate::PictureDelegate;

private:
    void PaintSelection(QPainter& painter, const QRect& cell,
                        const QStyleOptionViewItem& option) const override;
    QColor TextColor(const QPalette& palette) const override { return palette.color(QPalette::Text); }
};

} // namespace kanvix
