#include "dialogs/LinkDlg.h"

#include "dialogs/Controls.h"
#include "dialogs/Editor.h"
#include "model/Box.h"

namespace kanvix::test {
namespace {

struct ThreeItems final : Object, LinkTo
{
    ThreeItems() : Object(KindId::LinkBar) {}
    ObjectPtr Clone() const override { return std::make_shared<ThreeItems>(*this); }
    QStringList Items() const override { return {"<b>a</b>", QString(80, 'x'), "c"}; }
    QList<QRectF> ItemAreas() const override { return {}; }
};

struct LinkDialog : testing::Test
{
    LinkDialog()
    {
        doc.NewPage();
        doc.CurrentPage().title = "100%1";
        doc.CurrentPage().size = {100, 280};
        doc.CurrentPage().objects = {MakeBox({0, 0, 100, 280})};
        doc.NewPage();
        doc.CloseCurrentPage();
    }

    MainDoc doc;
    ThreeItems element;
};

} // namespace

TEST_F(LinkDialog, OkGivesOneOpenPagePerItemOrNothing)
{
    const int first = doc.PageAt(1)->pageId;
    const int second = doc.PageAt(2)->pageId;
    const int closed = doc.ClosedPages()[0]->pageId;
    const std::pair<QList<int>, QList<int>> cases[] = {
        {{second}, {second, 0, 0}},
        {{closed, first, second, first}, {0, first, second}},
        {{0, closed}, {}},
    };
    for (const auto& [stored, expected] : cases) {
        element.links = stored;
        LinkDlg dialog(doc, &element, nullptr);
        ButtonOf(dialog, "OK").click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Links(), expected);
    }
    EXPECT_FALSE(LinkDlg(doc, nullptr, nullptr).findChild<Editor*>());
}

TEST_F(LinkDialog, ClearAllIgnoresTheRows)
{
    element.links = {doc.PageAt(1)->pageId};
    LinkDlg dialog(doc, &element, nullptr);
    ButtonOf(dialog, "Clear All").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Links().isEmpty());
}

TEST_F(LinkDialog, ChoosingAPagePreviewsAndLinksIt)
{
    LinkDlg dialog(doc, &element, nullptr);
    const QImage none = PreviewOf(dialog);
    Editor* editor = dialog.findChildren<Editor*>().at(1);
    QTest::keyClick(editor, Qt::Key_End);
    EXPECT_EQ(editor->currentText(), "Page:2; Title:100%1");
    EXPECT_EQ(PreviewOf(dialog).pixelColor(126, 20), QColor(Qt::black));
    EXPECT_EQ(PreviewOf(dialog).pixelColor(123, 20), QColor(Qt::white));
    dialog.accept();
    EXPECT_EQ(dialog.Links(), (QList{0, doc.PageAt(2)->pageId, 0}));

    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(PreviewOf(dialog), none);
}

TEST_F(LinkDialog, ItemsAreShownAsPlainElidedText)
{
    const LinkDlg dialog(doc, &element, nullptr);
    EXPECT_EQ(Shown<QLabel>(dialog, [](auto& label) { return label.text() == "<b>a</b>"; }).textFormat(),
              Qt::PlainText);
    EXPECT_EQ(LabelsOf(dialog).filter("x…").size(), 1);
}

} // namespace kanvix::test
