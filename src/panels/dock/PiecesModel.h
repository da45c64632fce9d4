#pragma once

#include "panels/dock/CardModel.h"

namespace kanvix {

class MainDoc;

/// Holds the index of a dragged page.
inline const QString kPageMimeType = "kanvix/page";

/// A thumbnail for each page. Between Start() and Stop() it follows the document by itself.
class PiecesModel : public CardModel
{
public:
    PiecesModel(const MainDoc& doc, QObject* parent);

    void Start();
    /// Empties the list; nothing is kept for the next start.
    void Stop();

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override { return {kPageMimeType}; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

private:
    CardPicture LoadPicture(int row) const override;
    void FollowPages();
    void RenderCurrentAgain();
    /// The cards of the pages that show the picture of the file, which has just been decoded.
    void RenderShowingAgain(const QString& picture);

    const MainDoc& m_doc;
    /// The page of each row.
    QList<int> m_pageIds;
};

} // namespace kanvix
