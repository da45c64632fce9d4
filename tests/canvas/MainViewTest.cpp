#include "CanvasFixture.h"
#include "base/Theme.h"
#include "canvas/CaptionEditor.h"
#include "canvas/MacSplitter.h"
#include "canvas/commands/StructureCommands.h"
#include "model/Mixins.h"
#include "model/PageFile.h"
#include "storage/Package.h"
#include "support/HostileFiles.h"
#include "support/Modal.h"
#include "widgets/DragFormats.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace kanvix::test {
namespace {

/// A named pipe that nothing may open to read. A reader would wait in open() for a writer that never comes:
/// this one comes at once, so that a test of code that opens the pipe fails rather than hangs.
class UnreadPipe
{
public:
    explicit UnreadPipe(const QString& name) : m_path(TempPath(name))
    {
        EXPECT_EQ(mkfifo(QFile::encodeName(m_path), 0600), 0);
        m_watch = std::jthread([path = QFile::encodeName(m_path), this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                // Opening to write without waiting succeeds only while a reader has the pipe open.
                if (const int written = open(path, O_WRONLY | O_NONBLOCK); written >= 0) {
                    m_read = true;
                    close(written);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~UnreadPipe()
    {
        m_watch.request_stop();
        m_watch.join();
        EXPECT_FALSE(m_read) << "opened to read: " << qPrintable(m_path);
    }
    Q_DISABLE_COPY_MOVE(UnreadPipe)

    const QString& Path() const { return m_path; }

private:
    QString m_path;
    std::atomic<bool> m_read = false;
    std::jthread m_watch;
};

/// The texts of the boxes without the marks where a long name may break.
QStringList Plain(QStringList messages)
{
    return messages.replaceInStrings(QChar(0x200B), "");
}

class View : public CanvasFixture
{
protected:
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(area.focusWidget(), key, modifiers);
    }

    void Type(const QString& text) { QTest::keyClicks(area.focusWidget(), text); }

    /// Waits until what was dropped has been checked, and what passed added.
    bool Drop(const QMimeData& data)
    {
        const bool accepted = DropUnchecked(data);
        ChecksEnd();
        return accepted;
    }

    bool DropUnchecked(const QMimeData& data)
    {
        QDragEnterEvent enter({100, 40}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&view, &enter);
        QDropEvent drop({100, 40}, Qt::CopyAction, &data, Qt::LeftButton, {});
        return enter.isAccepted() && QCoreApplication::sendEvent(&view, &drop) && drop.isAccepted();
    }

    void ChecksEnd()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.IsCheckingFiles(); }, int(kHangMs)));
    }

    bool Drop(const QString& mimeType, int number)
    {
        QMimeData data;
        SetDragNumber(data, mimeType, number);
        return Drop(data);
    }

    static void SetFiles(QMimeData& data, const QStringList& files)
    {
        data.setUrls(
            QUrl::fromStringList(QStringList(files).replaceInStrings(QRegularExpression("^/"), "file:///")));
    }

    bool DropFiles(const QStringList& files)
    {
        QMimeData data;
        SetFiles(data, files);
        return Drop(data);
    }

    /// Asks for the context menu and hands it to the function; false when none opens.
    static bool WithMenu(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers,
                         const std::function<void(QMenu&)>& use)
    {
        bool opened = false;
        QTimer timer;
        timer.callOnTimeout([&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = true;
                use(*menu);
                menu->close();
            }
        });
        timer.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at), modifiers);
        QCoreApplication::sendEvent(widget, &event);
        return opened;
    }

    static QString Texts(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts += action->menu() ? action->text() + '(' + Texts(*action->menu()) + ')' : action->text();
        return texts.join('|');
    }
};

} // namespace

TEST_F(View, PageFollowsItsContent)
{
    EXPECT_EQ(doc.CurrentPage().size, QSize(11, 11));
    const ObjectPtr object = Add({100, 50, 200, 100});
    EXPECT_EQ(doc.CurrentPage().size, QSize(310, 160));
    Add({-20, 0, 50, 10});
    EXPECT_EQ(doc.CurrentPage().size, QSize(330, 160));
    view.SetZoom(2);
    EXPECT_EQ(view.size(), QSize(800, 600));
    view.SetZoom(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.size(), QSize(990, area.viewport()->height()));
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());

    view.SetFitMode(true);
    Select(Objects());
    Push<RemoveCommand>(doc);
    EXPECT_EQ(doc.CurrentPage().size, QSize(330, 160));

    Add({1e30, -1e30, 1e30, 10});
    EXPECT_TRUE(IsUpToDate());
}

