// What the canvas does with the mouse, the keys, drops and its caption editor.

#include "base/Folders.h"
#include "base/Limits.h"
#include "base/picture/Picture.h"
#include "canvas/DroppedFiles.h"
#include "canvas/LineEditWidget.h"
#include "canvas/MainView.h"
#include "canvas/Span.h"
#include "canvas/TextEditWidget.h"
#include "canvas/commands/PropertyCommands.h"
#include "canvas/commands/StructureCommands.h"
#include "elements/Factory.h"
#include "model/Caption.h"
#include "storage/CustomizeLibrary.h"
#include "widgets/DragFormats.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>

namespace kanvix {
namespace {

// From the pointer to the top-left corner of what is dropped, in pixels.
constexpr QPointF kDropOffset(12, 12);
constexpr QPointF kCustomizeDropOffset(17, 17);
// From the top-left corner of what is visible to an element that was given no place.
constexpr QPointF kDefaultOffset(72, 72);

bool HasSuffix(const QString& file, const QStringList& suffixes)
{
    return suffixes.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

} // namespace

void MainView::mousePressEvent(QMouseEvent* event)
{
    if (IsEditing())
        return;
    if (event->buttons() == Qt::LeftButton && ShowsLeaveButton()
        && kLeaveButton.contains(event->position().toPoint()))
        m_doc.LeaveGroupEdit();
    else
        m_tools.Current().MousePress(ToPage(event->position()), *event);
}

void MainView::mouseMoveEvent(QMouseEvent* event)
{
    m_tools.Current().MouseMove(ToPage(event->position()), *event);
}

void MainView::mouseReleaseEvent(QMouseEvent* event)
{
    m_tools.Current().MouseRelease(ToPage(event->position()), *event);
}

void MainView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_tools.Current().DoubleClick(ToPage(event->position()), *event);
}

void MainView::wheelEvent(QWheelEvent* event)
{
    if (!m_tools.IsPresenting())
        return QWidget::wheelEvent(event);
    const int delta = event->angleDelta().y();
    if (CurrentTool() == ToolId::Pen || delta == 0)
        return;
    if (g_PresentationWheelScrollZoom == WheelAction::TurnPage) {
        emit delta > 0 ? signal_PrevPage() : signal_NextPage();
    } else if (g_PresentationWheelScrollZoom == WheelAction::Zoom) {
        delta > 0 ? ZoomIn() : ZoomOut();
        ResetPan();
    }
}

void MainView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu would swallow the release that ends a gesture.
    if (IsEditing() || !(m_tools.IsIdle() || m_tools.IsPresenting()))
        return;
    CanvasMenu menu(m_doc, m_contextActions, this);
    if (m_tools.IsPresenting())
        menu.FillForPresentation();
    else
        menu.FillForEditing(ToPage(event->pos()), event->modifiers() & Qt::ShiftModifier);
    menu.exec(event->globalPos());
}

bool MainView::NudgeSelection(const QKeyEvent& event)
{
    constexpr qreal kLongStep = 10;

    const int key = event.key();
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    if (!(horizontal || vertical) || CurrentTool() != ToolId::Select || IsEditing()
        || m_doc.SelectedObjects().empty() || event.modifiers() & Qt::ControlModifier)
        return false;

    m_tools.Current().Abort();
    const Qt::Orientation axis = horizontal ? Qt::Horizontal : Qt::Vertical;
    qreal step = event.modifiers() & Qt::ShiftModifier ? kLongStep : 1;
    if (key == Qt::Key_Left || key == Qt::Key_Up) {
        const qreal room = Span(BoundsOf(m_doc.SelectedObjects()), axis).start;
        if (room <= 0)
            return false;
        step = -std::min(step, std::trunc(room));
    }
    Push<MoveCommand>(m_doc, OffsetAlong(axis, step));
    m_doc.UpdateProperty();
    return true;
}

void MainView::slot_EnableZoomTool()
{
    // The keys are polled, and so seen even where their shortcut is the editor's.
    if (!(m_editor && m_editor->hasFocus()))
        m_tools.EnableZoomTool();
}

void MainView::BeginEdit(const ObjectPtr& object, bool singleLine)
{
    if (IsEditing())
        return;
    m_edited = object;
    m_editedZoom = m_zoom;
    const QString& caption = object->caption;
    if (singleLine && caption.size() <= LineEditWidget::kRoom)
        ShowEditor(new LineEditWidget(DefaultCaptionFont(), caption, this), singleLine);
    else
        ShowEditor(new TextEditWidget(DefaultCaptionFont(), caption, this, singleLine), singleLine);
}

void MainView::ShowEditor(CaptionEditor* editor, bool singleLine)
{
    m_editor = editor;
    connect(editor, &CaptionEditor::signal_Finished, this, &MainView::EndEdit);
    connect(editor, &CaptionEditor::signal_Outgrown, this,
            [this, singleLine](const QString& caption, qsizetype from, qsizetype to, const QString& pasted) {
                // The present editor is deleted later, since the paste runs in one of its handlers.
                CaptionEditor* outgrown = std::exchange(m_editor, nullptr);
                outgrown->hide();
                outgrown->deleteLater();
                auto* editor = new TextEditWidget(DefaultCaptionFont(), caption, this, singleLine, true);
                ShowEditor(editor, singleLine);
                editor->Replace(from, to, pasted);
            });
    const QRectF rect = Bounded(m_edited->Rect());
    const QSizeF size = rect.size() * m_zoom;
    const QPoint corner = (rect.topLeft() * m_zoom).toPoint();
    editor->move(corner);
    editor->show();
    const QSize minimum = singleLine ? QSize(2 * int(size.width()), 0) : size.toSize();
    // Only what lies in the viewport can be seen: a wide editor ends at its edge, its rows and scroll bar in
    // view.
    const QRect wanted(corner, editor->size().expandedTo(minimum));
    const QRect shown = wanted.intersects(VisiblePixels()) ? wanted & VisiblePixels() : wanted;
    editor->setMinimumSize(minimum.boundedTo(shown.size()));
    editor->setGeometry(shown);
    editor->setFocus();
}

