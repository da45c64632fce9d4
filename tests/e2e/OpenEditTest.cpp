#include "base/Globals.h"
#include "e2e/Desktop.h"
#include "elements/Factory.h"
#include "storage/Package.h"
#include "support/Documents.h"

namespace kanvix::test {

class OpenEdit;

namespace {

constexpr QRectF kEdited(100, 100, 200, 60);
// Where the canvas shows, below the bars and beside the dock.
constexpr QRect kCanvas(0, 105, 1030, 795);

/// Where the property panel that the element's kind shows has its controls.
struct Panel
{
    QPoint remove;
    QPoint duplicate;
    QPoint state;
    QPoint bold;
    /// In the groove beside the handle.
    std::optional<QPoint> slider;
    std::optional<QPoint> link;
};

/// An element whose caption is edited, and the editor that it gets.
struct Edited
{
    const char* name;
    KindId kind;
    QString caption;
    bool oneLine;
    /// To the end of the text, and to commit it.
    const char* end;
    const char* commit;
    Panel panel;
};

const Edited kEditors[] = {
    {"OneLine",
     KindId::Button,
     "Sign in",
     true,
     "End",
     "Return",
     {{126, 300}, {148, 300}, {248, 400}, {183, 474}, QPoint(285, 374), QPoint(205, 450)}},
    {"Lines",
     KindId::Paragraph,
     "First line\nsecond line",
     false,
     "ctrl+End",
     "ctrl+Return",
     {{118, 300}, {140, 300}, {235, 350}, {170, 424}, {}, QPoint(193, 400)}},
    {"Long",
     KindId::TextArea,
     QString("long ").repeated(20'000),
     false,
     "ctrl+End",
     "ctrl+Return",
     {{118, 300}, {140, 300}, {245, 350}, {180, 450}, QPoint(240, 425), {}}},
};

using Act = std::function<void(OpenEdit&, const Panel&)>;

/// What the user does while the editor is open, and the pages that follow: right after it, after one Undo, a
/// second one, and two Redos. A page lists its elements by caption, "O" for the caption that the file held,
/// then how far the element has moved, and "*" where it differs otherwise.
struct Way
{
    const char* name;
    Act act;
    std::array<const char*, 4> pages;
    /// Where an editor of several lines keeps the keys as its own: the pages once its commit key has ended
    /// it.
    std::optional<std::array<const char*, 4>> kept = {};
    /// The control of the panel that the way needs.
    std::optional<QPoint> Panel::*control = nullptr;
    /// Back to the first page, whose history holds the edit.
    const char* back = "";
};

/// The pages that follow an edit committed as one step and then taken away, with a step before and one after
/// it in the history.
constexpr std::array<const char*, 4> kRemoved = {" | ", "OX+1 | ", "O+1 | ", " | "};
/// The same with a change of another kind after it.
constexpr std::array<const char*, 4> kChanged = {"OX+1* | ", "OX+1 | ", "O+1 | ", "OX+1* | "};
/// Followed by nothing that the pages show.
constexpr std::array<const char*, 4> kCommitted = {"OX+1 | ", "O+1 | ", "O | ", "OX+1 | "};

} // namespace

/// The program on a package of two pages, the first holding the element of the case alone. Before the way its
/// element has been moved by two steps, and the second undone; then its caption is being typed.
class OpenEdit : public Desktop, public testing::WithParamInterface<std::pair<const Way*, const Edited*>>
{
public:
    using Desktop::ActiveWindowSize;
    using Desktop::Click;
    using Desktop::Keys;
    using Desktop::m_screen;
    using Desktop::ProgramWindows;
    using Desktop::WaitUntil;

    const Edited& Editor() const { return *GetParam().second; }

    void ClickAndWait(const QPoint& point, int windows)
    {
        Click(point);
        WaitUntil("the windows", [&] { return ProgramWindows() == windows; });
    }

    void ClickMenu(const QPoint& title, const QPoint& entry)
    {
        ClickAndWait(title, 2);
        ClickAndWait(entry, 1);
    }

