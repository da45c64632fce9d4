#include "dialogs/PagePreview.h"

#include "model/Caption.h"
#include "model/PagePainter.h"

#include <QPainter>

namespace kanvix {

PagePreview::PagePreview(const QSize& size, QWidget* parent) : QLabel(parent)
{
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
}

void PagePreview::ShowPage(const MainPage& page)
{
    Show([&](QPainter& painter) { RenderFitted(painter, rect(), page); });
}

void PagePreview::ShowWord(const QString& word)
{
    constexpr int kPointSize = 48;
    QFont large = font();
    large.setPointSize(kPointSize);
    Show([&](QPainter& painter) {
        painter.setFont(large);
        painter.setPen(Qt::darkGray);
        painter.drawText(rect(), kTextCentered, word);
    });
}

void PagePreview::Show(const std::function<void(QPainter&)>& paintContent)
{
    QPixmap sheet(size() * devicePixelRatio());
    sheet.setDevicePixelRatio(devicePixelRatio());
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    paintContent(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(Grown(rect(), -0.5));
    painter.end();
    setPixmap(sheet);
}

} // namespace kanvix
