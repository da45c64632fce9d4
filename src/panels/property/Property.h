#pragma once

#include "model/MainDoc.h"
#include "panels/property/ActionWidget.h"
#include "panels/property/KindRows.h"

class QGridLayout;
class QLabel;

namespace kanvix {

class PropertySection;
struct PropertyRow;

/// The inspector of the selected elements, floating over the main window or docked beside it. It changes no
/// element: every edit leaves it as a signal.
///
/// Its rows are the table of PropertyRows.cpp, and KindRows.cpp says which of them a kind shows.
class Property : public QWidget
{
    Q_OBJECT

public:
    /// Starts docked and hidden. The main window is the ground on which it floats, and its dialogs' parent.
    Property(const MainDoc& doc, QWidget* mainWindow);

    const MainDoc& Doc() const { return m_doc; }
    void SetActions(const ActionWidget::Actions& actions) { m_actions->SetActions(actions); }
    /// Escape in a control gives the keys back to the canvas, which must outlive the panel.
    void SetCanvas(QWidget* canvas) { m_canvas = canvas; }

    bool IsFloating() const { return m_floating; }
    /// Hides the panel and makes it a child of the main window. Putting it into a dock is up to the caller.
    void SetFloating(bool floating);
    /// Moves the floating panel back into the main window.
    void KeepInParent();

    /// The rows are many, and the panel stays hidden until something is selected: they can be built when the
    /// program has time, or else at the first selection.
    void BuildRows();
    /// Shows the title and the rows for a selection, with the values of its first element.
    void SetObjects(const ObjectList& objects);
    /// Applies what is typed into the field that has the keys, as leaving the field does. The panel calls it
    /// itself before any change of the document and before whatever the user chooses elsewhere.
    void EndFieldEdit();

    void slot_Link();
    void slot_LoadImage();
    void slot_LoadIcon();
    void slot_UpdateLang();

    /// The pushpin: the floating panel stays where the user put it, and does not follow the selection.
    bool locked = false;

signals:
    // A slider sends its values with release false while it is dragged, and the last one again with true.

    void signal_Align(int mode);
    void signal_XYWH(const QRectF& rect);
    void signal_AutoSize();
    void signal_Icon(const QString& file, int size);
    void signal_IconSize(int size, bool release = false);
    void signal_IconRotate();
    void signal_IconDel();
    void signal_Image(const QString& file);
    void signal_ImageSketch(bool on);
    void signal_ImageDel();
    void signal_State(const QString& name);
    void signal_ShowScroll(bool on);
    void signal_ShowBorder(bool on);
    void signal_Color1(const QColor& color);
    void signal_Color2(const QColor& color);
    void signal_Opacity(int percent, bool release = false);
    void signal_Selection(int index);
    void signal_ArrowSquare(bool on);
    void signal_ArrowPos(int mirrored);
    void signal_ArrowValue(int course, bool release = false);
    void signal_ArrowType(int end, bool shown);
    void signal_Shape(int type);
    void signal_PenWidth(int width, bool release = false);
    void signal_MirrorLR(bool on);
    void signal_MirrorTB(bool on);
    void signal_ToolTip(int corner);
    void signal_Value(int percent, bool release = false);
    void signal_LabelPos(int position);
    void signal_Keyboard(int landscape);
    void signal_IPhoneHV(int landscape);
    void signal_IPhoneTitle(bool on);
    void signal_IPhoneGeneration(bool second);
    void signal_IPhoneStyle(int style);
    void signal_IPhoneTopBar(int height, bool release = false);
    void signal_IPhoneBottomBar(int height, bool release = false);
    void signal_OnOff(int off);
    void signal_Point(int point);
    void signal_Progress(int textured);
    void signal_Direction(int direction);
    void signal_BorderStyle(int style);
    void signal_Link(const QList<int>& pageIds);
    void signal_ShowHeader(bool on);
    void signal_ListValue(int spacing, bool release = false);
    void signal_GridV(bool on);
    void signal_GridH(bool on);
    void signal_WinMin(bool on);
    void signal_WinMax(bool on);
    void signal_WinClose(bool on);
    void signal_WinSizeGrip(bool on);
    void signal_WinTopValue(int height, bool release = false);
    void signal_WinBottomValue(int height, bool release = false);
    void signal_TextStye(int style, bool on);
    void signal_TextAlign(int index);
    void signal_TextAlignV(int index);
    void signal_TextSize(const QString& points);
    void signal_NewDefineName(const QString& name);
    void signal_Customize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Tab and Shift+Tab keep to the panel's controls.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent*) override;

private:
    enum class Press { None, Pushpin, Drag };

    struct Row
    {
        const PropertyRow& spec;
        QLabel* caption;
        PropertySection* section;
    };

    void InitUI();
    void FillRows();
    void ShowSection(QWidget& section, bool shown);
    QRect PushpinRect() const { return {width() - 20, 4, 16, 16}; }

    /// Hides the main window, lets the user cut a picture out of the screen, and hands on its file.
    void Capture(bool hiddenWhileCutting, const std::function<void(const QString&)>& use);
    void slot_CaptureStart(bool hiddenWhileCutting, const std::function<void(const QString&)>& use);

    const MainDoc& m_doc;
    QWidget* const m_mainWindow;
    QWidget* m_canvas = nullptr;
    bool m_floating = false;
    Press m_press = Press::None;
    QPoint m_dragOrigin;

    /// The element whose values the rows show; null at first.
    ObjectPtr m_shown;
    RowSet m_shownRows = 0;

    QGridLayout* m_grid;
    QLabel* m_title;
    ActionWidget* m_actions;
    PropertySection* m_align;
    std::vector<Row> m_rows;
};

} // namespace kanvix
