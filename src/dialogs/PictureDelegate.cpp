#include "dialogs/PictureDelegate.h"

#include "model/Caption.h"

#include <QPainter>

namespace kanvix {
namespace {

QPixmap PictureOf(const QVariant& decoration, qreal devicePixelRatio)
{
    if (decoration.typeId() == QMetaType::QPixmap)
        return decoration.value<QPixmap>();
    const auto icon = decoration.value<QIcon>();
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QPixmap() : icon.pixmap(sizes.first(), devicePixelRatio);
}

} // namespace

void PictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    constexpr int kTextMargins = 4;
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    const QPixmap picture = PictureOf(index.data(Qt::DecorationRole), painter->device()->devicePixelRatio());
    const QSize spare = cell.size() - picture.deviceIndependentSize().toSize();
    painter->drawPixmap(cell.left() + spare.width() / 2,
                        cell.top() + (spare.height() - option.fontMetrics.height()) / 2, picture);
    if (selected) {
        painter->save();
        PaintSelection(*painter, cell, option);
        painter->restore();
    }

    painter->save();
    painter->setFont(option.font);
    painter->setPen(TextColor(option.palette, selected));
    painter->drawText(cell, int(Qt::AlignHCenter | Qt::AlignBottom) | Qt::TextSingleLine,
                      ElidedText(option.fontMetrics, index.data().toString(), cell.width() - kTextMargins));
    painter->restore();
}

} // namespace kanvix
