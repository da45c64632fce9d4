#include "base/Globals.h"
#include "elements/phone/ButtonIPhone.h"
#include "elements/phone/IPhone.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

QRect BoundsOfColor(const QImage& image, const QColor& color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color.rgb())
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QStringList WordsOf(const ObjectPtr& object, const QColor& color)
{
    QStringList words;
    for (const DrawnText& drawn : TextsOf(object)) {
        if (drawn.color == color && !drawn.text.trimmed().isEmpty())
            words += drawn.text.trimmed();
    }
    return words;
}

} // namespace

TEST(IPhone, TheFramesOpeningIsExactlyTheScreen)
{
    const struct
    {
        qint8 generation;
        bool landscape;
        QSizeF size;
        QRect screen;
    } cases[] = {
        {0, false, {282, 510}, {18, 74, 246, 364}},
        {1, false, {282, 560}, {18, 60, 246, 432}},
        {0, true, {510, 282}, {74, 18, 364, 246}},
        {1, true, {560, 282}, {60, 18, 432, 246}},
    };
    for (const auto& [generation, landscape, size, screen] : cases) {
        const auto phone = Make<IPhone>(KindId::IPhone);
        phone->generation = generation;
        phone->landscape = landscape;
        phone->showTitle = false;
        phone->screenStyle = IPhone::Transparent;
        phone->AutoSize();
        EXPECT_EQ(phone->Rect().size(), size);

        QImage look(size.toSize(), QImage::Format_RGB32);
        look.fill(Qt::red);
        QPainter painter(&look);
        RenderObjects(painter, {phone});
        // The screen's outline covers a pixel on either side of its edge.
        const QImage around = look.copy(screen.adjusted(-5, -5, 5, 5));
        EXPECT_EQ(BoundsOfColor(around, Qt::red), QRect(QPoint(6, 6), screen.size() - QSize(2, 2)));
    }
}

TEST(IPhone, ScalesAndCentresItsBarsWithTheFrame)
{
    const auto phone = Make<IPhone>(KindId::IPhone);
    phone->SetRect({0, 0, 664, 1020});
    phone->screenStyle = IPhone::WithDarkBottomBar;
    phone->bottomBar = 30;
    const QImage column = Rendered({phone}, {664, 1020}).copy(230, 150, 1, 724);
    EXPECT_EQ(BoundsOfColor(column, Qt::gray), QRect(0, 30, 1, 96));
    EXPECT_EQ(BoundsOfColor(column, {100, 100, 100}), QRect(0, 666, 1, 58));
    EXPECT_EQ(WordsOf(phone, Qt::black), (QStringList{"??? 3G", "5:30 AM"}));

    phone->screenStyle = IPhone::Dark;
    EXPECT_EQ(WordsOf(phone, Qt::white).size(), 2);
}

TEST(ButtonIPhone, MakesRoomForItsIconAndGreysWhenDisabled)
{
    const auto button = Make<ButtonIPhone>(KindId::ButtonIPhone);
    const qreal width = button->Rect().width();
    button->iconFile = MakeFile("black.png", PngBytes(Qt::black));
    button->iconSize = 3;
    button->state = State::Disabled;
    button->MakeIconImage();
    button->AutoSize();
    EXPECT_EQ(button->Rect().size(), QSizeF(width + 48, 52));
    EXPECT_EQ(Rendered({button}).pixelColor(30, 26), Qt::gray);
    EXPECT_EQ(TextsOf(button).at(0).color, Qt::gray);
    EXPECT_NEAR(TextsOf(button).at(0).position.x(), 60.5, 0.1);
}

TEST(ListIPhone, ReadsPrefixesAndRightParts)
{
    const ObjectPtr list = CreateObject(KindId::ListIPhone);
    EXPECT_EQ(list->Rect().height(), 14 * (LineHeight(QFontMetricsF(list->font)) + 6));

    list->caption = "+ a, 1 >\n__ b\\rc, 2 (>)\nd\\, e, 3\n+f, 4 OFF\nturn ON";
    EXPECT_EQ(WordsOf(list, Qt::black), (QStringList{"a", "b", "c", "d, e", "+f", "turn ON"}));
    EXPECT_EQ(WordsOf(list, g_LinkColor), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(WordsOf(list, Qt::darkGray), QStringList{"OFF"});
    EXPECT_EQ(WordsOf(list, Qt::white), QStringList());

    for (const auto& [line, indent] : {std::pair("a", 10), {"_ a", 27}, {"v a", 27}, {"__ a", 59}}) {
        list->caption = line;
        EXPECT_EQ(TextsOf(list).at(0).position.x(), indent) << line;
    }
}

TEST(PickerIPhone, ShowsFiveRowsAndHighlightsTheCellsOfTheThird)
{
    const ObjectPtr picker = CreateObject(KindId::PickerIPhone);
    picker->caption = "a\n\nb\nc,,d\ne\nf\ng,h,i,j";
    EXPECT_EQ(WordsOf(picker, Qt::black).join(""), "abcdef");
    EXPECT_EQ(BoundsOfColor(Rendered({picker}), g_SelectionColor), QRect(42, 70, 78, 30));
}

TEST(PickerIPhone, DrawsColumnsNarrowerThanAPixelOneAPixel)
{
    constexpr int kColumns = 5000;
    const ObjectPtr picker = CreateObject(KindId::PickerIPhone);
    QStringList values;
    for (int value = 0; value < kColumns; ++value)
        values.append(QString::number(value));
    // Empty cells take no column, but their commas count: the values fill the left half of the wheels.
    picker->caption = values.join(",,");
    const QRectF wheels = picker->Rect().adjusted(40, 10, -40, -10);
    const qreal width = wheels.width() / (2 * kColumns - 1);

    const QList<DrawnText> cells = TextsOf(picker);
    EXPECT_GT(cells.size(), wheels.width() / 4);
    EXPECT_LE(cells.size(), wheels.width() / 2 + 1);
    qreal lastLeft = -1;
    for (const DrawnText& cell : cells) {
        const qreal center = cell.position.x() + QFontMetricsF(cell.font).horizontalAdvance(cell.text) / 2;
        const int column = cell.text.toInt();
        EXPECT_NEAR(center, wheels.left() + (column + 0.5) * width, 0.5) << column;
        EXPECT_GE(wheels.left() + column * width, lastLeft + 1) << column;
        lastLeft = wheels.left() + column * width;
    }
    EXPECT_GT(lastLeft, wheels.center().x() - 2);

    // The lines between the columns cover the wheels.
    const QImage look = Rendered({picker});
    for (const QPoint point : {wheels.center().toPoint(), QPoint(42, 80), QPoint(202, 80)})
        EXPECT_EQ(look.pixelColor(point), Qt::black) << point.x();
    EXPECT_EQ(look.pixelColor(20, 20), Qt::darkGray);
}

} // namespace kanvix::test
