#include "panels/dock/DockWidget.h"

#include "base/Theme.h"

#include <QPainter>

namespace kanvix {
namespace {

constexpr int kSettleMs = 1000;
constexpr int kMinimumWidth = 48;
constexpr int kPaletteLeeway = 100;
constexpr int kMaximumWidth = 9999;

} // namespace

DockWidget::DockWidget(MainDoc& doc, CustomizeLibrary& library, QWidget* parent)
    : QDockWidget(parent), m_content(new CenterWidget(doc, library, this))
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setTitleBarWidget(new QWidget(this));
    setWidget(m_content);
    connect(&m_content->PageBrowser(), &PiecesView::signal_Open, this, [this] { CollapseSidePanel(false); });

    m_widthTimer.setSingleShot(true);
    connect(&m_widthTimer, &QTimer::timeout, this, &DockWidget::slot_Timeout);
    m_widthTimer.start(kSettleMs);
}

void DockWidget::slot_SideChange(SideMode mode)
{
    g_SideMode = mode == g_SideMode ? SideMode::Collapsed : mode;
    // The window lays a dock out afresh only when it appears.
    hide();
    m_content->ShowPanel(g_SideMode);
    emit signal_SideChanged();

    if (g_SideMode == SideMode::Objects) {
        setFixedWidth(m_content->sizeHint().width());
        m_widthTimer.start(kSettleMs);
    } else {
        slot_Timeout();
    }
    setVisible(g_SideMode != SideMode::Collapsed);
    m_content->LoadPanel(g_SideMode);
}

void DockWidget::CollapseSidePanel(bool includePalette)
{
    if (ReplacesCanvas(g_SideMode) || (includePalette && g_SideMode == SideMode::Objects))
        slot_SideChange(SideMode::Collapsed);
}

void DockWidget::slot_Timeout()
{
    if (g_SideMode == SideMode::Collapsed)
        return;
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(ReplacesCanvas(g_SideMode) ? kMaximumWidth : m_content->width() + kPaletteLeeway);
}

void DockWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), isWindow() ? g_UIColorSet.uiColor3 : g_UIColorSet.uiColor2);
    if (isWindow()) {
        painter.setPen(g_UIColorSet.uiColor4);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace kanvix
