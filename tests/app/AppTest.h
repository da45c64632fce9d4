#pragma once

#include "app/MainWindow.h"
#include "app/MenuBar.h"
#include "base/Folders.h"
#include "base/Preferences.h"
#include "canvas/commands/StructureCommands.h"
#include "elements/Factory.h"
#include "storage/Package.h"
#include "support/Modal.h"
#include "support/Support.h"

#include <QTest>

namespace kanvix::test {

/// The real window, and a user who answers its dialogs.
class AppTest : public testing::Test
{
protected:
    AppTest() { Start(); }

    /// Ends the present run without a question, and begins the next.
    void Start(const std::function<void()>& inBetween = {})
    {
        window.reset();
        if (inBetween)
            inBetween();
        InitFolders(g_DataDir);
        LoadSettings();
        window.emplace();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1400, 700);
        window->show();
        Activate();
        window->ReportDamagedFiles(); // As the start does.
    }

    /// Without a window manager the keys do not come back by themselves after a dialog.
    void Activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    }

    template <class Widget>
    Widget* Find() const
    {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<Widget*>(child))
                return found;
        }
        return nullptr;
    }

    MainDoc& Doc() { return window->Doc(); }
    const ObjectList& Objects() { return Doc().CurrentObjects(); }
    MainView& View() const { return *Find<MainView>(); }
    MenuBar& Menus() const { return *Find<MenuBar>(); }

    /// Shortcuts, separated by commas. Each waits until the files it added have been checked.
    void Press(const QString& keys)
    {
        for (const QString& key : keys.split(", ")) {
            Activate();
            QTest::keySequence(window->windowHandle(), QKeySequence(key));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !View().IsCheckingFiles(); }, int(kHangMs)));
        }
    }

    ObjectPtr Add(const QString& caption = "A", const QPointF& position = {100, 100})
    {
        const ObjectPtr label = CreateObject(KindId::Label, position);
        label->caption = caption;
        Push<AddCommand>(Doc(), label);
        return label;
    }

    static QString Captions(const ObjectList& objects)
    {
        QString captions;
        for (const ObjectPtr& object : objects)
            captions += AsGroup(object) ? '(' + Captions(AsGroup(object)->members) + ')' : object->caption;
        return captions;
    }

    /// The titles of the pages, the current one in brackets.
    QString Pages()
    {
        QStringList titles;
        for (const auto& page : Doc().Pages())
            titles += page.get() == &Doc().CurrentPage() ? '[' + page->title + ']' : page->title;
        return titles.join(' ');
    }

    static QString MakePackage(const QString& name, const QStringList& titles)
    {
        MainDoc doc;
        for (int i = 0; const QString& title : titles) {
            if (i++ > 0)
                doc.NewPage();
            doc.CurrentPage().title = title;
        }
        const QString path = TempPath(name + ".kanvix");
        EXPECT_TRUE(WritePackage(doc, path));
        return path;
    }

    void Load(const QStringList& titles)
    {
        window->Files().OpenFile(MakePackage("loaded", titles), false, false);
    }

    ModalUser user;
    std::optional<MainWindow> window;
};

} // namespace kanvix::test
