#include "panels/property/Property.h"

#include "base/Files.h"
#include "base/Theme.h"
#include "dialogs/CaptureDlg.h"
#include "dialogs/IconDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "model/Caption.h"
#include "model/Mixins.h"
#include "panels/property/Label_Right.h"
#include "panels/property/PanelField.h"
#include "panels/property/PropertyRows.h"
#include "panels/property/PropertySection.h"
#include "panels/property/SectionWidgets.h"
#include "widgets/ProgressWindow.h"
#include "widgets/Prompts.h"
#include "widgets/ShortcutKeys.h"
#include "widgets/WaitCursor.h"
#include "widgets/platform/ScreenGrab.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace kanvix {
namespace {

constexpr int kSpacing = 4;
constexpr int kMaxTitleWidth = 150;
// For the hidden main window to leave the screen.
constexpr std::chrono::milliseconds kCaptureDelay{500};

bool IsOneKind(const ObjectList& objects)
{
    return std::ranges::all_of(
        objects, [&](const ObjectPtr& object) { return object->Kind() == objects.front()->Kind(); });
}

RowSet RowsOf(const ObjectList& objects)
{
    const KindId kind = objects.front()->Kind();
    if (objects.size() == 1)
        return row::OfKind(kind);
    if (kind == KindId::ObjectGroup || !IsOneKind(objects))
        return 0;
    // These two list the items of one element.
    return row::OfKind(kind) & ~(row::Selection | row::Link);
}

QString TitleOf(const ObjectList& objects)
{
    if (objects.size() == 1)
        return objects.front()->Name();
    return QString("(%1) %2").arg(QString::number(objects.size()),
                                  IsOneKind(objects) ? objects.front()->Name() : "Objects");
}

// Whether a control that has the keys takes the key as its own, though it is a shortcut of the window: the
// keys that edit, move and step, typed without Ctrl or Alt.
bool IsControlsKey(const QKeyEvent& key)
{
    constexpr Qt::Key kKeys[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert,  Qt::Key_Left,
                                 Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,    Qt::Key_Home,
                                 Qt::Key_End,    Qt::Key_PageUp,    Qt::Key_PageDown};
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return std::ranges::find(kKeys, key.key()) != std::end(kKeys)
           || (!key.text().isEmpty() && key.text().front().isPrint());
}

// The text field of a control, where it has one that the user may edit.
QLineEdit* FieldOf(QObject* control)
{
    auto* field = qobject_cast<QLineEdit*>(control);
    if (!field && (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)))
        field = control->findChild<QLineEdit*>();
    return field && !field->isReadOnly() ? field : nullptr;
}

// Sees the events of the whole program, as an open caption edit does, so that whatever the user chooses
// elsewhere finds the field applied: any shortcut that fires, a menu's letter among them, and a press on
// another widget. A press in a menu is left alone: the menu bar's own press came first, or the menu is the
// field's.
class FieldEnd final : public QObject
{
public:
    explicit FieldEnd(Property& panel) : QObject(&panel), m_panel(panel) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (type == QEvent::Shortcut
            || (press && widget && widget != QApplication::focusWidget()
                && !qobject_cast<QMenu*>(widget->window())))
            m_panel.EndFieldEdit();
        return false;
    }

private:
    Property& m_panel;
};

// The controls that Tab reaches, in the order of the layouts, which is the order in which they stand.
QList<QWidget*> ControlsIn(const QLayout& layout)
{
    QList<QWidget*> controls;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        QWidget* widget = item->widget();
        if (widget && (widget->focusPolicy() & Qt::TabFocus))
            controls += widget;
        else if (const QLayout* inner = widget ? widget->layout() : item->layout())
            controls += ControlsIn(*inner);
    }
    return controls;
}

Status SaveCapture(const CaptureDlg& dialog, const QString& path, QWidget* parent)
{
    enum Step { Started, Cut, Saved };
    const WaitCursor wait;
    SaveProgress progress(parent, Saved);
    progress.show();
    progress.setValue(Started);
    const QImage cutout = dialog.Cutout();
    progress.setValue(Cut);
    const Status saved = WriteImage(path, cutout, "PNG");
    progress.setValue(Saved);
    return saved;
}

} // namespace

