#include "export/HtmlExport.h"

#include "export/Browser.h"
#include "export/ExportCommands.h"
#include "export/Samples.h"
#include "support/Modal.h"

namespace kanvix::test {

TEST(HtmlExport, ListsPagesAndLiveLinksTopmostFirst)
{
    MainDoc doc;
    SetPages(doc, {"a", "b", "c"});
    const int lost = MainPage().pageId;
    doc.PageAt(1)->objects = {MakeBox({-50, 50, 100, 20}, {doc.PageAt(3)->pageId}),
                              MakeBox({0, 50, 10, 10}, {lost}),
                              GroupOf({GroupOf({MakeBox({0, 60, 12.5, 10}, {doc.PageAt(2)->pageId})})})};
    const QString script = MakeFile("out/My Plan/kanvix.js", "adapted");
    ModalUser user;
    user.ChooseFile(TempPath("out/My Plan.old")).Press(QMessageBox::Ok);
    ExportHtml(nullptr, doc);

    const QString path = TempPath("out/My Plan.old.html");
    EXPECT_EQ(user.messages, QStringList{"Export finish.\n" + path});
    EXPECT_TRUE(ContentOf(path).contains("function initPage() {\n"
                                         "initBar('My%20Plan/prev.png', 'My%20Plan/next.png');\n"
                                         "var page = addPage('My%20Plan/page1.png', true);\n"
                                         "page.AddLink(55,15,12.5,10,1);\n"
                                         "page.AddLink(5,5,100,20,2);\n"
                                         "page = addPage('My%20Plan/page2.png', false);\n"
                                         "page = addPage('My%20Plan/page3.png', false);\n"
                                         "}\n"))
        << ContentOf(path).constData();
    EXPECT_EQ(FilesIn(TempPath("out/My Plan")),
              (QStringList{"kanvix.js", "next.png", "page1.png", "page2.png", "page3.png", "prev.png"}));
    EXPECT_EQ(ContentOf(script), "adapted");
    EXPECT_EQ(g_LastDir, TempPath("out"));
}

TEST(HtmlExport, ReportsWhatCannotBeWritten)
{
    MainDoc doc;
    EXPECT_EQ(WriteHtml(doc, TempPath("out/.html")).size(), 1);
    EXPECT_EQ(FilesIn(TempPath("out")), QStringList());

    MakeFile("blocked", "");
    EXPECT_EQ(WriteHtml(doc, TempPath("blocked.html")).size(), 1);

    MakeFile("taken.html/file", "");
    EXPECT_EQ(WriteHtml(doc, TempPath("taken.html")).size(), 1);
    EXPECT_FALSE(QFile::exists(TempPath("taken/page1.png")));
}

TEST(HtmlExport, WorksInABrowser)
{
    // Each page is a black bar of its own height at (350, 15). That of the first leads to the third.
    MainDoc doc;
    SetPages(doc, {"a", "b", "c", "d"});
    for (int number = 1; number <= 4; ++number)
        doc.PageAt(number)->objects = {MakeBox({70, 90, 100, 20.0 * number})};
    doc.PageAt(1)->objects = {MakeBox({70, 90, 100, 20}, {doc.PageAt(3)->pageId})};
    const QString path = TempPath("it's \"#1\" <100%> ü.html");
    ASSERT_EQ(WriteHtml(doc, path), QStringList());

    Browser browser(path);
    ASSERT_TRUE(
        browser.WaitFor("currPage != null && pageList.every(page => page.width > 0) && imgNext.width > 0"));
    const auto shown = [&] { return InkOf(browser.Screenshot().copy(0, 0, 800, 500)); };
    const auto page = [](int number) { return QRect(350, 15, 100, 20 * number); };
    const QPoint link(400, 25);
    const QPoint prevButton(24, 582);
    const QPoint nextButton(776, 582);
    EXPECT_EQ(shown(), page(1));
    EXPECT_GT(browser.Screenshot().pixelColor(nextButton - QPoint(6, 0)).value(), 200);

    browser.Hover(link);
    EXPECT_EQ(browser.Evaluate("canvas.style.cursor").toString(), "pointer");
    browser.Click(link);
    EXPECT_EQ(shown(), page(3));

    // 37 to 40 are the codes of Left, Up, Right and Down.
    for (const auto& [keys, number] :
         {std::pair{"DD", 4}, {"A", 3}, {"W", 1}, {"\45\47", 2}, {"\50", 4}, {"\46", 1}}) {
        browser.Type(keys);
        EXPECT_EQ(shown(), page(number)) << keys;
    }
    browser.Click(nextButton);
    EXPECT_EQ(shown(), page(2));
    browser.Click(prevButton);
    EXPECT_EQ(shown(), page(1));

    browser.Drag(link, link - QPoint(30, 0));
    EXPECT_EQ(shown(), page(1).translated(-30, 0));

    browser.Type("WOOOO");
    EXPECT_EQ(shown().size(), QSize(60, 12));
    browser.Click(link * 0.6);
    EXPECT_EQ(shown().size(), QSize(60, 36));
    browser.Type("OOOOOOOOI");
    EXPECT_EQ(shown().size(), QSize(20, 12));

    browser.Type("H");
    EXPECT_EQ(shown(), QRect(0, 0, 800, 500));
}

} // namespace kanvix::test
