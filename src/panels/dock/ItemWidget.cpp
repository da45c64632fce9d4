#include "panels/dock/ItemWidget.h"

#include "base/picture/PictureStore.h"
#include "dialogs/ItemWidgetDelegate.h"
#include "elements/Factory.h"
#include "panels/dock/DockPictures.h"
#include "panels/dock/PictureList.h"
#include "storage/CustomizeLibrary.h"
#include "widgets/DragFormats.h"
#include "widgets/Prompts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace kanvix {
namespace {

constexpr QSize kCellSize(104, 120);

// Counts the drawings of an item's picture, so that views learn of each.
constexpr int kDrawingRole = Qt::UserRole;

/// Draws its picture when a view first asks for it: most of the palette is out of sight at the start.
class PaletteItem final : public QListWidgetItem
{
public:
    PaletteItem(const QString& text, int type, std::function<QPixmap()> draw)
        : QListWidgetItem(text, nullptr, type), m_draw(std::move(draw))
    {
    }

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        if (!m_drawn) {
            m_picture = m_draw();
            m_drawn = true;
        }
        return m_picture;
    }

    /// For a picture of a file that has been decoded since it was drawn.
    void DrawAgain()
    {
        m_drawn = false;
        setData(kDrawingRole, data(kDrawingRole).toInt() + 1);
    }

private:
    const std::function<QPixmap()> m_draw;
    mutable bool m_drawn = false;
    mutable QPixmap m_picture;
};

} // namespace

ItemWidget::ItemWidget(CustomizeLibrary& library, QWidget* parent) : QListWidget(parent), m_library(library)
{
    setItemDelegate(new ItemWidgetDelegate(this));
    SetUpPictureList(*this, kPaletteIconSize, kCellSize);
    SetListColors(*this, Qt::white, Qt::black);
    setDragDropMode(DragOnly);
    connect(&m_library, &CustomizeLibrary::signal_Changed, this, &ItemWidget::RefreshCustomizeItems);
    connect(&PictureStore::Instance(), &PictureStore::signal_Ready, this, &ItemWidget::DrawShowingAgain);
    slot_LoadItem(kAllCategory);
}

QSize ItemWidget::sizeHint() const
{
    constexpr int kColumns = 3;
    constexpr int kSpare = 4; // A cell that touches the scroll bar is wrapped.
    return {kColumns * kCellSize.width() + kSpare + verticalScrollBar()->sizeHint().width(),
            QListWidget::sizeHint().height()};
}

void ItemWidget::slot_LoadItem(int category)
{
    m_category = category;
    clear();
    if (category == kCustomizeCategory) {
        for (const ObjectPtr& entry : m_library.Objects())
            AddItem(entry->Name(), count(), [=, this] { return LibraryIcon(*entry, devicePixelRatio()); });
    } else if (size_t(category) < PaletteCategories().size()) {
        for (const KindId kind : PaletteCategories()[category].kinds)
            AddItem(KindName(kind), int(kind), [=, this] { return KindIcon(kind, devicePixelRatio()); });
    }
}

void ItemWidget::AddItem(const QString& text, int type, std::function<QPixmap()> draw)
{
    auto* item = new PaletteItem(text, type, std::move(draw));
    item->setToolTip(PlainToolTip(text));
    item->setSizeHint(kCellSize);
    addItem(item);
}

void ItemWidget::RefreshCustomizeItems()
{
    if (m_category == kCustomizeCategory)
        slot_LoadItem(m_category);
}

void ItemWidget::DrawShowingAgain(const QString& picture)
{
    if (m_category != kCustomizeCategory)
        return;
    for (int row = 0; row < count(); ++row) {
        if (const ObjectPtr entry = m_library.At(item(row)->type());
            entry && ShowsPictureOf({entry}, picture))
            static_cast<PaletteItem*>(item(row))->DrawAgain();
    }
}

void ItemWidget::paintEvent(QPaintEvent* event)
{
    // The pictures take longer to draw than the rest of the window: its first frame shows the list without
    // them.
    if (std::exchange(m_firstFrame, false)) {
        QTimer::singleShot(0, viewport(), qOverload<>(&QWidget::update));
        return;
    }
    QListWidget::paintEvent(event);
}

void ItemWidget::mousePressEvent(QMouseEvent* event)
{
    emit signal_Pressed();
    QListWidget::mousePressEvent(event);
}

void ItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const QListWidgetItem* item = itemAt(event->pos());
    if (m_category != kCustomizeCategory || !item)
        return;
    const int position = item->type();
    QMenu menu(this);
    menu.addAction(Lang::Get(Lang::DockWidget, "Delete"), this, [&] { m_library.Remove(position); });
    menu.addAction(Lang::Get(Lang::DockWidget, "Rename"), this, [&] { RenameCustomize(position); });
    menu.exec(event->globalPos());
}

void ItemWidget::RenameCustomize(int position)
{
    const GroupPtr group = AsGroup(m_library.At(position));
    if (!group)
        return;
    if (const std::optional<QString> name = AskNewTitle(this, group->Name()))
        m_library.Rename(position, *name);
}

void ItemWidget::startDrag(Qt::DropActions)
{
    if (!currentItem())
        return;
    const int type = currentItem()->type();
    const bool custom = m_category == kCustomizeCategory;
    const ObjectPtr object = custom ? m_library.At(type) : CreateObject(KindId(type));

    // The canvas counts on these: it drops the element where its picture was.
    constexpr QPoint kHotSpot(-10, -10);
    const int padding = custom ? 10 : 4;
    RunDrag(*this, custom ? kCustomizeMimeType : kObjectMimeType, type,
            DragPicture(*object, padding, devicePixelRatio()), kHotSpot, Qt::CopyAction);
}

} // namespace kanvix