Property::Property(const MainDoc& doc, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::FramelessWindowHint), m_doc(doc), m_mainWindow(mainWindow),
      m_grid(new QGridLayout(this)), m_title(new QLabel(this)), m_actions(new ActionWidget(this)),
      m_align(new PropertySection(*this))
{
    setStyleSheet(QString::fromLatin1(*ReadFile(":/Style/property.qss")));
    InitUI();
    SetFloating(false);
    slot_UpdateLang();
    // One edit can change what other rows show: the bounds above all.
    connect(&doc, &MainDoc::signal_UpdateUndoRedo, this, [this] {
        if (!isHidden())
            FillRows();
    });
    // Before another element is selected, or another page shown, whatever does it.
    connect(&doc, &MainDoc::signal_AboutToChange, this, &Property::EndFieldEdit);
    new FieldEnd(*this);
}

void Property::InitUI()
{
    m_title->setTextFormat(Qt::PlainText);
    BuildAlignWidget(*m_align);

    m_grid->setSpacing(kSpacing);
    m_grid->setColumnStretch(1, 1);
    int line = 0;
    for (QWidget* strip : QList<QWidget*>{m_title, m_actions, m_align})
        m_grid->addWidget(strip, line++, 0, 1, 2, Qt::AlignHCenter);
}

void Property::BuildRows()
{
    if (!m_rows.empty())
        return;
    int line = m_grid->rowCount();
    for (const PropertyRow& spec : PropertyRows()) {
        const Row row{spec, new Label_Right({}, this), new PropertySection(*this)};
        row.section->setObjectName(spec.caption.key);
        spec.build(*row.section);
        m_grid->addWidget(row.caption, line, 0);
        m_grid->addWidget(row.section, line++, 1);
        m_rows.push_back(row);
    }
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    // Tab follows the controls as they stand, whatever the order in which they were made.
    const QList<QWidget*> controls = ControlsIn(*m_grid);
    for (qsizetype i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
    slot_UpdateLang();
}

void Property::slot_UpdateLang()
{
    m_align->slot_UpdateLang();
    for (const Row& row : m_rows) {
        row.caption->setText(row.spec.caption.Translated());
        row.section->slot_UpdateLang();
    }
}

// What is shown.

void Property::SetObjects(const ObjectList& objects)
{
    Q_ASSERT(!objects.empty());
    BuildRows();
    m_shown = objects.front();
    m_shownRows = RowsOf(objects);
    m_title->setText(ElidedText(m_title->fontMetrics(), TitleOf(objects), kMaxTitleWidth));
    ShowSection(*m_align, objects.size() > 1);
    FillRows();
}

void Property::EndFieldEdit()
{
    if (auto* field = dynamic_cast<PanelField*>(QApplication::focusWidget()); field && isAncestorOf(field))
        field->Apply();
}

void Property::FillRows()
{
    for (const Row& row : m_rows) {
        const bool shown = m_shownRows & row.spec.id;
        if (shown)
            row.section->Fill(*m_shown, m_shownRows);
        row.caption->setVisible(shown);
        ShowSection(*row.section, shown);
    }
}

void Property::ShowSection(QWidget& section, bool shown)
{
    // A control that has the keys leaves them with the panel when it goes, and not with the page behind it.
    if (!shown && section.isAncestorOf(QApplication::focusWidget()))
        setFocus();
    section.setVisible(shown);
}

// The frame.

void Property::SetFloating(bool floating)
{
    m_floating = floating;
    hide();
    setParent(m_mainWindow);
    const int side = floating ? 2 * kSpacing : kSpacing;
    m_grid->setContentsMargins(side, kSpacing, side, kSpacing);
}

void Property::KeepInParent()
{
    if (!m_floating)
        return;
    const QSize room = m_mainWindow->size() - size();
    move(x() < 0 ? 0 : std::min(x(), room.width()), y() < 0 ? 0 : std::min(y(), room.height()));
}

void Property::mousePressEvent(QMouseEvent* event)
{
    m_press = Press::None;
    if (event->buttons() != Qt::LeftButton || !m_floating)
        return;
    m_dragOrigin = event->position().toPoint();
    m_press = PushpinRect().contains(m_dragOrigin) ? Press::Pushpin : Press::Drag;
}

void Property::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && m_press == Press::Drag)
        move(pos() + event->position().toPoint() - m_dragOrigin);
}

void Property::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_press == Press::Pushpin && PushpinRect().contains(event->position().toPoint())) {
        locked = !locked;
        update(PushpinRect());
    }
    KeepInParent();
    m_press = Press::None;
}

void Property::keyPressEvent(QKeyEvent* event)
{
    // The fields pass their Return on, and the main window would open the caption editor for it.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QWidget::keyPressEvent(event);
}

