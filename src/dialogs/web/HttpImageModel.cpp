#include "dialogs/web/HttpImageModel.h"

namespace kanvix {

int HttpImageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HttpImageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DecorationRole)
        return {};
    return m_rows.value(index.row()).thumbnail;
}

bool HttpImageModel::removeRows(int row, int count, const QModelIndex& parent)
{
    const int first = std::max(row, 0);
    const int last = std::min(row + count, rowCount(parent)) - 1;
    if (first > last)
        return false;
    beginRemoveRows(parent, first, last);
    m_rows.remove(first, last - first + 1);
    endRemoveRows();
    return true;
}

void HttpImageModel::AddImage(const QImage& thumbnail, const QString& url)
{
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.append({QPixmap::fromImage(thumbnail), url});
    endInsertRows();
}

} // namespace kanvix
