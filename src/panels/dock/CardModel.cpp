#include "panels/dock/CardModel.h"

namespace kanvix {

CardModel::CardModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CardModel::LoadNext);
    connect(&m_loader, &PictureLoader::signal_Loaded, this, &CardModel::slot_Decoded);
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
    m_loader.Cancel();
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
    CardPicture picture = LoadPicture(row);
    if (auto* decode = std::get_if<PictureLoader::Decode>(&picture)) {
        m_timer.stop();
        m_decodedRow = row;
        m_loader.Load(std::move(*decode));
        return;
    }
    SetRow(row, {card->title, std::get<QPixmap>(picture), false});
    m_timer.start(0);
}

void CardModel::slot_Decoded(const QImage& image)
{
    // A change of all rows cancels the decode; a row changed alone keeps its file.
    SetRow(m_decodedRow, {m_cards[m_decodedRow].title, QPixmap::fromImage(image), false});
    m_timer.start(0);
}

} // namespace kanvix
