#pragma once

#include "base/picture/PictureLoader.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QTimer>

#include <variant>

namespace kanvix {

/// Rows of a picture and a title. The rows appear at once, as placeholders; a timer then loads one picture
/// per tick, drawn there or decoded on a worker, so the window stays responsive and the rows may change at
/// any time.
class CardModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr QSize kCellSize{224, 224};

    explicit CardModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool IsLoading() const { return m_timer.isActive() || m_loader.IsLoading(); }

signals:
    /// No row is left that waits for its picture.
    void signal_Loaded();

protected:
    struct Card
    {
        QString title;
        QPixmap picture;
        bool pending = true;
    };

    const QList<Card>& Cards() const { return m_cards; }
    void SetCards(const QList<Card>& cards);
    void SetRow(int row, const Card& card);
    /// Empties the list and ends the loading.
    void Clear();

    /// A picture drawn at once, or a decode for the worker, of a file.
    using CardPicture = std::variant<QPixmap, PictureLoader::Decode>;
    virtual CardPicture LoadPicture(int row) const = 0;

private:
    void StartLoading();
    void LoadNext();
    void slot_Decoded(const QImage& image);

    QList<Card> m_cards;
    QTimer m_timer;
    PictureLoader m_loader;
    /// The row whose picture the loader decodes.
    int m_decodedRow = -1;
};

} // namespace kanvix
