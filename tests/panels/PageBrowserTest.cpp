#include "elements/graphics/Shape.h"
#include "panels/DockFixture.h"
#include "widgets/DragFormats.h"

namespace kanvix::test {
namespace {

class PageBrowser : public DockFixture
{
protected:
    /// A page for each letter, filled with a red that tells it from the others.
    void Open(const QString& letters)
    {
        PageList pages;
        for (const QChar letter : letters) {
            const auto shape = Make<Shape>(KindId::Shape);
            shape->SetRect({-100, -100, 1000, 800});
            shape->color1 = shape->color2 = QColor(letter.unicode(), 0, 0);
            pages.push_back(std::make_unique<MainPage>(QSize(800, 600), letter));
            pages.back()->objects = {shape};
        }
        doc.ReplacePages(std::move(pages), {});
        Enter(SideMode::PageBrowser);
    }

    /// The letters that the thumbnails show; a dot for a blank card.
    QString Shown() const
    {
        QString letters;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            const QColor color = PictureAt(view, row).pixelColor(100, 100);
            letters += color == Qt::white ? QChar('.') : QChar(color.red());
        }
        return letters;
    }

    void Drop(int number, const QPoint& position)
    {
        QMimeData data;
        SetDragNumber(data, "kanvix/page", number);
        QDragEnterEvent enter(position, Qt::MoveAction, &data, Qt::LeftButton, {});
        QDropEvent drop(position, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &enter);
        QApplication::sendEvent(view.viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    PiecesView& view = content.PageBrowser();
};

} // namespace

TEST_F(PageBrowser, RendersOnePagePerTickWhileThePagesChange)
{
    Open("abcde");
    QStringList seen;
    QObject::connect(view.model(), &QAbstractItemModel::dataChanged, &view, [&] {
        seen += Shown();
        if (seen.size() == 1) {
            QMetaObject::invokeMethod(
                &view,
                [&] {
                    doc.MovePage(4, 0);
                    doc.SetCurrentPage(2);
                    doc.CloseCurrentPage();
                    doc.ClearClosedPages();
                },
                Qt::QueuedConnection);
        }
    });
    ASSERT_TRUE(AwaitPictures(view));
    seen.removeDuplicates();
    EXPECT_EQ(seen.first(), "a....");
    EXPECT_EQ(seen.last(3), QStringList({"ea..", "eac.", "eacd"}));
    EXPECT_EQ(Titles(view).join(""), "eacd");
}

TEST_F(PageBrowser, StaysEmptyOnceLeft)
{
    Open("abc");
    Enter(SideMode::Objects);
    doc.NewPage();
    ASSERT_TRUE(AwaitPictures(view));
    EXPECT_EQ(Shown(), "");
}

TEST_F(PageBrowser, ShowsAnEditOfTheHiddenPage)
{
    Open("ab");
    ASSERT_TRUE(AwaitPictures(view));
    doc.CurrentObjects().clear();
    doc.PushCommand(std::make_unique<QUndoCommand>());
    ASSERT_TRUE(AwaitPictures(view));
    EXPECT_EQ(Shown().count('.'), 1);
}

TEST_F(PageBrowser, ClickAndKeysChooseAPageAndADoubleClickOpensIt)
{
    Open("abc");
    ClickRow(view, 1);
    EXPECT_EQ(doc.CurrentNumber(), 2);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(doc.CurrentNumber(), 3);
    doc.SetCurrentPage(0);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0));

    DoubleClickRow(view, 1);
    EXPECT_EQ(g_SideMode, SideMode::Collapsed);
    EXPECT_EQ(doc.CurrentNumber(), 2);
}

TEST_F(PageBrowser, ADropOnAnotherCardMovesThePage)
{
    Open("WXYZ");
    ASSERT_TRUE(AwaitPictures(view));
    Drop(1, CenterOf(view, 1));
    Drop(1, {500, 600});
    Drop(4, CenterOf(view, 1));
    Drop(-1, CenterOf(view, 1));
    EXPECT_FALSE(doc.IsModified());

    Drop(0, CenterOf(view, 2));
    EXPECT_EQ(Shown(), "XYWZ");
    EXPECT_EQ(doc.CurrentNumber(), 3);
    EXPECT_EQ(doc.CurrentPage().title, "W");
}

TEST_F(PageBrowser, ADraggedCardShowsWhereItWillLand)
{
    Open("WXYZ");
    ASSERT_TRUE(AwaitPictures(view));
    const auto shown = [this] {
        QApplication::processEvents();
        const QRect area(view.viewport()->mapTo(&window, QPoint()), view.viewport()->size());
        return window.screen()->grabWindow(window.winId()).toImage().copy(area);
    };
    const QImage still = shown();
    // What the drag adds to the cards, as columns of the viewport: a bar between two of them.
    const auto marker = [&](const QImage& dragging) {
        QRect changed;
        for (int y = 0; y < still.height(); ++y) {
            for (int x = 0; x < still.width(); ++x) {
                if (dragging.pixel(x, y) != still.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        return changed;
    };
    const auto between = [this](int left, int right) {
        return (CenterOf(view, left) + CenterOf(view, right)).x() / 2;
    };
    const int lastEdge = 2 * CenterOf(view, 3).x() - between(2, 3);
    const struct
    {
        int from;
        int over;
        int gap; // 0 for none
    } cases[] = {
        {0, 2, between(2, 3)}, {3, 1, between(0, 1)}, {1, 3, lastEdge}, {2, 2, 0}, {5, 1, 0},
    };
    for (const auto& [from, over, gap] : cases) {
        QMimeData data;
        SetDragNumber(data, "kanvix/page", from);
        const QPoint position = CenterOf(view, over);
        QDragEnterEvent enter(position, Qt::MoveAction, &data, Qt::LeftButton, {});
        QDragMoveEvent move(position, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &enter);
        QApplication::sendEvent(view.viewport(), &move);
        const QRect bar = marker(shown());
        if (gap == 0) {
            EXPECT_TRUE(bar.isNull()) << from << " over " << over;
        } else {
            EXPECT_NEAR(bar.center().x(), gap, 1) << from << " over " << over;
            EXPECT_LE(bar.width(), 8);
            EXPECT_GE(bar.height(), 200);
            EXPECT_EQ(shown().pixelColor(bar.center()), view.palette().color(QPalette::Highlight));
        }
        QDragLeaveEvent leave;
        QApplication::sendEvent(view.viewport(), &leave);
        EXPECT_EQ(shown(), still) << from << " over " << over;
    }
}

TEST_F(PageBrowser, ARightClickRenamesThePage)
{
    Open("abc");
    doc.SetCurrentPage(0);
    Type("");
    ClickRow(view, 1, Qt::RightButton);
    EXPECT_FALSE(doc.IsModified());

    Type("Login");
    ClickRow(view, 1, Qt::RightButton);
    EXPECT_EQ(offered, "b");
    EXPECT_EQ(Titles(view), QStringList({"a", "Login", "c"}));
    EXPECT_TRUE(doc.PageAt(2)->modified);
    EXPECT_EQ(doc.CurrentNumber(), 1);
}

} // namespace kanvix::test
