#include "dialogs/ItemWidgetDelegate.h"
#include "dialogs/ListWidgetDelegate.h"
#include "support/Support.h"

#include <QPainter>
#include <QStandardItemModel>

namespace kanvix::test {
namespace {

constexpr QRect kItemRect(0, 0, 102, 102);

void PaintItem(QPainter& painter, const QAbstractItemDelegate& delegate, const QVariant& decoration,
               const QString& text, bool selected)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), decoration, Qt::DecorationRole);
    model.setData(model.index(0, 0), text);
    QStyleOptionViewItem option;
    option.rect = kItemRect;
    option.palette.setColor(QPalette::Highlight, Qt::blue);
    option.palette.setColor(QPalette::Text, Qt::green);
    option.state.setFlag(QStyle::State_Selected, selected);
    delegate.paint(&painter, option, model.index(0, 0));
}

QImage Painted(const QAbstractItemDelegate& delegate, const QVariant& decoration, bool selected)
{
    QImage image(kItemRect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintItem(painter, delegate, decoration, {}, selected);
    return image;
}

QPixmap Red(int side, qreal devicePixelRatio = 1)
{
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::red);
    return pixmap;
}

} // namespace

TEST(PictureDelegate, CentresThePictureAtItsOwnSizeOverOneLine)
{
    const QRect expected(41, 1 + (80 - QFontMetrics(QFont()).height()) / 2, 20, 20);
    for (const QVariant& decoration : {QVariant(QIcon(Red(20))), QVariant(Red(20, 2))}) {
        const QImage image = Painted(ListWidgetDelegate(), decoration, false);
        EXPECT_EQ(image.pixelColor(expected.topLeft()), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(expected.bottomRight()), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(expected.topLeft() - QPoint(1, 1)), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(expected.bottomRight() + QPoint(1, 1)), QColor(Qt::white));
    }
}

TEST(PictureDelegate, ListsFrameTheSelectionAndThePaletteBandsIt)
{
    const QImage list = Painted(ListWidgetDelegate(), QIcon(Red(20)), true);
    EXPECT_EQ(list.pixelColor(0, 50), QColor(Qt::white));
    EXPECT_EQ(list.pixelColor(1, 50), QColor(Qt::blue));
    EXPECT_EQ(list.pixelColor(100, 50), QColor(Qt::blue));
    EXPECT_NEAR(list.pixelColor(50, 42).blueF(), 0.3, 0.01);
    EXPECT_NEAR(list.pixelColor(5, 97).redF(), 0.7, 0.01);

    const QImage palette = Painted(ItemWidgetDelegate(), QIcon(Red(20)), true);
    EXPECT_NEAR(palette.pixelColor(1, 50).redF(), 0.7, 0.01);
    EXPECT_NEAR(palette.pixelColor(50, 42).blueF(), 0.3, 0.01);
    EXPECT_EQ(palette.pixelColor(5, 97), QColor(Qt::blue));
}

TEST(PictureDelegate, DrawsAnElidedCaptionEvenWithoutAPicture)
{
    const auto caption = [](const QAbstractItemDelegate& delegate, bool selected) {
        const auto paint = [&](QPainter& p) { PaintItem(p, delegate, QIcon(), QString(80, 'x'), selected); };
        return RecordText(paint).value(0);
    };
    EXPECT_TRUE(caption(ListWidgetDelegate(), false).text.endsWith(u'…'));
    EXPECT_EQ(caption(ListWidgetDelegate(), false).color, QColor(Qt::green));
    EXPECT_EQ(caption(ListWidgetDelegate(), true).color, QColor(Qt::green));
    EXPECT_EQ(caption(ItemWidgetDelegate(), false).color, QColor(Qt::black));
    EXPECT_EQ(caption(ItemWidgetDelegate(), true).color, QColor(Qt::white));
}

} // namespace kanvix::test
