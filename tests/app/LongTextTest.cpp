#include "app/AppTest.h"
#include "app/bars/TabBar.h"
#include "app/bars/TabBtnWidget.h"
#include "base/INI.h"
#include "base/Limits.h"
#include "dialogs/Editor.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/RestoreDlg.h"
#include "export/print/PrintOrPdfDlg.h"
#include "export/print/SheetOutput.h"
#include "model/Caption.h"
#include "model/Mixins.h"
#include "model/ObjectGroup.h"
#include "panels/dock/ItemWidget.h"
#include "panels/dock/PiecesView.h"
#include "panels/property/NameField.h"
#include "panels/property/Property.h"
#include "widgets/Prompts.h"

#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>

namespace kanvix::test {
namespace {

// A page title or a group's name as long as an entry of a package may hold.
const QString& LongText()
{
    static const QString text = QString("a long title ").repeated(kMaxEntryBytes / 13);
    return text;
}

// A text that every place but a list or a tool tip elides as well.
const QString kShortText = "A title a little too long for a tab or a card";

// What a place shows of a text, and how it is laid out there.
struct Shown
{
    QString text;
    QString layout;
};

QString Join(const QList<DrawnText>& drawn)
{
    QStringList texts;
    for (const DrawnText& piece : drawn)
        texts += piece.text;
    return texts.join('|');
}

QString SizeOf(const QSize& size)
{
    return QString("%1 x %2").arg(size.width()).arg(size.height());
}

// Each place is given a text, shows it, and returns what it shows.
class LongTexts : public AppTest
{
public:
    // A group of two labels, the first linked to the second page; selected.
    GroupPtr AddGroup(const QString& name)
    {
        const ObjectPtr linked = Add("Linked", {100, 100});
        dynamic_cast<LinkTo&>(*linked).links = {Doc().PageAt(2)->pageId};
        auto group = std::make_shared<ObjectGroup>();
        group->AddObject(linked);
        group->AddObject(CreateObject(KindId::Label, {100, 200}));
        group->name = name;
        Doc().CurrentPage().objects = {group};
        Doc().ClearSelection();
        Doc().AddToSelection(group, false);
        Doc().UpdateProperty();
        return group;
    }

    static QString ToolTipAt(QWidget& widget, const QPoint& position)
    {
        QHelpEvent event(QEvent::ToolTip, position, widget.mapToGlobal(position));
        QApplication::sendEvent(&widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    Shown Tabs(const QString& title)
    {
        Doc().RenamePage(2, title);
        auto& tabs = *Find<TabBtnWidget>();
        tabs.grab();
        QStringList rects;
        for (const QRect& rect : tabs.TabRects())
            rects += QString("%1 %2").arg(rect.x()).arg(rect.width());
        return {Join(RecordText([&](QPainter& painter) { tabs.render(&painter); })), rects.join(", ")};
    }

    Shown TabToolTip(const QString& title)
    {
        Doc().RenamePage(2, title);
        auto& tabs = *Find<TabBtnWidget>();
        QTest::mouseMove(&tabs, tabs.TabRects()[0].center());
        QTest::mouseMove(&tabs, tabs.TabRects()[1].center());
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        return {QToolTip::text(), {}};
    }

    Shown PageList(const QString& title)
    {
        Doc().RenamePage(2, title);
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            shown = menu->actions().at(1)->text();
            menu->close();
        });
        const TabBar* bar = Find<TabBar>();
        QTest::mouseClick(bar->widgetForAction(bar->actions().last()), Qt::LeftButton);
        return {shown, {}};
    }

    Shown PageBrowser(const QString& title)
    {
        Doc().RenamePage(2, title);
        Press("F2");
        auto& browser = *Find<PiecesView>();
        browser.grab();
        const QString drawn = Join(RecordText([&](QPainter& painter) { browser.render(&painter); }));
        Press("F1");
        return {drawn, SizeOf(browser.size())};
    }

    Shown Link(const QString& title)
    {
        Doc().RenamePage(2, title);
        const ObjectPtr label = Add();
        LinkDlg dialog(Doc(), label.get(), &*window);
        dialog.show();
        QApplication::processEvents();
        const auto* editor = dialog.findChild<Editor*>();
        return {editor->itemText(2) + '|' + editor->currentText(), SizeOf(dialog.size())};
    }

    // The label draws the title into the cursor, which shows nothing of it to read back.
    Shown Presentation(const QString& title, bool handCursor)
    {
        Doc().RenamePage(2, title);
        const ObjectPtr linked = Add("Linked");
        dynamic_cast<LinkTo&>(*linked).links = {Doc().PageAt(2)->pageId};
        g_PresentationHandCursor = handCursor;
        Press("Ctrl+F");
        QApplication::processEvents();
        const QPoint over = (linked->Rect().center() * View().Zoom()).toPoint();
        QTest::mouseMove(&View(), View().rect().bottomRight() - QPoint(5, 5));
        QTest::mouseMove(&View(), over);
        const QString shown = handCursor ? QString() : QToolTip::text();
        EXPECT_TRUE(handCursor || QToolTip::isVisible());
        Press("Escape");
        return {shown, {}};
    }

