#pragma once

#include <QAbstractListModel>
#include <QIcon>

namespace kanvix {

/// The results of a web search: thumbnails and their addresses.
class HttpImageModel : public QAbstractListModel
{
public:
    static constexpr QSize kThumbnailSize{100, 100};

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// Removes those of the rows that exist; false if none does.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    void AddImage(const QImage& thumbnail, const QString& url);
    void Clear() { removeRows(0, rowCount()); }
    QString Url(int row) const { return m_rows.value(row).url; }

private:
    struct Row
    {
        QIcon thumbnail;
        QString url;
    };

    QList<Row> m_rows;
};

} // namespace kanvix
