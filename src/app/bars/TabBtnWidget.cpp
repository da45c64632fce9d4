#include "app/bars/TabBtnWidget.h"

#include "app/bars/BarPainting.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "model/Caption.h"
#include "model/MainDoc.h"
#include "widgets/Prompts.h"

#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

namespace kanvix {
namespace {

constexpr int kNarrowestTab = 20;
constexpr int kWidestTab = 150;
constexpr int kTitlePadding = 42;
constexpr int kLeastTitlePadding = 16;
constexpr int kCloseSide = 14;
constexpr int kMarkerSide = 9;
constexpr int kToolTipDelayMs = 200;

} // namespace

TabBtnWidget::TabBtnWidget(const MainDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    connect(&doc, &MainDoc::signal_PagesChanged, this, &TabBtnWidget::ComputeTabRects);
}

void TabBtnWidget::ComputeTabRects()
{
    const int widest = std::clamp(width() / m_doc.PageCount(), kNarrowestTab, kWidestTab);
    m_tabRects.clear();
    m_titles.clear();
    const QFontMetrics metrics = fontMetrics();
    for (int x = 0; const auto& page : m_doc.Pages()) {
        const QString& title = page->title;
        const int tabWidth =
            std::min(metrics.horizontalAdvance(TextHead(title).toString()) + kTitlePadding, widest);
        m_tabRects.append({x, 0, tabWidth, height()});
        x += tabWidth;
        // A title too narrow for the tab's room keeps at least its first character.
        const QString initial = title.left(!title.isEmpty() && title.front().isHighSurrogate() ? 2 : 1);
        const QString elided = ElidedText(metrics, title, tabWidth - kLeastTitlePadding);
        m_titles.append(elided.startsWith(initial) ? elided : initial);
    }
    update();
}

QRect TabBtnWidget::CloseRect(int index) const
{
    const QRect& tab = m_tabRects[index];
    return {tab.right() - kCloseSide - 2, (tab.height() - kCloseSide) / 2, kCloseSide, kCloseSide};
}

int TabBtnWidget::TabAt(const QPoint& point) const
{
    const auto tab =
        std::ranges::find_if(m_tabRects, [&](const QRect& rect) { return rect.contains(point); });
    return tab == m_tabRects.end() ? kNoTab : int(tab - m_tabRects.begin());
}

void TabBtnWidget::EndPress()
{
    m_pressedIndex = kNoTab;
    m_pressMode = PressMode::Plain;
    update();
}

void TabBtnWidget::mousePressEvent(QMouseEvent* event)
{
    EndPress();
    m_pressedIndex = TabAt(event->pos());
    if (m_pressedIndex == m_doc.CurrentNumber() - 1)
        m_pressMode = CloseRect(m_pressedIndex).contains(event->pos()) ? PressMode::Close : PressMode::Drag;
}

void TabBtnWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int index = TabAt(event->pos());
    if (std::exchange(m_hoverIndex, index) == index)
        return;
    update();
    QTimer::singleShot(kToolTipDelayMs, this, &TabBtnWidget::slot_ShowTooltip);
}

void TabBtnWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = m_pressedIndex;
    const PressMode mode = m_pressMode;
    const int index = TabAt(event->pos());
    EndPress();
    if (index == kNoTab)
        return;
    if (index != pressed) {
        if (mode == PressMode::Drag)
            emit signal_MoveTab(pressed, index);
    } else if (mode == PressMode::Close && CloseRect(index).contains(event->pos())) {
        emit signal_CloseTab();
    } else {
        emit signal_ClickTab(index);
    }
}

void TabBtnWidget::leaveEvent(QEvent*)
{
    m_hoverIndex = kNoTab;
    EndPress();
}

void TabBtnWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const int index = TabAt(event->pos());
    if (index == kNoTab)
        return;
    // On X11 this comes with the press, and the release that would select the tab never arrives.
    leaveEvent(event);
    emit signal_ClickTab(index);
    emit signal_RenameTab();
}

void TabBtnWidget::slot_ShowTooltip()
{
    const int number = m_hoverIndex + 1;
    const MainPage* page = m_doc.PageAt(number);
    if (page && m_pressedIndex == kNoTab)
        QToolTip::showText(
            QCursor::pos(),
            PlainToolTip(QString("%1. %2").arg(QString::number(number), TextHead(page->title))), this);
    else
        QToolTip::hideText();
}

void TabBtnWidget::resizeEvent(QResizeEvent*)
{
    ComputeTabRects();
}

void TabBtnWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_tabRects.size() && m_tabRects[i].right() <= width(); ++i) {
        if (i == m_doc.CurrentNumber() - 1)
            PaintCurrentTab(painter, i);
        else
            PaintTab(painter, i);
    }
}

void TabBtnWidget::PaintCurrentTab(QPainter& painter, int index) const
{
    PaintBody(painter, index, VerticalGradient(0, height(), {{0, Qt::white}, {0.25, g_UIColorSet.uiColor1}}));
    PaintTitle(painter, index, Qt::white, {1, 1});
    PaintTitle(painter, index, Qt::black);
    if (index == m_pressedIndex || index == m_hoverIndex)
        Picture(m_pressMode == PressMode::Close ? ":/Res/CloseTab" : ":/Res/CloseTab1")
            .Draw(painter, CloseRect(index));
}

void TabBtnWidget::PaintTab(QPainter& painter, int index) const
{
    const UIColorSet& colors = g_UIColorSet;
    if (index == m_hoverIndex && m_pressMode != PressMode::Drag) {
        const QGradientStops hover = {{0, colors.uiColor1}, {0.92, colors.uiColor2}, {1, colors.uiColor3}};
        PaintBody(painter, index,
                  index == m_pressedIndex ? QBrush(colors.uiColor2) : VerticalGradient(0, height(), hover));
        PaintTitle(painter, index, Qt::black);
        return;
    }
    PaintTitle(painter, index, colors.uiColor2);
    if (index == m_hoverIndex) {
        // At the edge where the dragged page will land.
        const QRect& tab = m_tabRects[index];
        const int x = index < m_pressedIndex ? tab.left() : tab.right() - kMarkerSide;
        Picture(":/Res/MoveTab").Draw(painter, QRectF(x, tab.bottom() - 11, kMarkerSide, kMarkerSide));
    }
}

void TabBtnWidget::PaintBody(QPainter& painter, int index, const QBrush& brush) const
{
    painter.setPen(g_UIColorSet.uiColor3);
    painter.setBrush(brush);
    // It reaches below the widget, so that only the top corners are round.
    painter.drawRoundedRect(m_tabRects[index].adjusted(0, 0, 0, 10), 3, 3);
}

void TabBtnWidget::PaintTitle(QPainter& painter, int index, const QColor& color, const QPoint& offset) const
{
    painter.setPen(color);
    painter.drawText(m_tabRects[index].adjusted(0, 2, 0, 0).translated(offset),
                     Qt::AlignCenter | Qt::TextSingleLine, m_titles[index]);
}

} // namespace kanvix
