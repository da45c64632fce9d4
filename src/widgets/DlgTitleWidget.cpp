#include "widgets/DlgTitleWidget.h"

#include "base/Lang.h"
#include "base/picture/Picture.h"

namespace kanvix {

DlgTitleWidget::DlgTitleWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(360);
    setFixedHeight(72);
    UpdateLang();
}

void DlgTitleWidget::UpdateLang()
{
    m_text = Lang::Get(Lang::About, "Sketch, link and present interface wire-frames.");
    update();
}

void DlgTitleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    // The emblem's lower part, over a fainter copy that serves as its shadow.
    const Picture emblem(":/Res/About");
    const QRect shadow(width() - 180, -92, 225, 165);
    painter.setOpacity(0.2);
    emblem.Draw(painter, shadow);
    painter.setOpacity(0.5);
    emblem.Draw(painter, shadow.translated(-2, -2));
    painter.setOpacity(1);

    painter.setPen(Qt::darkGray);
    painter.drawText(rect().adjusted(10, 10, -180, -10), Qt::AlignCenter | Qt::TextWordWrap,
                     "\" " + m_text + " \"");
    painter.fillRect(0, height() - 2, width(), 1, Qt::darkGray);
    painter.fillRect(0, height() - 1, width(), 1, Qt::white);
}

} // namespace kanvix