    /// Opens the pop-up of a combo box and takes its last entry.
    void ChooseLast(const QPoint& combo, int windows)
    {
        ClickAndWait(combo, windows + 1);
        Keys("End Return");
        WaitUntil("the pop-up to close", [&] { return ProgramWindows() == windows; });
    }

protected:
    void SetUp() override
    {
        Desktop::SetUp();
        MainDoc doc;
        doc.NewPage();
        const ObjectPtr object = CreateObject(Editor().kind);
        object->SetRect(kEdited);
        object->caption = Editor().caption;
        doc.PageAt(1)->objects.push_back(object);
        m_path = TempPath("edited.kanvix");
        ASSERT_TRUE(WritePackage(doc, m_path));
        m_original = Normalized(*object, doc);
    }

    /// Whether an editor's frame shows on the canvas.
    bool EditorShows() const
    {
        const QImage screen = Screenshot().copy(kCanvas);
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixelColor(x, y) == g_SelectionColor)
                    return true;
            }
        }
        return false;
    }

    /// Saves, and describes the pages that the file holds.
    QString Saved()
    {
        MainDoc doc;
        SaveAndRead(m_path, doc);
        QStringList pages;
        for (const auto& page : doc.Pages()) {
            QStringList objects;
            for (const ObjectPtr& object : page->objects)
                objects += Described(*object, doc);
            pages += objects.join(' ');
        }
        return pages.join(" | ");
    }

    QString m_path;

private:
    /// Links name pages by their number in the document.
    QString Normalized(const Object& object, const MainDoc& doc) const
    {
        const ObjectPtr copy = object.Clone();
        copy->caption = Editor().caption;
        copy->SetRect(kEdited);
        return XmlOf({copy}, doc);
    }

    QString Described(const Object& object, const MainDoc& doc) const
    {
        const QString& original = Editor().caption;
        QString text =
            object.caption.startsWith(original) ? 'O' + object.caption.mid(original.size()) : object.caption;
        if (const int moved = qRound(object.Rect().x() - kEdited.x()))
            text += QString("+%1").arg(moved);
        return Normalized(object, doc) == m_original ? text : text + '*';
    }

    QString m_original;
};

