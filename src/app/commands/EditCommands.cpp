#include "app/commands/EditCommands.h"

#include "base/Files.h"
#include "base/Lang.h"
#include "base/Limits.h"
#include "base/picture/Picture.h"
#include "canvas/CaptionEditor.h"
#include "canvas/DroppedFiles.h"
#include "canvas/commands/StructureCommands.h"
#include "dialogs/FindDlg.h"
#include "widgets/Prompts.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>

namespace kanvix {
namespace {

constexpr QPoint kCopyOffset(10, 10);
// What the clipboard of a program built with Qt offers its picture as, encoded as PNG.
constexpr char kQtImageType[] = "application/x-qt-image";

// Encodings that the clipboard may offer and the program reads, with the suffix of their files, in the order
// they are taken.
constexpr std::pair<const char*, const char*> kPictureEncodings[] = {
    {"image/png", "png"}, {"image/jpeg", "jpg"}, {"image/gif", "gif"}, {"image/bmp", "bmp"}};

struct Offer
{
    QString type;
    QString suffix;
};

QStringList PictureTypes(const QMimeData& data)
{
    return data.formats().filter(QRegularExpression("^image/"));
}

// The suffix of a file of the type, for the types whose pictures the program reads: the registered names,
// such as "image/x-xpixmap", and Qt's own, such as "image/xpm". Nothing is decoded to find it.
QString SuffixOf(const QString& type)
{
    if (const QList<QByteArray> formats = QImageReader::imageFormatsForMimeType(type.toLatin1());
        !formats.isEmpty())
        return formats.first();
    const QByteArray format = type.sliced(type.indexOf('/') + 1).toLatin1();
    return QImageReader::supportedImageFormats().contains(format) ? format : QString();
}

// Where a pasted picture waits for its check: a file of its own, which the next paste cannot change
// meanwhile, and the same one for the same picture.
QString PastedFile(std::initializer_list<QByteArrayView> content, const QString& suffix)
{
    QCryptographicHash digest(QCryptographicHash::Md5);
    for (const QByteArrayView part : content)
        digest.addData(part);
    return g_UnzipDir + "clipboard-" + digest.result().toHex() + '.' + suffix;
}

// A plain QMimeData, which this program made, holds its picture as an image, and imageData() decodes nothing.
bool HoldsOwnImage(const QMimeData& data)
{
    return typeid(data) == typeid(QMimeData) && data.hasImage();
}

// What to take of the clipboard's bytes: the encodings named first, then the first other that the program
// reads, in the clipboard's order; from another program, what Qt offers for an image.
std::optional<Offer> ChosenOffer(const QMimeData& data)
{
    for (const auto& [type, suffix] : kPictureEncodings) {
        if (data.hasFormat(type))
            return Offer{type, suffix};
    }
    for (const QString& type : PictureTypes(data)) {
        if (const QString suffix = SuffixOf(type); !suffix.isEmpty())
            return Offer{type, suffix};
    }
    if (!HoldsOwnImage(data) && data.formats().contains(kQtImageType))
        return Offer{kQtImageType, "png"};
    return std::nullopt;
}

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
    return data && (data->hasImage() || !PictureTypes(*data).isEmpty());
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
    // same picture keeps the same name. They are decoded as a dropped file's are, never by Qt's readers here,
    // which know none of the program's bounds.
    if (const std::optional<Offer> offer = ChosenOffer(data)) {
        const QByteArray bytes = data.data(offer->type);
        if (bytes.size() > kMaxEntryBytes) {
            ShowMessage(&m_window, QMessageBox::Warning, PictureTooLargeMessage());
            return;
        }
        const QString path = PastedFile({bytes}, offer->suffix);
        if (Succeeded(&m_window, WriteFile(path, bytes)))
            m_view.AddImageFile(path);
        return;
    }
    if (!HoldsOwnImage(data)) {
        const QString types = PictureTypes(data).mid(0, 5).join(", ");
        ShowMessage(&m_window, QMessageBox::Warning,
                    Lang::Get(Lang::Image, "The program does not read pictures of the type %1.").arg(types));
        return;
    }
    const QImage image = FullyDefined(data);
    if (image.isNull()) {
        ShowMessage(&m_window, QMessageBox::Warning, CannotDecodeMessage());
        return;
    }
    const QByteArray shape = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height())
                             + ' ' + QByteArray::number(int(image.format()));
    const QString path = PastedFile({shape, {image.constBits(), image.sizeInBytes()}}, "png");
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
