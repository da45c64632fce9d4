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
    /// A light ground stays light under the tint and a dark one dark, so the caption keeps its colour.
    QColor TextColor(const QPalette& palette, bool) const override { return palette.color(QPalette::Text); }
};

} // namespace kanvix
