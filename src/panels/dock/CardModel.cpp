#include "panels/dock/CardModel.h"

namespace kanvix {

CardModel::CardModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CardModel::LoadNext);
}

int CardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant CardModel::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_cards[index.row()].title;
    case Qt::DecorationRole:
        return m_cards[index.row()].picture;
    case Qt::SizeHintRole:
        return kCellSize;
    default:
        return {};
    }
}

void CardModel::SetCards(const QList<Card>& cards)
{
    beginResetModel();
    m_cards = cards;
    endResetModel();
    StartLoading();
}

void CardModel::SetRow(int row, const Card& card)
{
    m_cards[row] = card;
    emit dataChanged(index(row), index(row));
    if (card.pending)
        StartLoading();
}

void CardModel::Clear()
{
    SetCards({});
    m_timer.stop();
}

void CardModel::StartLoading()
{
    // Lets the placeholders be painted first.
    constexpr int kDelayMs = 100;
    if (!IsLoading())
        m_timer.start(kDelayMs);
}

void CardModel::LoadNext()
{
    const auto card = std::ranges::find_if(std::as_const(m_cards), &Card::pending);
    if (card == m_cards.cend()) {
        m_timer.stop();
        emit signal_Loaded();
        return;
    }
    const int row = int(card - m_cards.cbegin());
    SetRow(row, {card->title, LoadPicture(row), false});
    m_timer.start(0);
}

} // namespace kanvix