    Shown Print(const QString& title)
    {
        Doc().RenamePage(2, title);
        INI::SetValue({"Export", "PageTitle", "0"}, 1);
        QSize size;
        user.Expect<PrintOrPdfDlg>([&](PrintOrPdfDlg& dialog) {
            QApplication::processEvents();
            size = dialog.size();
            dialog.reject();
        });
        Menus().act_Print->trigger();
        const SheetRenderer sheets(Doc(), {.pageBorders = true, .pageTitles = true}, {});
        EXPECT_TRUE(WritePdf(sheets, TempPath("titled.pdf")));
        const QList<DrawnText> drawn = RecordText([&](QPainter& painter) {
            sheets.Draw(painter, {600, 800}, 2);
        });
        return {Join(drawn), SizeOf(size)};
    }

    Shown Restore(const QString& title)
    {
        Doc().RenamePage(Doc().CurrentNumber(), title);
        Doc().CloseCurrentPage();
        RestoreDlg dialog(Doc(), &*window);
        dialog.show();
        QApplication::processEvents();
        return {dialog.findChild<QListWidget*>()->item(0)->text(), SizeOf(dialog.size())};
    }

    Shown PropertyPanel(const QString& name)
    {
        AddGroup(name);
        auto& panel = *Find<Property>();
        QApplication::processEvents();
        panel.grab();
        QStringList texts;
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->text().startsWith(name.left(5)))
                texts += label->text();
        }
        return {texts.join('|'), QString("%1, %2").arg(panel.sizeHint().width()).arg(panel.width())};
    }

    Shown NameFieldOf(const QString& name)
    {
        const GroupPtr group = AddGroup(name);
        auto& field = *Find<NameField>();
        const QString shown = field.text();
        emit field.returnPressed();
        EXPECT_TRUE(group->name == name) << "a name that is not edited stays whole";
        return {shown, {}};
    }

    // A library of its own, which the window does not store at its end.
    Shown Customize(const QString& name, bool toolTip)
    {
        CustomizeLibrary library;
        library.Add(*AddGroup(name));
        ItemWidget palette(library, &*window);
        palette.slot_LoadItem(kCustomizeCategory);
        palette.show();
        palette.grab();
        const QListWidgetItem* card = palette.item(0);
        if (toolTip)
            return {ToolTipAt(*palette.viewport(), palette.visualItemRect(card).center()), {}};
        return {Join(RecordText([&](QPainter& painter) { palette.viewport()->render(&painter); })),
                SizeOf(palette.sizeHint())};
    }

    Shown Rename(const QString& title)
    {
        QString field;
        user.Expect<QInputDialog>([&](QInputDialog& dialog) {
            field = dialog.textValue();
            dialog.accept();
        });
        const std::optional<QString> renamed = AskNewTitle(&*window, title);
        EXPECT_TRUE(renamed == title) << "a title that is not edited stays whole";
        return {field, {}};
    }
};

} // namespace

TEST_F(LongTexts, AreLaidOutOnlyAsFarAsTheyAreShown)
{
    using Place = std::function<Shown(LongTexts&, const QString&)>;
    const auto member = [](Shown (LongTexts::*show)(const QString&)) -> Place {
        return [show](LongTexts& test, const QString& text) { return (test.*show)(text); };
    };
    const std::pair<const char*, Place> places[] = {
        {"tabs", member(&LongTexts::Tabs)},
        {"tab tool tip", member(&LongTexts::TabToolTip)},
        {"page list", member(&LongTexts::PageList)},
        {"page browser", member(&LongTexts::PageBrowser)},
        {"link dialog", member(&LongTexts::Link)},
        {"presentation tool tip",
         [](LongTexts& test, const QString& text) { return test.Presentation(text, false); }},
        {"presentation label",
         [](LongTexts& test, const QString& text) { return test.Presentation(text, true); }},
        {"print and PDF", member(&LongTexts::Print)},
        {"restore dialog", member(&LongTexts::Restore)},
        {"property panel", member(&LongTexts::PropertyPanel)},
        {"name field", member(&LongTexts::NameFieldOf)},
        {"customize card", [](LongTexts& test, const QString& text) { return test.Customize(text, false); }},
        {"customize tool tip",
         [](LongTexts& test, const QString& text) { return test.Customize(text, true); }},
        {"rename field", member(&LongTexts::Rename)},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        Start();
        Load({"First", "Second"});
        const Shown usual = place(*this, kShortText);
        Start();
        Load({"First", "Second"});
        QElapsedTimer timer;
        timer.start();
        const Shown shown = place(*this, LongText());
        EXPECT_LT(timer.elapsed(), kHangMs);
        EXPECT_EQ(shown.layout, usual.layout);
        if (!shown.text.isNull()) {
            EXPECT_LT(shown.text.size(), 2 * kLongText);
            EXPECT_TRUE(shown.text.contains("a long title")) << qPrintable(shown.text.left(200));
        }
    }
}

} // namespace kanvix::test