// A drag at a zoom that is no power of two leaves an element where the file cannot say exactly: the page is
// as large as the positions that the file holds make it, so that a package saved, opened and saved again
// holds the same page.
TEST_F(View, APageSavedAndOpenedAgainKeepsItsSize)
{
    const ObjectPtr object = Add({100, 100, 120, 110});
    view.SetZoom(1.2f);
    QCoreApplication::processEvents();
    const QPoint grip = (object->Rect().center() * view.Zoom()).toPoint() - Scrolled();
    Drag(grip, grip + QPoint(0, 669));
    const qreal y = object->Rect().y();
    ASSERT_NE(y, std::trunc(y));
    ASSERT_NE(double(ParseReal(RealText(y))), y) << RealText(y).toStdString();

    const QString path = TempPath("moved.kanvix");
    ASSERT_TRUE(WritePackage(doc, path));
    MainDoc opened;
    ScrollArea shown(opened, library);
    ASSERT_TRUE(OpenPackage(opened, path, false).Whole());
    shown.View().UpdateCanvasSize(false);
    EXPECT_EQ(opened.CurrentPage().size, doc.CurrentPage().size);
    QSet<QString> attachments;
    const auto pageFile = [&](const MainDoc& of) {
        return PageXml(of.CurrentPage().size, {}, of.CurrentPage().objects, of, attachments);
    };
    EXPECT_EQ(pageFile(opened), pageFile(doc));
}

