#include "update/Detail.h"

#include "base/picture/Picture.h"

namespace kanvix {

Detail::Detail(QWidget* parent) : QWidget(parent)
{
    setFixedSize(18, 18);
}

void Detail::mouseReleaseEvent(QMouseEvent*)
{
    m_expanded = !m_expanded;
    update();
    emit signal_Click(m_expanded);
}

void Detail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Picture(m_expanded ? ":/Res/Detail_S" : ":/Res/Detail_H").Draw(painter, QPointF(3, 3));
}

} // namespace kanvix
