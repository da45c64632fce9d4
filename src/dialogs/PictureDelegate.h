#pragma once

#include <QStyledItemDelegate>

namespace kanvix {

/// Paints an item as its picture, never scaled, over one line of text. Neither hover nor focus shows.
///
/// The decoration is a QIcon, drawn at its first available size, or a QPixmap with its own pixel ratio.
class PictureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const final;

protected:
    static constexpr qreal kTintOpacity = 0.3;

    /// Marks a selected item, over its picture and under its caption.
    virtual void PaintSelection(QPainter& painter, const QRect& cell,
                                const QStyleOptionViewItem& option) const = 0;
    virtual QColor TextColor(const QPalette& palette, bool selected) const = 0;
};

} // namespace kanvix
