#pragma once

#include <QListView>

namespace kanvix {

/// A grid of cards on the theme's dark ground.
class CardView : public QListView
{
public:
    explicit CardView(QWidget* parent);

    void slot_UpdateStyle();

protected:
    /// Any button but the left one was pressed on the card.
    virtual void SecondaryPress(const QModelIndex& card) = 0;

    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace kanvix
