#include "canvas/ScrollArea.h"

#include "base/Theme.h"

#include <QPainter>

namespace kanvix {

ScrollArea::ScrollArea(MainDoc& doc, const CustomizeLibrary& library, QWidget* parent)
    : QScrollArea(parent), m_view(new MainView(doc, library, *this))
{
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
}

void ScrollArea::keyPressEvent(QKeyEvent* event)
{
    if (!m_view->NudgeSelection(*event))
        QScrollArea::keyPressEvent(event);
}

void ScrollArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(viewport()).fillRect(viewport()->rect(), g_UIColorSet.uiColor3);
}

void ScrollArea::resizeEvent(QResizeEvent* event)
{
    m_view->UpdateViewSize(true);
    QScrollArea::resizeEvent(event);
}

} // namespace kanvix
