#include "export/presentation/PenStyle.h"

#include "widgets/ToolButton.h"

#include <QButtonGroup>
#include <QPainter>

namespace kanvix {
namespace {

constexpr int kIconSide = 32;
constexpr std::array kColors{Qt::black, Qt::red, Qt::green, Qt::blue};
constexpr std::array kWidths{3, 5, 9, 15};

QIcon Dot(int diameter, const QColor& color, const QPen& outline, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(kIconSide, kIconSide) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(kIconSide, kIconSide) / 2, diameter / 2.0, diameter / 2.0);
    painter.end();
    return pixmap;
}

} // namespace

PenStyle::PenStyle(const QColor& color, int width, QWidget* parent) : BarPopup(384, parent)
{
    auto* colors = new QButtonGroup(this);
    for (int id = 0; const QColor offered : kColors)
        AddChoice(*colors, id++, Dot(24, offered, QPen(Qt::darkGray, 3), devicePixelRatio()),
                  offered == color);
    connect(colors, &QButtonGroup::idClicked, this, [this](int id) { emit signal_Color(kColors[id]); });

    auto* widths = new QButtonGroup(this);
    for (const int offered : kWidths)
        AddChoice(*widths, offered, Dot(offered + 1, Qt::black, Qt::NoPen, devicePixelRatio()),
                  offered == width);
    connect(widths, &QButtonGroup::idClicked, this, &PenStyle::signal_Width);
}

void PenStyle::AddChoice(QButtonGroup& group, int id, const QIcon& icon, bool current)
{
    ToolButton* button = AddButton(icon, kIconSide);
    button->setCheckable(true);
    button->setChecked(current);
    group.addButton(button, id);
}

} // namespace kanvix
