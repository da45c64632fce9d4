#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <QTimer>

namespace kanvix {

/// Rows of a picture and a title. The rows appear at once, as placeholders; a timer then loads one picture
/// per tick, so the window stays responsive and the rows may change at any time.
class CardModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr QSize kCellSize{224, 224};

    explicit CardModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool IsLoading() const { return m_timer.isActive(); }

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

    virtual QPixmap LoadPicture(int row) const = 0;

private:
    void StartLoading();
    void LoadNext();

    QList<Card> m_cards;
    QTimer m_timer;
};

} // namespace kanvix