TEST_F(View, FitModeFollowsPageAndWindow)
{
    view.SetFitMode(true);
    EXPECT_EQ(view.Zoom(), 3);
    Add({0, 0, 1590, 590});
    EXPECT_EQ(view.Zoom(), 0.5);
    EXPECT_EQ(view.size(), QSize(800, 600));
    area.resize(400, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.Zoom(), 0.25);
    EXPECT_EQ(view.size(), area.size());
    Add({0, 0, 80'000, 10});
    EXPECT_EQ(view.Zoom(), 0.2f);

    view.SetZoom(0.9f);
    EXPECT_FALSE(view.IsFitMode() || view.IsActualSize());
    view.ZoomIn();
    EXPECT_TRUE(view.IsActualSize());
}

TEST_F(View, ArrowKeysNudgeOrScroll)
{
    Add({3000, 3000, 10, 10});
    const ObjectPtr object = Add({3.5, 0, 50, 20});
    Select({object});
    view.ScrollBy({0, 500});
    view.setFocus();
    Type(Qt::Key_Up);
    EXPECT_LT(Scrolled().y(), 500);
    Type(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(Scrolled().x(), 0);
    EXPECT_EQ(Steps(), 0);

    Type(Qt::Key_Left, Qt::ShiftModifier);
    Type(Qt::Key_Down, Qt::ShiftModifier);
    Type(Qt::Key_Up);
    Type(Qt::Key_Right);
    EXPECT_EQ(object->Rect().topLeft(), QPointF(1.5, 9));
    EXPECT_EQ(Steps(), 4);
}

TEST_F(View, EditsASingleLine)
{
    const ObjectPtr object = Add({80, 80, 65, 30});
    view.SetZoom(1.25);
    DoubleClick({120, 120});
    ASSERT_TRUE(view.IsEditing());
    EXPECT_EQ(view.Editor()->pos(), QPoint(100, 100));
    EXPECT_EQ(view.Editor()->minimumWidth(), 162);
    Type(Qt::Key_Down);
    Type(Qt::Key_Return);
    DoubleClick({120, 120});
    Type("s");
    Type(Qt::Key_Escape);
    EXPECT_FALSE(view.IsEditing());
    EXPECT_EQ(Steps(), 0);

    DoubleClick({120, 120});
    view.Editor()->FocusAndSelectAll();
    Type("Save all");
    area.setFocus();
    EXPECT_TRUE(view.IsEditing());
    Click({500, 500});
    EXPECT_EQ(object->caption, "Save all");
    EXPECT_EQ(Selected(), ObjectList{object});
    doc.Undo();
    EXPECT_EQ(object->caption, "Button");
    EXPECT_EQ(object->Rect(), QRectF(80, 80, 65, 30));
}

TEST_F(View, EditsSeveralLines)
{
    const ObjectPtr object = Add({100, 100, 400, 300}, KindId::TextArea);
    DoubleClick({120, 120});
    EXPECT_EQ(view.Editor()->size(), QSize(400, 300));
    view.Editor()->FocusAndSelectAll();
    Type("a\tb");
    Type(Qt::Key_Return);
    EXPECT_TRUE(WithMenu(view.Editor()->childAt(20, 20), {5, 5}, {}, [&](QMenu& menu) {
        view.EndEdit(true);
        menu.actions().last()->trigger();
    }));
    EXPECT_FALSE(WithMenu(&view, {600, 500}, {}, [](QMenu&) {}));
    Type(Qt::Key_Enter, Qt::ControlModifier);
    EXPECT_TRUE(object->caption.startsWith("a b\nlorem ipsum dolor"));
    EXPECT_EQ(Steps(), 1);
}

// Alt with a letter types nothing in any editor, that of long captions too.
TEST_F(View, AKeyWithAltTypesNothing)
{
    for (const auto& [kind, caption] : {std::pair(KindId::Button, QString("Button")),
                                        {KindId::TextArea, "a\nb"},
                                        {KindId::Label, QString("word ").repeated(40'000)}}) {
        const ObjectPtr object = Add({100, 100, 200, 100}, kind);
        object->caption = caption;
        DoubleClick({120, 120});
        ASSERT_TRUE(view.IsEditing());
        view.Editor()->FocusAndSelectAll();
        Type("a");
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_Z, Qt::Key_Q, Qt::Key_1, Qt::Key_Space})
            Type(key, Qt::AltModifier);
        Type(Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        Type("b");
        EXPECT_EQ(view.Editor()->Text(), "ab") << int(kind);
        view.EndEdit(false);
        EXPECT_EQ(object->caption, "ab");
        Objects().clear();
    }
}

TEST_F(View, EditsALongCaptionWhole)
{
    // Past the line editor's own bound of 32767 characters, and long enough for the plain-text editor.
    const struct
    {
        KindId kind;
        QString caption;
        Qt::KeyboardModifiers commit;
    } cases[] = {
        {KindId::Button, QString("word, *another* word ").repeated(2000), {}},
        {KindId::Button, QString("word, *another* word ").repeated(20'000), {}},
        {KindId::TextArea, QString("a line of\u00a0text\n").repeated(2500), Qt::ControlModifier},
        {KindId::TextArea, "a\u00a0b", Qt::ControlModifier},
        {KindId::TextArea, QString("word ").repeated(9000) + "\n" + QString("x").repeated(25'000) + "\n\n",
         Qt::ControlModifier},
    };
    for (const auto& row : cases) {
        const ObjectPtr object = Add({100, 100, 200, 100}, row.kind);
        object->caption = row.caption;
        DoubleClick({120, 120});
        ASSERT_TRUE(view.IsEditing());
        Type(Qt::Key_Home, Qt::ControlModifier);
        Type(Qt::Key_Home);
        Type(Qt::Key_Delete);
        Type("x");
        Type(Qt::Key_Return, row.commit);
        EXPECT_FALSE(view.IsEditing());
        // Compared whole, without printing megabytes.
        EXPECT_TRUE(object->caption == 'x' + row.caption.sliced(1)) << row.caption.first(20).toStdString();
        Objects().clear();
    }
}

// A paste that makes a caption longer than its editor shows well goes on in the editor of long captions, with
// the typing before it kept and the paste one step of its history.
TEST_F(View, APasteThatOutgrowsTheEditorGoesOnInTheEditorOfLongCaptions)
{
    const QString lines = QString("a line of pasted text\n").repeated(300);
    const struct
    {
        KindId kind;
        QString pasted;
        /// Keys before the paste, after "ab" is typed over the whole caption.
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        /// The caption after the paste.
        QString pasting;
        Qt::KeyboardModifiers commit;
    } cases[] = {
        {KindId::Button, QString("word ").repeated(20'001), {}, "ab%1", {}},
        // Over a selection, in the middle of the typing.
        {KindId::Button, QString("y").repeated(100'000), {{Qt::Key_Left, Qt::ShiftModifier}}, "a%1", {}},
        {KindId::Paragraph, lines, {{Qt::Key_Left, {}}}, "a%1b", Qt::ControlModifier},
        {KindId::TextArea, QString("z").repeated(30'000), {{Qt::Key_Home, {}}}, "%1ab", Qt::ControlModifier},
    };
    for (const auto& row : cases) {
        const ObjectPtr object = Add({100, 100, 200, 100}, row.kind);
        DoubleClick({120, 120});
        ASSERT_TRUE(view.IsEditing());
        view.Editor()->FocusAndSelectAll();
        Type("ab");
        for (const auto& [key, modifiers] : row.keys)
            Type(key, modifiers);
        QGuiApplication::clipboard()->setText(row.pasted);
        Type(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(view.IsEditing());
        EXPECT_NE(view.Editor()->findChild<QPlainTextEdit*>(), nullptr) << row.pasted.size();
        const QString expected = row.pasting.arg(row.pasted);
        EXPECT_TRUE(view.Editor()->Text() == expected) << view.Editor()->Text().first(20).toStdString();
        // One step back is the typing alone, and one on the paste again.
        Type(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(view.Editor()->Text(), "ab");
        Type(Qt::Key_Y, Qt::ControlModifier);
        Type(Qt::Key_Return, row.commit);
        EXPECT_FALSE(view.IsEditing());
        EXPECT_TRUE(object->caption == expected);
        EXPECT_EQ(Steps(), 1);
        doc.Undo();
        EXPECT_EQ(object->caption, CreateObject(row.kind)->caption);
        Objects().clear();
    }
}

// A caption may hold no more than the reader of a document takes in one token: a paste past it, by the keys
// or the context menu, is refused with a message, whichever editor is open, and the edit goes on as it was.
// An ampersand is saved as five bytes.
TEST_F(View, RefusesAPastePastWhatACaptionMayHold)
{
    const QString pasted = QString("&").repeated(21 << 20);
    for (const auto& [kind, byMenu] : {std::pair(KindId::Button, false),
                                       {KindId::Button, true},
                                       {KindId::Paragraph, false},
                                       {KindId::Paragraph, true}}) {
        SCOPED_TRACE(testing::Message() << int(kind) << ' ' << byMenu);
        const ObjectPtr object = Add({100, 100, 200, 100}, kind);
        DoubleClick({120, 120});
        view.Editor()->FocusAndSelectAll();
        Type("ab");
        QGuiApplication::clipboard()->setText(pasted);
        ModalUser user;
        user.Press(QMessageBox::Ok);
        if (byMenu) {
            EXPECT_TRUE(WithMenu(view.Editor()->focusProxy(), {5, 5}, {}, [](QMenu& menu) {
                for (QAction* action : menu.actions()) {
                    if (action->text().startsWith(QLineEdit::tr("&Paste")))
                        action->trigger();
                }
            }));
        } else {
            Type(Qt::Key_V, Qt::ControlModifier);
        }
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_TRUE(user.messages.front().contains("96 MiB")) << user.messages.front().toStdString();
        ASSERT_TRUE(view.IsEditing());
        EXPECT_EQ(view.Editor()->findChild<QPlainTextEdit*>(), nullptr);
        Type("c");
        EXPECT_EQ(view.Editor()->Text(), "abc");
        view.EndEdit(false);
        EXPECT_EQ(object->caption, "abc");
        Objects().clear();
    }
    QGuiApplication::clipboard()->clear();
}

// A caption that the editor takes is saved within what the reader takes, however the writer escapes its
// characters: each one, many times over and filled up with quotes to the very bound, is taken, saved and
// opened again whole, and one more of it is refused.
TEST_F(View, TakesACaptionOfEscapedCharactersUpToWhatTheSavedDocumentHolds)
{
    constexpr qint64 kQuoteBytes = 6;
    const struct
    {
        char character;
        qint64 saved; // Bytes in the file.
    } cases[] = {{'"', kQuoteBytes}, {'\'', 1}, {'<', 4}, {'>', 4}, {'&', 5}};
    // A multiple of six, so that quotes fill the rest to the bound exactly.
    constexpr qsizetype kCount = 6 << 16;
    const QString path = TempPath("escaped.kanvix");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.character);
        const QString quotes = QString('"').repeated((kMaxXmlTokenBytes - kCount * row.saved) / kQuoteBytes);
        const QString fits = QString(row.character).repeated(kCount) + quotes;
        const ObjectPtr object = Add({100, 100, 200, 100}, KindId::Button);
        DoubleClick({120, 120});
        ASSERT_TRUE(view.IsEditing());
        view.Editor()->FocusAndSelectAll();
        ModalUser user;
        user.Press(QMessageBox::Ok);
        QGuiApplication::clipboard()->setText(row.character + fits);
        Type(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(user.messages.size(), 1);
        QGuiApplication::clipboard()->setText(fits);
        Type(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(user.messages.size(), 1);
        Type(Qt::Key_Return);
        ASSERT_FALSE(view.IsEditing());
        ASSERT_TRUE(object->caption == fits) << object->caption.size();

        ASSERT_TRUE(WritePackage(doc, path));
        MainDoc opened;
        const ReadOutcome outcome = OpenPackage(opened, path, false);
        EXPECT_TRUE(outcome.Whole()) << outcome.errors.join('\n').toStdString();
        ASSERT_EQ(opened.CurrentObjects().size(), 1);
        EXPECT_TRUE(opened.CurrentObjects().front()->caption == fits)
            << opened.CurrentObjects().front()->caption.size();
        Objects().clear();
    }
    QGuiApplication::clipboard()->clear();
}

// A long line is edited in pieces, and a key at the end of a piece takes a letter, never the end itself.
TEST_F(View, EditsALongLineAcrossTheEndsOfItsPieces)
{
    // One piece, and a second of five letters.
    const QString caption = QString("x").repeated(10'005);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        const ObjectPtr object = Add({100, 100, 200, 100}, KindId::TextArea);
        object->caption = caption;
        DoubleClick({120, 120});
        ASSERT_TRUE(view.IsEditing());
        // To the end of the first piece, and for Delete to the letter before it.
        Type(Qt::Key_End, Qt::ControlModifier);
        for (int i = 0; i < 6; ++i)
            Type(Qt::Key_Left);
        Type(Qt::Key_End);
        if (key == Qt::Key_Delete)
            Type(Qt::Key_Left);
        Type(key);
        Type(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(view.IsEditing());
        EXPECT_TRUE(object->caption == caption.sliced(1)) << object->caption.size() << ' ' << key;
        Objects().clear();
    }
}

// The editor of a long caption ends at the edges of the viewport, where its rows and scroll bar can be seen.
TEST_F(View, KeepsTheEditorInsideTheViewport)
{
    const struct
    {
        QRectF element;
        QPoint scrolled;
        QPoint corner; // Of the editor, in the viewport.
    } cases[] = {
        {{100, 100, 600, 100}, {}, {100, 100}},
        {{100, 400, 600, 300}, {}, {100, 400}},
        {{100, 100, 600, 100}, {300, 0}, {0, 100}},
    };
    for (const auto& row : cases) {
        Add({0, 0, 2000, 2000}, KindId::Canvas);
        const ObjectPtr label = Add(row.element, KindId::Label);
        label->caption = QString("word ").repeated(40'000);
        view.ScrollBy(row.scrolled);
        QCoreApplication::processEvents();
        ASSERT_EQ(Scrolled(), row.scrolled);
        DoubleClick(row.element.topLeft().toPoint() + QPoint(10, 10) - row.scrolled);
        ASSERT_TRUE(view.IsEditing());
        const QRect viewport = area.viewport()->rect();
        const QRect editor(view.Editor()->mapTo(area.viewport(), QPoint()), view.Editor()->size());
        // Twice as wide as the element, it would reach beyond the right edge.
        EXPECT_EQ(editor.topLeft(), row.corner);
        EXPECT_EQ(editor.right(), viewport.right());
        EXPECT_TRUE(viewport.contains(editor));
        const auto* bar = view.Editor()->findChild<QPlainTextEdit*>()->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(viewport.contains(QRect(bar->mapTo(area.viewport(), QPoint()), bar->size())));
        Type(Qt::Key_Escape);
        view.ScrollBy(-row.scrolled);
        Objects().clear();
    }
}

// The document ends an open edit before it changes: the typing becomes a step of its own, on its page.
TEST_F(View, AnEditEndsBeforeTheHistoryOrThePageChanges)
{
    Drop(kObjectMimeType, int(KindId::Label));
    const ObjectPtr object = Objects().back();
    Type("x");
    doc.Undo();
    EXPECT_FALSE(view.IsEditing());
    EXPECT_EQ(object->caption, "Label");
    doc.Redo();
    EXPECT_EQ(object->caption, "Labelx");

    object->EditInPlace(doc);
    Type("y");
    doc.NewPage();
    EXPECT_FALSE(view.IsEditing());
    EXPECT_EQ(object->caption, "Labelxy");
    doc.SetCurrentPage(0);
    doc.Undo();
    EXPECT_EQ(object->caption, "Labelx");
}

// An editor is placed for one zoom: a change of the zoom ends the edit first, and one that leaves the zoom
// as it was leaves the editor open.
TEST_F(View, AnEditEndsWhenTheZoomChanges)
{
    // As large as the viewport, so that the zoom that fits it follows the window's size.
    const ObjectPtr object = Add({100, 100, 600, 400}, KindId::TextArea);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"in", [this] { view.ZoomIn(); }},
        {"to fit", [this] { view.SetFitMode(true); }},
        {"by the window", [this] { area.resize(700, 500); }},
        {"to a size", [this] { view.SetZoom(1); }},
        {"past the largest", [this] { view.ZoomIn(); }},
    };
    for (const auto& [change, act] : changes) {
        SCOPED_TRACE(change);
        const bool stays = change == changes[4].first;
        if (stays)
            view.SetZoom(ToolHost::kMaxZoom);
        const QString former = object->caption;
        object->EditInPlace(doc);
        Type(Qt::Key_End, Qt::ControlModifier);
        Type("z");
        act();
        QCoreApplication::processEvents();
        EXPECT_EQ(view.IsEditing(), stays);
        view.EndEdit(false);
        EXPECT_EQ(object->caption, former + 'z');
    }
}

TEST_F(View, TakesKindsAndLibraryEntries)
{
    view.SetZoom(2);
    EXPECT_TRUE(Drop(kObjectMimeType, int(KindId::Button)));
    EXPECT_EQ(Objects().back()->Rect().topLeft(), QPointF(56, 26));
    EXPECT_TRUE(view.IsEditing());

    Type("!");
    library.Add(*GroupOf(CloneAll(Objects())));
    EXPECT_TRUE(Drop(kCustomizeMimeType, 0));
    EXPECT_EQ(AsGroup(Objects().back())->members[0]->Rect(),
              QRectF({58.5, 28.5}, library.At(0)->Rect().size()));
    EXPECT_EQ(Objects().front()->caption, "Button!");

    Drop(kCustomizeMimeType, 1);
    Drop(kObjectMimeType, int(KindId::ObjectGroup));
    EXPECT_FALSE(Drop("kanvix/page", 0));
    view.slot_AddObject("Object Group");
    view.slot_AddObject("button");
    EXPECT_EQ(Objects().size(), 2u);

    Add({2000, 2000, 10, 10});
    view.ScrollBy({128, 28});
    view.slot_AddObject("Search Box");
    EXPECT_EQ(Selected().at(0)->Kind(), KindId::Search);
    EXPECT_EQ(Selected().at(0)->Rect().topLeft(), QPointF(100, 50));
    EXPECT_FALSE(view.IsEditing());
}

TEST_F(View, TakesPicturesAndPackages)
{
    QStringList packages;
    QObject::connect(&view, &MainView::signal_PackageDropped, [&](const QString& path) { packages += path; });
    const QString picture = MakeFile("a.PNG", PngBytes(Qt::red, {120, 90}));
    // A link counts as the picture it leads to.
    const QString link = TempPath("link.PNG");
    ASSERT_TRUE(QFile::link(picture, link));
    EXPECT_FALSE(DropFiles({MakeFile("a.txt", "text"), "http://example.invalid/a.png"}));
    EXPECT_TRUE(DropFiles({picture, "/b.Kanvix", link}));
    EXPECT_EQ(packages, QStringList{"/b.Kanvix"});
    ASSERT_EQ(Objects().size(), 2u);
    const auto fileOf = [&](int index) { return dynamic_cast<A_Image&>(*Objects()[index]).imageFile; };
    EXPECT_TRUE(fileOf(0).startsWith(g_WorkDir));
    EXPECT_EQ(fileOf(0), fileOf(1));
    EXPECT_EQ(Objects()[0]->Rect(), QRectF(112, 52, 128, 98));

    const QString other = MakeFile("c.png", PngBytes(Qt::blue));
    ModalUser user;
    user.Press(QMessageBox::Ok);
    {
        const FileSizeLimit fullDisk(0);
        view.AddImageFile(other);
        ChecksEnd();
    }
    EXPECT_TRUE(user.messages.value(0).contains("Cannot write file"));
    EXPECT_EQ(Objects().size(), 2u);
}

// The window reads a picture's head alone; the element takes the size that the check's decode finds.
TEST_F(View, ANewImageTakesThePicturesSizeHoweverFarIntoTheFileItLies)
{
    const QString probe = MakeFile("probe.jpg", PhotoAfterMetadata(Qt::gray, {640, 480}));
    ASSERT_TRUE(Picture(probe).Size().isEmpty()) << "the photo no longer shows the fault";
    EXPECT_TRUE(DropFiles({MakeFile("dropped.jpg", PhotoAfterMetadata(Qt::red, {640, 480}))}));
    view.AddImageFile(MakeFile("added.jpg", PhotoAfterMetadata(Qt::blue, {640, 480})));
    ChecksEnd();
    ASSERT_EQ(Objects().size(), 2u);
    for (const ObjectPtr& image : Objects())
        EXPECT_EQ(image->Rect().size(), QSizeF(648, 488));
}

// The window keeps answering while the pictures are decoded: the drop is over before any check has ended,
// and the elements come at once when the last has, in the order of their files, with the refused named.
TEST_F(View, DroppedFilesAreCheckedOffTheWindowsThreadAndAddedTogether)
{
    QStringList packages;
    QObject::connect(&view, &MainView::signal_PackageDropped, [&](const QString& path) { packages += path; });
    QStringList files;
    for (int i = 0; i < 6; ++i)
        files +=
            MakeFile(QString("p%1.png").arg(i), PngBytes(QColor::fromHsv(i * 50, 255, 255), {10 + i, 10}));
    files.insert(3, MakeFile("bad.png", "no picture"));
    files.insert(5, "/missing.kanvix");
    QMimeData data;
    SetFiles(data, files);
    EXPECT_TRUE(DropUnchecked(data));
    EXPECT_TRUE(view.IsCheckingFiles());
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(packages.isEmpty());

    QSignalSpy idle(&view.Checks(), &FileChecks::signal_Idle);
    ModalUser user;
    user.Press(QMessageBox::Ok);
    ChecksEnd();
    EXPECT_EQ(idle.count(), 1);
    EXPECT_EQ(Plain(user.messages),
              QStringList{"This file was not added.\nThe picture is damaged or too large.\n\"bad.png\""});
    EXPECT_EQ(packages, QStringList{"/missing.kanvix"});
    ASSERT_EQ(Objects().size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Objects()[i]->Rect().size(), QSizeF(18 + i, 18));
}

TEST_F(View, RefusesADroppedFileThatHoldsNoPictureItCanShow)
{
    const QString damaged = "The picture is damaged or too large.";
    const QString special = "The file is not a regular file.";
    const QString large = "The picture is larger than the limit of 128 MiB for one entry.";
    // Nothing may open them: a pipe would wait for a writer, and the padded picture would be read whole.
    const UnreadPipe pipe("fifo.png");
    const UnreadPipe package("pages.kanvix");
    const QString link = TempPath("link.png");
    ASSERT_TRUE(QFile::link(pipe.Path(), link));
    const QString folder = TempPath("folder.png");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString padded = MakeFile("padded.png", PngBytes(Qt::red));
    ASSERT_TRUE(QFile(padded).resize(kMaxEntryBytes + 1)); // Sparse: it takes no room on the disk.
    ASSERT_TRUE(CanDecodePicture(padded)) << "the padded picture no longer shows the fault";

    const std::pair<QString, QString> files[] = {
        {MakeFile("large.png", MonoPngBytes(Qt::red, {9000, 9000})), damaged},
        {MakeFile("cut.png", "no picture"), damaged},
        {MakeFile("two\nlines.png", "no picture"), damaged},
        {MakeFile("claims.jpg", Jpeg(65500, 65500, false, JpegScans::Progressive)), damaged},
        {pipe.Path(), special},
        {link, special},
        {folder, special},
        {package.Path(), special},
        {padded, large},
    };
    int packages = 0;
    QObject::connect(&view, &MainView::signal_PackageDropped, [&] { ++packages; });
    for (const auto& [file, reason] : files) {
        ModalUser user;
        user.Press(QMessageBox::Ok);
        EXPECT_TRUE(DropFiles({file}));
        // A name keeps to its line.
        const QString name = QFileInfo(file).fileName().replace('\n', QChar::ReplacementCharacter);
        EXPECT_EQ(Plain(user.messages),
                  QStringList{"This file was not added.\n" + reason + "\n\"" + name + '"'});
    }
    EXPECT_EQ(packages, 0);
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(QDir(g_WorkDir).entryList(QDir::Files), QStringList());
}

TEST_F(View, NamesEveryFileRefusedInOneMessage)
{
    const UnreadPipe pipe("fifo.png");
    QStringList files;
    for (int i = 0; i < 50; ++i)
        files += MakeFile(QString("bad%1.png").arg(i), "no picture");
    files.insert(20, pipe.Path());
    files.insert(30, MakeFile("good.png", PngBytes(Qt::red)));
    // No blank to break at, and more of them than a box has room for.
    const QString longName = QString(240, 'n') + ".png";
    for (int i = 0; i < 20; ++i)
        files += MakeFile(QString::number(i) + longName, "no picture");

    ModalUser user;
    user.Expect<QMessageBox>([&](QMessageBox& box) {
        EXPECT_LT(box.width(), box.fontMetrics().horizontalAdvance(longName));
        user.messages += box.text() + '\n' + box.informativeText();
        box.accept();
    });
    EXPECT_TRUE(DropFiles(files));
    ASSERT_EQ(user.messages.size(), 1);
    const QString message = Plain(user.messages).first();
    EXPECT_TRUE(message.startsWith("These files were not added.\nThe picture is damaged or too large.\n"
                                   "\"bad0.png\", \"bad1.png\", "))
        << qPrintable(message);
    EXPECT_TRUE(message.contains("\n\nThe file is not a regular file.\n\"fifo.png\""));
    int unnamed = 0;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        if (name != "good.png" && !message.contains('"' + name + '"'))
            ++unnamed;
    }
    EXPECT_GT(unnamed, 0);
    EXPECT_TRUE(message.endsWith(QString("\n\nAnd %1 more.").arg(unnamed))) << qPrintable(message);
    EXPECT_FALSE(message.contains("good.png"));
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(View, PaintsAtOnceAndShowsEachPictureWhenItArrives)
{
    const QByteArray photo = RgbPngBytes(Qt::red, {3000, 2000});
    for (int i = 0; i < 4; ++i) {
        const ObjectPtr object = Add({10.0 + 160 * i, 10, 150, 100}, KindId::Image);
        dynamic_cast<A_Image&>(*object).imageFile = MakeFile(QString("photo%1.png").arg(i), photo);
        dynamic_cast<A_Image&>(*object).LoadPicture();
    }
    const auto redPixels = [&] {
        const QImage look = view.grab().toImage();
        int count = 0;
        for (int y = 0; y < look.height(); y += 4) {
            for (int x = 0; x < look.width(); x += 4)
                count += look.pixel(x, y) == qRgb(255, 0, 0);
        }
        return count;
    };
    struct PaintCounter : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } counter;
    EXPECT_EQ(redPixels(), 0) << "none is decoded yet";
    view.installEventFilter(&counter);
    ASSERT_TRUE(PicturesArrive());
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0) << "the view paints again by itself";
    EXPECT_GT(redPixels(), 4 * 30 * 20);
}

TEST_F(View, LaysOutOfManyLongCaptionsOnlyWhatReachesTheViewport)
{
    const QString caption = QString("word ").repeated(2'000);
    for (int i = 0; i < 10'000; ++i)
        Add({10.0 + i % 100 * 80, 10.0 + i / 100 * 40, 70'000, 20}, KindId::Label)->caption = caption;
    QElapsedTimer timer;
    timer.start();
    view.repaint();
    EXPECT_LT(timer.elapsed(), kHangMs);

    // Each label that reaches into the viewport draws no more than fills it; the widget is as wide as the
    // page.
    const QRegion shown = view.visibleRegion();
    ASSERT_LT(shown.boundingRect().width(), 1000);
    const QList<DrawnText> drawn = RecordText([&](QPainter& painter) { view.render(&painter, {}, shown); });
    EXPECT_GT(drawn.size(), 100);
    for (const DrawnText& piece : drawn)
        ASSERT_LT(QFontMetricsF(piece.font).horizontalAdvance(piece.text), 2 * shown.boundingRect().width());
}

TEST_F(View, ContextMenuReachesCoveredAndLockedElements)
{
    QAction cut("Cut"), paste("Paste"), selectAll("All"), group("Group"), lock("Lock"), back("Back"),
        full("Full");
    view.SetContextActions({.cut = &cut,
                            .paste = &paste,
                            .selectAll = &selectAll,
                            .group = &group,
                            .lock = &lock,
                            .back = &back,
                            .fullscreen = &full});
    const QRectF rect(100, 100, 100, 100);
    const ObjectPtr label = Add(rect, KindId::Label);
    const ObjectPtr top = Add(rect);
    const ObjectPtr locked = Add(rect, KindId::Title);
    locked->locked = true;
    Select({top});

    const auto textsAt = [&](const QPoint& at) {
        QString texts = "none";
        WithMenu(&view, at, {}, [&](QMenu& menu) { texts = Texts(menu); });
        return texts;
    };
    EXPECT_EQ(textsAt({150, 150}), "Cut|Paste||All||Group||Lock||Back||Select(Label / Text)||Unlock(Title)");
    EXPECT_EQ(textsAt({50, 50}), "Paste||All||Select()||Unlock()");

    WithMenu(&view, {150, 150}, Qt::ShiftModifier, [&](QMenu& menu) {
        const QList<QMenu*> lists = menu.findChildren<QMenu*>();
        EXPECT_EQ(lists[0]->title(), "Add to selection");
        lists[0]->actions()[0]->hover();
        EXPECT_EQ(doc.hoverObject, label);
        lists[0]->actions()[0]->trigger();
        lists[1]->actions()[0]->trigger();
    });
    EXPECT_EQ(Selected(), (ObjectList{label, top}));
    EXPECT_FALSE(locked->locked);
    EXPECT_EQ(doc.hoverObject, nullptr);

    Press({50, 50});
    EXPECT_EQ(textsAt({50, 50}), "none");
    view.SetTool(ToolId::Pen);
    EXPECT_EQ(textsAt({50, 50}), "Full");
}

TEST(MacSplitter, HasAThinHandleInTheThemeColour)
{
    MacSplitter splitter(Qt::Horizontal);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.resize(101, 50);
    EXPECT_EQ(splitter.grab().toImage().pixelColor(50, 25), g_UIColorSet.uiColor4);
    EXPECT_EQ(splitter.sizes(), QList({50, 50}));
}

} // namespace kanvix::test
