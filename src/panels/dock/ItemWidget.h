#pragma once

#include "panels/dock/PaletteCategories.h"

#include <QListWidget>

#include <functional>

namespace kanvix {

class CustomizeLibrary;

/// The palette's list: the kinds of one category, or the entries of the customize library, to be dragged onto
/// the canvas. An item's type is its kind id, or its position in the library.
class ItemWidget : public QListWidget
{
    Q_OBJECT

public:
    ItemWidget(CustomizeLibrary& library, QWidget* parent);

    /// Wide enough for a whole number of columns.
    QSize sizeHint() const override;

    void slot_LoadItem(int category);
    /// Draws the items again, for the font of new elements may have changed.
    void slot_UpdateStyle() { slot_LoadItem(m_category); }

signals:
    /// Any mouse button, anywhere in the list.
    void signal_Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void AddItem(const QString& text, int type, std::function<QPixmap()> draw);
    void RefreshCustomizeItems();
    /// The entries of the library that show the picture of the file, which has just been decoded.
    void DrawShowingAgain(const QString& picture);
    void RenameCustomize(int position);

    CustomizeLibrary& m_library;
    int m_category = kAllCategory;
    bool m_firstFrame = true;
};

} // namespace kanvix
