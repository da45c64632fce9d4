#include "app/commands/EditCommands.h"

#include "base/Files.h"
#include "base/Picture.h"
#include "canvas/CaptionEditor.h"
#include "canvas/commands/StructureCommands.h"
#include "dialogs/FindDlg.h"
#include "widgets/Prompts.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>

namespace kanvix {
namespace {

constexpr QPoint kCopyOffset(10, 10);

// Encodings that the clipboard may offer and the program reads, with the suffix of their files.
constexpr std::pair<const char*, const char*> kPictureEncodings[] = {
    {"image/png", "png"}, {"image/jpeg", "jpg"}, {"image/gif", "gif"}, {"image/bmp", "bmp"}};

// The image with every byte of its rows set. The bits behind the last pixel of a row of fewer than eight bits
// a pixel are left as they happened to be, and would give each paste of one picture other bytes and another
// name.
QImage FullyDefined(const QMimeData& data)
{
    const QImage image = qvariant_cast<QImage>(data.imageData());
    return image.depth() < 8 ? image.convertToFormat(QImage::Format_Indexed8) : image;
}

bool ClipboardHasPicture()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

// Along one axis, in page units: how far something has to move for at least half of it to be visible.
qreal ShiftAlong(qreal start, qreal length, qreal visibleStart, qreal visibleEnd)
{
    constexpr qreal kMargin = 10;
    if (start < visibleStart)
        return visibleStart - start;
    if (start + length / 2 > visibleEnd)
        return std::max(visibleEnd - kMargin - length, qreal(0)) - start;
    return 0;
}

} // namespace

EditCommands::EditCommands(const Workspace& workspace) : CommandFamily(workspace)
{
    connect(&m_doc, &MainDoc::signal_UpdateUndoRedo, this, &EditCommands::UpdateUndoRedo);
    connect(&m_doc, &MainDoc::signal_PagesChanged, this, &EditCommands::UpdateUndoRedo);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditCommands::slot_ClipBoardDataChanged);
    UpdateUndoRedo();
}

void EditCommands::UpdateUndoRedo()
{
    const QUndoStack& history = m_doc.CurrentPage().undoStack;
    m_actions.act_Undo->setEnabled(history.canUndo());
    m_actions.act_Redo->setEnabled(history.canRedo());
}

void EditCommands::slot_Undo()
{
    m_doc.Undo();
    m_doc.UpdateProperty();
}

void EditCommands::slot_Redo()
{
    m_doc.Redo();
    m_doc.UpdateProperty();
}

void EditCommands::slot_Cut()
{
    slot_Copy();
    slot_Delete();
}

void EditCommands::slot_Copy()
{
    if (m_doc.SelectedObjects().empty())
        return;
    for (const PageList* pages : {&m_doc.Pages(), &m_doc.ClosedPages()}) {
        for (const auto& page : *pages)
            page->pasteOffset = {};
    }
    m_doc.CurrentPage().pasteOffset = kCopyOffset;

    // A picture left there would be pasted instead of the elements.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (const QString text = clipboard->text(); text.isEmpty())
        clipboard->clear();
    else
        clipboard->setText(text);
    m_clipboardObjects = CloneAll(m_doc.SelectedObjects());
}

void EditCommands::slot_ClipBoardDataChanged()
{
    if (ClipboardHasPicture())
        m_clipboardObjects.clear();
}

void EditCommands::slot_Paste()
{
    if (ClipboardHasPicture())
        return PastePicture(*QGuiApplication::clipboard()->mimeData());
    if (m_clipboardObjects.empty())
        return;
    QPoint& offset = m_doc.CurrentPage().pasteOffset;
    AddCopies(m_clipboardObjects,
              offset.isNull() ? QPointF() : offset + ShiftIntoSight(BoundsOf(m_clipboardObjects)));
    offset += kCopyOffset;
}

void EditCommands::PastePicture(const QMimeData& data)
{
    // The clipboard's own bytes where it offers them: a photo then decodes at the size it is drawn, and the
    // same picture keeps the same name.
    for (const auto& [type, suffix] : kPictureEncodings) {
        if (data.hasFormat(type)) {
            const QString path = g_UnzipDir + "clipboard." + suffix;
            if (Succeeded(&m_window, WriteFile(path, data.data(type))))
                m_view.AddImageFile(path);
            return;
        }
    }
    const QImage image = FullyDefined(data);
    if (image.isNull()) {
        ShowMessage(&m_window, QMessageBox::Warning, CannotDecodeMessage());
        return;
    }
    const QString path = g_UnzipDir + "clipboard.png";
    if (Succeeded(&m_window, WriteImage(path, image, "PNG")))
        m_view.AddImageFile(path);
}

QPointF EditCommands::ShiftIntoSight(const QRectF& bounds) const
{
    const QRect pixels(
        QPoint(m_scrollArea.horizontalScrollBar()->value(), m_scrollArea.verticalScrollBar()->value()),
        m_scrollArea.viewport()->size());
    const QPointF first = QPointF(pixels.topLeft()) / m_view.Zoom();
    const QPointF last = QPointF(pixels.bottomRight()) / m_view.Zoom();
    return {ShiftAlong(bounds.x(), bounds.width(), first.x(), last.x()),
            ShiftAlong(bounds.y(), bounds.height(), first.y(), last.y())};
}

void EditCommands::slot_PasteInPlace()
{
    AddCopies(m_clipboardObjects, {});
}

void EditCommands::slot_Duplicate()
{
    AddCopies(m_doc.SelectedObjects(), kCopyOffset);
}

void EditCommands::AddCopies(const ObjectList& objects, const QPointF& offset)
{
    if (objects.empty())
        return;
    ObjectList copies = CloneAll(objects);
    for (const ObjectPtr& copy : copies)
        copy->Move(offset);
    Push<AddCommand>(m_doc, std::move(copies));
}

void EditCommands::slot_Delete()
{
    if (!m_doc.SelectedObjects().empty())
        Push<RemoveCommand>(m_doc);
}

void EditCommands::slot_SelectAll()
{
    if (m_view.IsEditing())
        m_view.Editor()->FocusAndSelectAll();
    else
        SelectUnlocked(m_doc.CurrentObjects());
}

void EditCommands::slot_UnSelect()
{
    SelectUnlocked({});
}

void EditCommands::slot_InvertSelection()
{
    if (!m_view.IsEditing())
        SelectUnlocked(Filtered(m_doc.CurrentObjects(),
                                [this](const ObjectPtr& object) { return !m_doc.IsSelected(object); }));
}

void EditCommands::SelectUnlocked(const ObjectList& objects)
{
    const ObjectList unlocked = Filtered(objects, [](const ObjectPtr& object) { return !object->locked; });
    m_view.Repaint(m_doc.ClearSelection().toAlignedRect());
    m_view.Repaint(m_doc.AddToSelection(unlocked, false).toAlignedRect());
    m_doc.UpdateProperty();
}

void EditCommands::slot_Find()
{
    m_doc.UpdateProperty(true);
    FindDlg(m_doc, &m_window).exec();
    m_doc.UpdateProperty();
}

} // namespace kanvix
