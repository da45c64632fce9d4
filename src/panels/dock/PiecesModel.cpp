#include "panels/dock/PiecesModel.h"

#include "base/picture/PictureStore.h"
#include "model/MainDoc.h"
#include "panels/dock/DockPictures.h"

#include <QGuiApplication>

namespace kanvix {

PiecesModel::PiecesModel(const MainDoc& doc, QObject* parent) : CardModel(parent), m_doc(doc) {}

void PiecesModel::Start()
{
    Stop();
    connect(&m_doc, &MainDoc::signal_PagesChanged, this, &PiecesModel::FollowPages);
    connect(&m_doc, &MainDoc::signal_UpdateUndoRedo, this, &PiecesModel::RenderCurrentAgain);
    connect(&PictureStore::Instance(), &PictureStore::signal_Ready, this, &PiecesModel::RenderShowingAgain);
    FollowPages();
}

void PiecesModel::Stop()
{
    m_doc.disconnect(this);
    PictureStore::Instance().disconnect(this);
    m_pageIds.clear();
    Clear();
}

Qt::ItemFlags PiecesModel::flags(const QModelIndex& index) const
{
    return CardModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::ItemIsDropEnabled);
}

CardModel::CardPicture PiecesModel::LoadPicture(int row) const
{
    return PageCard(m_doc.PageById(m_pageIds[row]), qGuiApp->devicePixelRatio());
}

void PiecesModel::FollowPages()
{
    const Card placeholder{{}, PageCard(nullptr, qGuiApp->devicePixelRatio())};
    QList<int> pageIds;
    QList<Card> cards;
    for (const auto& page : m_doc.Pages()) {
        pageIds += page->pageId;
        cards += Cards().value(m_pageIds.indexOf(page->pageId), placeholder);
        cards.back().title = page->title;
    }

    // A reset would make the view forget the press that is about to become a drag.
    if (pageIds != std::exchange(m_pageIds, pageIds))
        return SetCards(cards);
    for (int row = 0; row < cards.size(); ++row) {
        if (cards[row].title != Cards()[row].title)
            SetRow(row, cards[row]);
    }
}

// The menus still edit the current page while the browser hides it.
void PiecesModel::RenderCurrentAgain()
{
    if (const int row = int(m_pageIds.indexOf(m_doc.CurrentPage().pageId)); row >= 0)
        SetRow(row, {Cards()[row].title, Cards()[row].picture});
}

void PiecesModel::RenderShowingAgain(const QString& picture)
{
    for (int row = 0; row < m_pageIds.size(); ++row) {
        if (const MainPage* page = m_doc.PageById(m_pageIds[row]);
            page && ShowsPictureOf(page->objects, picture))
            SetRow(row, {Cards()[row].title, Cards()[row].picture});
    }
}

} // namespace kanvix
