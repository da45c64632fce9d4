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
    void dropEvent(QDropEvent* event) override;

private:
    void SecondaryPress(const QModelIndex& card) override;
    void MarkCurrentPage();
    void ShowMarkedPage();

    MainDoc& m_doc;
    PiecesModel* const m_model;
};

} // namespace kanvix
