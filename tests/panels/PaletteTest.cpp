#include "model/Mixins.h"
#include "panels/DockFixture.h"
#include "panels/dock/DockPictures.h"
#include "support/Buttons.h"

#include <QMenu>

namespace kanvix::test {
namespace {

class Palette : public DockFixture
{
protected:
    void AddGroup(const QString& name)
    {
        const GroupPtr group = GroupOf({CreateObject(KindId::Button), CreateObject(KindId::Label)});
        group->name = name;
        library.Add(*group);
    }

    /// Asks for the context menu and chooses an entry; false when there is no menu.
    bool UseMenu(const QPoint& position, const QString& entry)
    {
        bool opened = false;
        const QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            opened = true;
            for (QAction* action : menu->actions()) {
                if (action->text() == entry)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, list.mapToGlobal(position));
        QApplication::sendEvent(list.viewport(), &event);
        return opened;
    }

    ItemWidget& list = content.Palette();
};

} // namespace

TEST_F(Palette, ListsTheKindsByCategory)
{
    ASSERT_EQ(list.count(), 76);
    for (int id = 0; id < list.count(); ++id) {
        EXPECT_EQ(list.item(id)->type(), id);
        EXPECT_NE(PictureAt(list, id).convertToFormat(QImage::Format_RGB32), Rendered({}, kPaletteIconSize))
            << qPrintable(list.item(id)->text());
    }

    const std::tuple<QString, int, QString> categories[] = {
        {"Big", 21, "Browser"},         {"Buttons", 15, "Button"},     {"Containers", 6, "Browser"},
        {"Structure", 12, "Accordion"}, {"Markup", 8, "Arrow / Line"}, {"Media", 12, "Cover Flow"},
        {"Text...", 20, "Breadcrumbs"}, {"iPhone", 7, "Alert Box"},    {"Customize", 0, ""},
    };
    for (const auto& [name, count, first] : categories) {
        Click(content, name);
        EXPECT_EQ(list.count(), count) << qPrintable(name);
        EXPECT_EQ(Titles(list).value(0), first);
    }
}

TEST_F(Palette, CentresSmallKindsAndCutsOffLargeOnes)
{
    const QRect slider = InkOf(PictureAt(list, int(KindId::SliderV)));
    EXPECT_LE((slider.center() - QPoint(49, 49)).manhattanLength(), 2);
    const QRect bar = InkOf(PictureAt(list, int(KindId::Progress)));
    EXPECT_NEAR(bar.left(), 5, 1);
    EXPECT_NEAR(bar.top(), 40, 1);
    EXPECT_EQ(bar.right(), 99);

    const QPixmap dragged = DragPicture(*CreateObject(KindId::Progress), 4, 2);
    EXPECT_EQ(dragged.deviceIndependentSize(), QSizeF(104, 24));
    EXPECT_EQ(dragged.toImage().pixelColor(0, 0).alpha(), 0);
}

TEST_F(Palette, FollowsTheLibraryAndShowsItsNamesLiterally)
{
    AddGroup("<b>one");
    EXPECT_EQ(list.count(), 76);
    Click(content, "Customize");
    AddGroup("");
    EXPECT_EQ(Titles(list), QStringList({"<b>one", "Object Group"}));
    EXPECT_TRUE(list.item(0)->toolTip().contains("&lt;b&gt;one"));
}

TEST_F(Palette, RenamesAndDeletesEntriesOfTheLibraryAlone)
{
    EXPECT_FALSE(UseMenu(CenterOf(list, 0), "Delete"));
    AddGroup("one");
    AddGroup("two");
    library.Add(*CreateObject(KindId::Button));
    Click(content, "Customize");
    EXPECT_FALSE(UseMenu({10, 400}, "Delete"));

    for (const char* name : {"", "second"}) {
        Type(name);
        UseMenu(CenterOf(list, 1), "Rename");
        EXPECT_EQ(offered, "two");
    }
    UseMenu(CenterOf(list, 2), "Rename"); // No group, so no question.
    UseMenu(CenterOf(list, 0), "Delete");
    EXPECT_EQ(Titles(list), QStringList({"second", "Button"}));
    EXPECT_EQ(list.item(1)->type(), 1);
}

TEST_F(Palette, AnEntryShowsItsPictureOnceItIsDecoded)
{
    const ObjectPtr object = CreateObject(KindId::Image, {0, 0});
    auto& image = dynamic_cast<A_Image&>(*object);
    image.imageFile = MakeFile("photo.png", PngBytes(Qt::red, {60, 60}));
    image.LoadPicture();
    object->AutoSize();
    library.Add(*object);
    Click(content, "Customize");
    PictureAt(list, 0); // Draws the frame, and asks for the picture.
    ASSERT_TRUE(PicturesArrive());
    EXPECT_EQ(PictureAt(list, 0).pixelColor(30, 30), QColor(Qt::red));
}

} // namespace kanvix::test
