#include "app/bars/QuickField.h"

#include "app/bars/BarPainting.h"
#include "base/Theme.h"
#include "model/Kinds.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCompleter>
#include <QScrollBar>

namespace kanvix {
namespace {

constexpr int kIconSide = 15;

QStringList SortedKindNames()
{
    QStringList names;
    for (int kind = 0; kind < kElementKindCount; ++kind)
        names += KindName(KindId(kind));
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

QuickField::QuickField(const QString& picture, QWidget* parent)
    : QWidget(parent), m_icon(picture), m_lineEdit(new QLineEdit(this))
{
    m_lineEdit->setMinimumWidth(50);
    m_lineEdit->setFixedHeight(26);
    m_lineEdit->setFrame(false);
    m_lineEdit->setFocusPolicy(Qt::ClickFocus);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(28, 3, 4, 1);
    box->addWidget(m_lineEdit);
    box->addStretch();
    setMaximumWidth(240);
}

void QuickField::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void QuickField::paintEvent(QPaintEvent*)
{
    const QRect frame = m_lineEdit->geometry().adjusted(-1, -1, 0, 0);
    const QRect cell(QPoint(4, frame.top()), frame.bottomLeft());

    QPainter painter(this);
    painter.fillRect(cell, RaisedGradient(cell.top(), cell.bottom() + 2));
    painter.setPen(g_UIColorSet.uiColor1);
    painter.drawLine(cell.topLeft() + QPoint(0, 1), cell.topRight() + QPoint(0, 1));
    painter.drawLine(cell.topLeft() + QPoint(1, 0), cell.bottomLeft() + QPoint(1, 0));
    painter.setPen(kFrameGray);
    painter.drawRect(cell);
    m_icon.Draw(painter,
                QRectF(8, cell.top() + (m_lineEdit->height() - kIconSide) / 2, kIconSide, kIconSide));
    painter.drawRect(frame);
    PaintCaption(painter, *this, m_caption);
}

QuickAdd::QuickAdd(QWidget* parent) : QuickField(":/Res/QuickAdd", parent)
{
    auto* completer = new QCompleter(SortedKindNames(), this);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(12);
    LineEdit()->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &QuickAdd::slot_Activated);
    completer->popup()->installEventFilter(this);
    LineEdit()->installEventFilter(this);
}

bool QuickAdd::eventFilter(QObject* watched, QEvent* event)
{
    // The field keeps the focus after it has added an element. While empty it leaves Undo, Copy and the like
    // to the window.
    if (watched == LineEdit())
        return event->type() == QEvent::ShortcutOverride && LineEdit()->text().isEmpty();
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        WidenPopup();
    return false;
}

// The completer makes its list as narrow as the field, which on a small screen leaves no name readable.
void QuickAdd::WidenPopup()
{
    QAbstractItemView* popup = LineEdit()->completer()->popup();
    popup->setMinimumWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width()
                           + 2 * popup->frameWidth());
    popup->move(LineEdit()->mapToGlobal(QPoint(LineEdit()->width(), 0)).x() - popup->width(), popup->y());
}

void QuickAdd::slot_FocusQuickAdd()
{
    if (isVisible())
        LineEdit()->setFocus();
}

void QuickAdd::slot_Activated(const QString& kindName)
{
    emit signal_AddObject(kindName);
    // Losing the focus cuts the field off from the completer, which is about to write the name into it.
    LineEdit()->clearFocus();
    LineEdit()->clear();
    LineEdit()->setFocus();
}

} // namespace kanvix
