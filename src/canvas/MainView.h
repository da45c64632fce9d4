#pragma once

#include "base/Status.h"
#include "canvas/CanvasMenu.h"
#include "canvas/DroppedFiles.h"
#include "canvas/tools/ToolKit.h"

#include <QWidget>

class QScrollArea;

namespace kanvix {

class CaptionEditor;
class CustomizeLibrary;

/// The canvas: shows the current page at a zoom, and hands the mouse to the current tool.
///
/// It follows the document's page changes by itself. The document and the library must outlive it.
class MainView final : public QWidget, public ToolHost
{
    Q_OBJECT

public:
    /// Becomes the area's widget and the document's view.
    MainView(MainDoc& doc, const CustomizeLibrary& library, QScrollArea& area);
    ~MainView() override;

    MainDoc& Doc() const override { return m_doc; }
    void SetContextActions(const CanvasActions& actions) { m_contextActions = actions; }
    void SetPropertyFloating(bool floating) { m_tools.Select().SetPropertyFloating(floating); }

    // Zoom and size.

    float Zoom() const override { return m_zoom; }
    bool IsFitMode() const { return m_fitMode; }
    /// Near enough to 100 % to be called so.
    bool IsActualSize() const;
    /// Ends the fit mode. The zoom stays between kMinZoom and kMaxZoom.
    void SetZoom(float zoom);
    void SetFitMode(bool fit);
    void ZoomIn();
    void ZoomOut();
    void ZoomToRect(const QRect& pixels, bool zoomIn) override;
    void ScrollBy(const QPoint& pixels) override;
    void UpdateCanvasSize(bool repaint) override;
    /// Fits the canvas, and in fit mode the zoom, to the page and the viewport.
    void UpdateViewSize(bool repaint);

    void Repaint(const QRect& pixels) override { update(pixels); }
    void RepaintAll() override { update(); }

    // Tools. Each sets its own cursor; the pen's strokes last until the tool, the page or the part of
    // it that is shown changes.

    ToolId CurrentTool() const { return m_tools.CurrentId(); }
    PenTool& Pen() { return m_tools.Pen(); }
    void SetTool(ToolId tool);
    void ResetTool() { SetTool(ToolId::Select); }
    /// For the Space shortcut.
    void slot_EnableDragTool() { m_tools.EnableDragTool(); }
    /// Does nothing unless Space and Ctrl are held, and while they are the caption editor's.
    void slot_EnableZoomTool();
    /// Moves the selection by an arrow key. False when the key is left to scroll.
    bool NudgeSelection(const QKeyEvent& event);

    // The caption editor.

    void BeginEdit(const ObjectPtr& object, bool singleLine) override;
    void EndEdit(bool cancel) override;
    bool IsEditing() const override { return m_editor != nullptr; }
    /// Null when none is open.
    CaptionEditor* Editor() const { return m_editor; }

    // New elements. Without a place they appear near the top-left corner of what is visible.

    /// Adds the kind of that name, if there is one, and takes the focus in any case.
    void slot_AddObject(const QString& name);
    /// Copies the picture into the work folder, and tells the user when that fails. Refuses a file that is
    /// not a regular file, is larger than a package's entry may be or does not decode, before it is read.
    /// The check runs off the window's thread, as do those of dropped files: the element comes at its end.
    void AddImageFile(const QString& file, std::optional<QPointF> pixel = {});
    /// What checks the files that are dropped or added, for others that add files to the page.
    FileChecks& Checks() { return m_checks; }
    /// Whether files that were dropped or added are still being checked.
    bool IsCheckingFiles() const { return m_checks.IsChecking(); }

    void slot_UpdateLang();

signals:
    /// The zoom or the fit mode has changed.
    void signal_ZoomChanged();
    /// The wheel was turned in a presentation.
    void signal_PrevPage();
    void signal_NextPage();
    /// A package was dropped, whose pages are to be added.
    void signal_PackageDropped(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* /*event*/) override { UpdatePenPicture(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static constexpr QRect kLeaveButton{8, 8, 56, 20};

    void RepaintGuides(const Guides& former) override;
    void SetCursor(const QCursor& cursor) override { setCursor(cursor); }
    void ShowToolTip(const QPoint& globalPosition, const QString& text) override;
    qreal PixelRatio() const override { return devicePixelRatio(); }
    QPoint Origin() const override { return pos(); }
    void PanTo(const QPoint& globalOrigin) override { move(parentWidget()->mapFromGlobal(globalOrigin)); }
    void ResetPan() override { move(0, 0); }
    QPixmap PaintToPixmap() const override;

    QPointF ToPage(const QPointF& pixel) const { return pixel / m_zoom; }
    QPoint ScrollPosition() const;
    QRect VisiblePixels() const { return {-pos(), parentWidget()->size()}; }
    /// Has the pen take a new picture if the zoom or the visible part of the canvas has changed.
    void UpdatePenPicture();
    void slot_PagesChanged();
    void slot_vertScrollBar(int value);

    void PaintPage(QPainter& painter, const QRegion& pixels, PagePainter::Decoration decoration) const;
    QRect ShadowRect() const;
    void PaintShadow(QPainter& painter) const;
    bool ShowsLeaveButton() const;
    void PaintLeaveButton(QPainter& painter) const;

    /// Puts the editor over the element in edit, and gives it the keys. A paste that outgrows it goes on,
    /// with what was typed before it, in an editor of long captions.
    void ShowEditor(CaptionEditor* editor, bool singleLine);
    void AddAndEdit(const ObjectPtr& object);
    /// AddImageFile() of a file that has been checked, without a message.
    Status AddPicture(const CheckedFile& checked, const QPointF& page);
    void DropCustomized(int index, const QPointF& pixel);
    void DropKind(int id, const QPointF& pixel);
    bool DropFiles(const QList<QUrl>& urls, const QPointF& pixel);

    MainDoc& m_doc;
    const CustomizeLibrary& m_library;
    QScrollArea& m_area;
    ToolKit m_tools{*this};
    CanvasActions m_contextActions;

    float m_zoom = 1;
    bool m_fitMode = false;
    int m_shadowY = 0;
    /// The zoom and the visible pixels as UpdatePenPicture() last saw them.
    std::pair<float, QRect> m_shown;

    /// Both are set exactly while a caption is being edited.
    CaptionEditor* m_editor = nullptr;
    ObjectPtr m_edited;
    float m_editedZoom = 1;

    /// Last, so that its checks stop before the rest goes.
    FileChecks m_checks;
};

} // namespace kanvix