void MainView::EndEdit(bool cancel)
{
    if (!m_editor || m_editor->IsAsking())
        return;
    // The keys come back to the canvas, unless the user has given them to another control.
    const QWidget* keys = QApplication::focusWidget();
    if (!keys || keys == m_editor || m_editor->isAncestorOf(keys))
        setFocus();
    CaptionEditor* editor = std::exchange(m_editor, nullptr);
    const ObjectPtr object = std::exchange(m_edited, nullptr);
    editor->hide();
    editor->deleteLater(); // This may run inside its key handler.

    const ObjectList& objects = m_doc.CurrentObjects();
    if (!cancel && editor->Text() != object->caption && std::ranges::find(objects, object) != objects.end())
        Push<EditCommand>(m_doc, editor->Caption(), object);
}

void MainView::slot_AddObject(const QString& name)
{
    for (int id = 0; id < kElementKindCount; ++id) {
        if (KindName(KindId(id)) == name)
            Push<AddCommand>(m_doc, CreateObject(KindId(id), ToPage(ScrollPosition() + kDefaultOffset)));
    }
    setFocus();
}

void MainView::AddImageFile(const QString& file, std::optional<QPointF> pixel)
{
    const QPointF page = ToPage(pixel.value_or(ScrollPosition() + kDefaultOffset));
    m_checks.Check({{file}}, [this, page](const QList<CheckedFile>& files) {
        if (const QString& fault = files.front().fault; !fault.isEmpty())
            ShowMessage(this, QMessageBox::Warning, fault);
        else
            Succeeded(this, AddPicture(files.front(), page));
    });
}

Status MainView::AddPicture(const CheckedFile& checked, const QPointF& page)
{
    const Result<QString> copy =
        QFileInfo::exists(checked.path) ? CopyIntoWorkFolder(checked.path) : QString();
    if (!copy)
        return copy;
    const ObjectPtr object = CreateObject(KindId::Image, page);
    auto& image = dynamic_cast<A_Image&>(*object);
    image.imageFile = *copy;
    // Held until the element holds it too, since pictures of one file share what they have learned.
    Picture copied(*copy);
    copied.LearnSizeOf(checked.picture);
    image.LoadPicture();
    object->AutoSize();
    AddAndEdit(object);
    return {};
}

void MainView::AddAndEdit(const ObjectPtr& object)
{
    if (!Push<AddCommand>(m_doc, object))
        return;
    EndEdit(false);
    object->EditInPlace(m_doc);
}

void MainView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData& data = *event->mimeData();
    if (data.hasUrls() || data.hasFormat(kObjectMimeType) || data.hasFormat(kCustomizeMimeType))
        event->acceptProposedAction();
}

void MainView::dropEvent(QDropEvent* event)
{
    setFocus(); // The keys act on what is dropped, or on its caption.
    const QMimeData& data = *event->mimeData();
    bool accepted = true;
    if (data.hasFormat(kCustomizeMimeType))
        DropCustomized(DragNumber(data, kCustomizeMimeType), event->position() + kCustomizeDropOffset);
    else if (data.hasFormat(kObjectMimeType))
        DropKind(DragNumber(data, kObjectMimeType), event->position() + kDropOffset);
    else
        accepted = DropFiles(data.urls(), event->position() + kDropOffset);
    event->setAccepted(accepted);
}

void MainView::DropCustomized(int index, const QPointF& pixel)
{
    const ObjectPtr entry = m_library.At(index);
    if (!entry)
        return;
    const ObjectPtr clone = entry->Clone();
    clone->SetRect({ToPage(pixel), entry->Rect().size()});
    Push<AddCommand>(m_doc, clone);
    EndEdit(false);
}

void MainView::DropKind(int id, const QPointF& pixel)
{
    if (const ObjectPtr object = CreateObject(KindId(id), ToPage(pixel)))
        AddAndEdit(object);
}

bool MainView::DropFiles(const QList<QUrl>& urls, const QPointF& pixel)
{
    QList<CheckedFile> files;
    for (const QUrl& url : urls) {
        const QString file = url.toLocalFile();
        const bool package = HasSuffix(file, {"kanvix"});
        if (package || HasSuffix(file, {"bmp", "gif", "jpg", "jpeg", "png", "svg"}))
            files.append({file, package});
    }
    if (files.isEmpty())
        return false;
    m_checks.Check(files, [this, page = ToPage(pixel)](const QList<CheckedFile>& checked) {
        // Told once for all the files, after the others have been added.
        QList<RefusedFile> refused;
        QStringList errors;
        for (const CheckedFile& file : checked) {
            if (!file.fault.isEmpty())
                refused.append({file.path, file.fault});
            else if (file.package)
                emit signal_PackageDropped(file.path);
            else if (const Status added = AddPicture(file, page); !added)
                errors += added.Error();
        }
        ShowRefusedFiles(this, refused);
        ShowFileErrors(this, errors);
    });
    return true;
}

} // namespace kanvix
