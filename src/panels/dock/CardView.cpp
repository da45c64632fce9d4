#include "panels/dock/CardView.h"

#include "base/Theme.h"
#include "dialogs/ListWidgetDelegate.h"
#include "panels/dock/CardModel.h"
#include "panels/dock/PictureList.h"
#include "storage/Templates.h"

#include <QMouseEvent>

namespace kanvix {

CardView::CardView(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new ListWidgetDelegate(this));
    SetUpPictureList(*this, kCardSize, CardModel::kCellSize);
    slot_UpdateStyle();
}

void CardView::slot_UpdateStyle()
{
    SetListColors(*this, g_UIColorSet.uiColor4, g_UIColorSet.uiColor1);
}

void CardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListView::mousePressEvent(event);
    else if (const QModelIndex card = indexAt(event->pos()); card.isValid())
        SecondaryPress(card);
}

} // namespace kanvix