bool Property::eventFilter(QObject* watched, QEvent* event)
{
    // A control that the user has clicked keeps the keys, which act on it and not on the page behind it,
    // until a click elsewhere or Escape.
    const bool overrides = event->type() == QEvent::ShortcutOverride;
    if (!overrides && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    // In a field both Undo and Redo step through its typing.
    const History history = HistoryOf(key);
    if (QLineEdit* field = FieldOf(watched); field && history != History::None) {
        event->accept();
        if (!overrides && history == History::Undo)
            field->undo();
        else if (!overrides && history == History::Redo)
            field->redo();
        return true;
    }
    // A key with Ctrl acts on the page, but for a field's own; Qt's field would take some for itself.
    if (overrides && FieldOf(watched) && GoesToWindow(key)) {
        event->ignore();
        return true;
    }
    if (overrides && IsControlsKey(key)) {
        event->accept();
        return true;
    }
    if (!overrides && key.key() == Qt::Key_Escape && watched == QApplication::focusWidget() && m_canvas) {
        if (auto* field = dynamic_cast<PanelField*>(watched))
            field->Revert();
        m_canvas->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Property::focusNextPrevChild(bool next)
{
    QWidget* const start = QApplication::focusWidget();
    if (!start || (start != this && !isAncestorOf(start)))
        return QWidget::focusNextPrevChild(next);
    // The chain runs through the whole window: the panel's controls are those of it that lie within.
    for (QWidget* control = start;;) {
        control = next ? control->nextInFocusChain() : control->previousInFocusChain();
        if (control == start)
            return true;
        if (isAncestorOf(control) && control->isVisible() && control->isEnabled() && !control->focusProxy()
            && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void Property::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_floating) {
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(0, 0, width(), 1, g_UIColorSet.uiColor4);
        return;
    }

    const int header = m_title->height() + m_actions->height() + 2 * kSpacing;
    QLinearGradient gradient(0, 0, 0, header);
    gradient.setStops({{0, g_UIColorSet.uiColor1}, {1, g_UIColorSet.uiColor2}});
    painter.setOpacity(0.8);
    painter.fillRect(0, header, width(), height() - header, Qt::white);
    painter.fillRect(0, 0, width(), header, gradient);
    painter.setPen(g_UIColorSet.uiColor3);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillRect(1, header, width() - 2, 1, g_UIColorSet.uiColor3);
    Picture(locked ? ":/Property/Pushpins_V" : ":/Property/Pushpins_H").Draw(painter, QRectF(PushpinRect()));
}

// Edits that need a dialog.

void Property::slot_Link()
{
    LinkDlg dialog(m_doc, m_shown.get(), m_mainWindow);
    if (dialog.exec() == QDialog::Accepted)
        emit signal_Link(dialog.Links());
}

void Property::slot_LoadImage()
{
    ImageDlg dialog(m_mainWindow);
    if (dialog.exec() == QDialog::Accepted)
        emit signal_Image(dialog.Path());
    else if (dialog.CurrentPage() == PictureDlg::DesktopPage)
        Capture(true, [this](const QString& file) { emit signal_Image(file); });
}

void Property::slot_LoadIcon()
{
    const auto* carrier = dynamic_cast<const A_Icon*>(m_shown.get());
    const A_Icon start = carrier ? *carrier : A_Icon();
    IconDlg dialog(m_mainWindow, start.iconFile, start.iconSize);
    if (dialog.exec() == QDialog::Accepted)
        emit signal_Icon(dialog.Path(), dialog.IconSize());
    else if (dialog.CurrentPage() == PictureDlg::DesktopPage)
        Capture(false,
                [this, size = dialog.IconSize()](const QString& file) { emit signal_Icon(file, size); });
}

void Property::Capture(bool hiddenWhileCutting, const std::function<void(const QString&)>& use)
{
    m_mainWindow->hide();
    QTimer::singleShot(kCaptureDelay, this, [=, this] { slot_CaptureStart(hiddenWhileCutting, use); });
}

void Property::slot_CaptureStart(bool hiddenWhileCutting, const std::function<void(const QString&)>& use)
{
    const QPixmap screen = GrabScreen(this);
    if (!hiddenWhileCutting)
        m_mainWindow->show();
    CaptureDlg dialog(screen, this);
    const bool cut = dialog.Exec() == QDialog::Accepted && !dialog.Selection().isEmpty();
    m_mainWindow->show();

    const QString path = g_UnzipDir + "capture.png";
    if (cut && Succeeded(m_mainWindow, SaveCapture(dialog, path, this)))
        use(path);
}

} // namespace kanvix
