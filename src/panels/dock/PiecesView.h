#pragma once

#include "panels/dock/CardView.h"
#include "panels/dock/PiecesModel.h"

namespace kanvix {

/// The page browser: a click makes a page current, a drag moves it, any other button renames it.
class PiecesView : public CardView
{
    Q_OBJECT

public:
    PiecesView(MainDoc& doc, QWidget* parent);

    void Start() { m_model->Start(); }
    void Stop() { m_model->Stop(); }

signals:
    /// The user wants to see the current page on the canvas.
    void signal_Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where a dragged card would land, in the viewport: a bar before the card under the pointer, or after it
    /// for a card from further up. Empty where the drop would move nothing.
    QRect DropMarker(const QDropEvent& event) const;
    void ShowDropMarker(const QRect& marker);

    void SecondaryPress(const QModelIndex& card) override;
    void MarkCurrentPage();
    void ShowMarkedPage();

    MainDoc& m_doc;
    PiecesModel* const m_model;
    QRect m_dropMarker;
};

} // namespace kanvix
