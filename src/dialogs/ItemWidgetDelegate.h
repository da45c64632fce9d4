#pragma once

#include "dialogs/PictureDelegate.h"

namespace kanvix {

/// For the element palette: the selected item is tinted, and its caption stands on a solid band.
class ItemWidgetDelegate : public PictureDelegate
{
public:
    using PictureDelegate::PictureDelegate;

private:
    void PaintSelection(QPainter& painter, const QRect& cell,
                        const QStyleOptionViewItem& option) const override;
    QColor TextColor(const QPalette& palette, bool selected) const override;
};

} // namespace kanvix