namespace {

// On the screen of the desktop, the window maximized.
constexpr QPoint kUndo(33, 75);
constexpr QPoint kRedo(80, 75);
constexpr QPoint kCut(126, 75);
constexpr QPoint kDelete(269, 75);
constexpr QPoint kDuplicate(334, 75);
constexpr QPoint kFullScreen(877, 75);
constexpr QPoint kZoomIn(984, 64);
constexpr QPoint kSecondTab(346, 32);
constexpr QPoint kFileMenu(25, 31);
constexpr QPoint kEditMenu(68, 31);
constexpr QPoint kViewMenu(115, 31);
constexpr QPoint kNewBlankPage(85, 52);
constexpr QPoint kEditDelete(98, 186);
constexpr QPoint kViewNextPage(152, 254);
constexpr QPoint kViewZoomIn(146, 300);
// In the link dialog, which stands in the middle of the window.
constexpr QPoint kLinkCombo(577, 285);
constexpr QPoint kLinkOk(936, 561);

Act Press(const QString& keys)
{
    return [keys](OpenEdit& test, const Panel&) { test.Keys(keys); };
}

Act ClickOn(const QPoint& point)
{
    return [point](OpenEdit& test, const Panel&) { test.ClickAndWait(point, 1); };
}

Act MenuEntry(const QPoint& title, const QPoint& entry)
{
    return [title, entry](OpenEdit& test, const Panel&) { test.ClickMenu(title, entry); };
}

Act OnPanel(QPoint Panel::*control)
{
    return [control](OpenEdit& test, const Panel& panel) { test.ClickAndWait(panel.*control, 1); };
}

const Way kWays[] = {
    {"TabThenDelete", Press("Tab Delete"), kRemoved, {{"OX +1 | ", "O+1 | ", "O | ", "OX +1 | "}}},
    {"ShiftTabThenDelete", Press("shift+Tab Delete"), kRemoved, kCommitted},
    {"DeleteOnThePanel", OnPanel(&Panel::remove), kRemoved},
    {"DeleteOnTheToolBar", ClickOn(kDelete), kRemoved},
    {"EditDelete", MenuEntry(kEditMenu, kEditDelete), kRemoved},
    {"CutOnTheToolBar", ClickOn(kCut), kRemoved},
    {"DuplicateOnThePanel",
     OnPanel(&Panel::duplicate),
     {"OX+1 OX+11 | ", "OX+1 | ", "O+1 | ", "OX+1 OX+11 | "}},
    {"DuplicateOnTheToolBar", ClickOn(kDuplicate), {"OX+1 OX+11 | ", "OX+1 | ", "O+1 | ", "OX+1 OX+11 | "}},
    {"AnotherPagesTab", ClickOn(kSecondTab), kCommitted, {}, nullptr, "Prior"},
    {"ViewNextPage", MenuEntry(kViewMenu, kViewNextPage), kCommitted, {}, nullptr, "Prior"},
    {"FileNewBlankPage",
     MenuEntry(kFileMenu, kNewBlankPage),
     {"OX+1 |  | ", "O+1 |  | ", "O |  | ", "OX+1 |  | "},
     {},
     nullptr,
     "Prior"},
    {"FullScreenAndBack",
     [](OpenEdit& test, const Panel&) {
         test.Click(kFullScreen);
         test.WaitUntil("the full screen", [&] { return test.ActiveWindowSize() == test.m_screen; });
         test.Keys("Escape");
         test.WaitUntil("the window", [&] { return test.ActiveWindowSize() != test.m_screen; });
     },
     kCommitted},
    {"ZoomInOnTheToolBar", ClickOn(kZoomIn), kCommitted},
    {"ViewZoomIn", MenuEntry(kViewMenu, kViewZoomIn), kCommitted},
    {"UndoOnTheToolBar", ClickOn(kUndo), {"O+1 | ", "O | ", "O | ", "OX+1 | "}},
    {"RedoOnTheToolBar", ClickOn(kRedo), kCommitted},
    {"SliderOnThePanel",
     [](OpenEdit& test, const Panel& panel) { test.ClickAndWait(*panel.slider, 1); },
     kChanged,
     {},
     &Panel::slider},
    {"StateOnThePanel", [](OpenEdit& test, const Panel& panel) { test.ChooseLast(panel.state, 1); },
     kChanged},
    {"BoldOnThePanel", OnPanel(&Panel::bold), kChanged},
    {"LinkDialogsOk",
     [](OpenEdit& test, const Panel& panel) {
         test.ClickAndWait(*panel.link, 2);
         test.ChooseLast(kLinkCombo, 2);
         test.ClickAndWait(kLinkOk, 1);
     },
     kChanged,
     {},
     &Panel::link},
    {"AltAndAMenusLetter",
     [](OpenEdit& test, const Panel&) {
         test.Keys("alt+f");
         test.WaitUntil("the menu", [&] { return test.ProgramWindows() == 2; });
         test.Keys("Escape Escape");
         test.WaitUntil("the menu to close", [&] { return test.ProgramWindows() == 1; });
     },
     kCommitted},
};

std::vector<std::pair<const Way*, const Edited*>> Cases()
{
    std::vector<std::pair<const Way*, const Edited*>> cases;
    for (const Way& way : kWays) {
        for (const Edited& editor : kEditors) {
            if (!way.control || editor.panel.*way.control)
                cases.emplace_back(&way, &editor);
        }
    }
    return cases;
}

} // namespace

// Whatever the user does while a caption is being typed finds the edit ended as a click outside ends it: the
// caption committed as one step before anything else acts, and no editor left behind. An editor of several
// lines keeps Tab as text and ignores Shift+Tab; one of a single line ends with either.
TEST_P(OpenEdit, EndsBeforeAnythingElseActs)
{
    const auto& [way, editor] = GetParam();
    QProcess& program = StartEditor({m_path}, "edited - ");
    Keys(QString("ctrl+a Right Right ctrl+z Return ") + editor->end);
    Type("X");
    WaitUntil("the editor", [this] { return EditorShows(); });

    way->act(*this, editor->panel);
    const bool kept = !editor->oneLine && way->kept;
    if (kept)
        Keys(editor->commit);
    const std::array<const char*, 4>& pages = kept ? *way->kept : way->pages;
    WaitUntil("the editor to close", [this] { return !EditorShows(); });

    EXPECT_EQ(Saved(), QString(pages[0])) << "after it";
    if (*way->back)
        Keys(way->back);
    Keys("ctrl+z");
    EXPECT_EQ(Saved(), QString(pages[1])) << "after one Undo";
    Keys("ctrl+z");
    EXPECT_EQ(Saved(), QString(pages[2])) << "after two";
    Keys("ctrl+y ctrl+y");
    EXPECT_EQ(Saved(), QString(pages[3])) << "after two Redos";
    Keys("ctrl+q");
    WaitForExit(program);
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenEdit, testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.first->name) + '_' + info.param.second->name;
});

} // namespace kanvix::test
