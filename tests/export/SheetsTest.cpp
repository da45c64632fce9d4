#include "export/Samples.h"
#include "export/print/SheetOutput.h"

#include <QPrinter>

namespace kanvix::test {
namespace {

QString Pdf(int pageCount, const SheetOptions& options, const Paper& paper = {})
{
    MainDoc doc;
    SetNumberedPages(doc, pageCount);
    const QString path = TempPath("sheets.pdf");
    EXPECT_TRUE(WritePdf({doc, options, paper}, path));
    return path;
}

// How many lines a column of pixels crosses on a sheet.
int LinesAcross(const QImage& sheet, qreal fraction)
{
    const int x = int(sheet.width() * fraction);
    const auto dark = [&](int y) { return qGray(sheet.pixel(x, y)) < 100; };
    int lines = 0;
    for (int y = 1; y < sheet.height(); ++y)
        lines += dark(y) && !dark(y - 1);
    return lines;
}

} // namespace

TEST(Sheets, ReadPageRanges)
{
    const std::pair<const char*, QList<int>> cases[] = {
        {"1,2,4-8", {1, 2, 4, 5, 6, 7, 8}},
        {"3,1;3", {3, 1, 3}},
        {"8-4", {}},
        {"2-99", {}},
        {"12-3", {0, 1, 2, 3}},
        {"4 - 6", {4, 6}},
        {"1-2-3", {1, 2, 3}},
        {"15 x 99999999999", {15, 0}},
        {"", {}},
    };
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(SheetOptions{.range = text}.PageNumbers(10), numbers) << text;
}

TEST(Sheets, HoldAsManyPagesAsTheirArrangementSays)
{
    using enum SheetOptions::PrintWhat;
    const QStringList single{"P1", "P2", "P3", "P4", "P5"};
    const std::tuple<int, int, QStringList> cases[] = {
        {Thumbnails, 0, {"P1 P2", "P3 P4", "P5"}},
        {Thumbnails, 1, {"P1 P2 P3 P4", "P5"}},
        {Thumbnails, -1, {"P1 P2 P3 P4 P5"}},
        {Handouts, 0, single},
        {Handouts, 1, {"P1 P2", "P3 P4", "P5"}},
        {Handouts, 2, {"P1 P2 P3", "P4 P5"}},
        {FullPage, 2, single},
        {-1, 0, single},
    };
    for (const auto& [what, size, sheets] : cases)
        EXPECT_EQ(WordsOfPdf(Pdf(5, {.printWhat = what, .thumbnailSize = size})), sheets) << what << size;
}

TEST(Sheets, PutEveryTextInItsPlace)
{
    const SheetOptions options{.printWhat = SheetOptions::Thumbnails,
                               .thumbnailSize = SheetOptions::Medium,
                               .header = "Head",
                               .footer = "Foot",
                               .date = "Today",
                               .sheetNumbers = true,
                               .pageTitles = true,
                               .range = "3,0,9,1,2"};
    const QString path = Pdf(3, options, {.orientation = QPageLayout::Landscape});
    EXPECT_EQ(WordsOfPdf(path), (QStringList{"1 Foot Head P1 P3 T1 T3 Today", "2 Foot Head P2 T2 Today"}));
    EXPECT_TRUE(OutputOf("pdfinfo", {path}).contains("842 x 595"));

    const QHash<QString, QRectF> words = WordBoxesOfPdf(path);
    const std::pair<const char*, QPoint> quarters[] = {{"Head", {0, 0}}, {"Today", {1, 0}}, {"Foot", {0, 1}},
                                                       {"2", {1, 1}},    {"P3", {0, 0}},    {"P1", {1, 1}}};
    for (const auto& [word, quarter] : quarters)
        EXPECT_TRUE(QRectF(quarter.x() * 421, quarter.y() * 298, 421, 298).contains(words[word])) << word;
    EXPECT_GT(words["T3"].top(), words["P3"].bottom());
}

TEST(Sheets, TitleAPageBelowItAndWithinItsBorder)
{
    // A page higher than its cell, which it fills from top to bottom.
    MainDoc doc;
    SetPages(doc, {"Title"});
    doc.PageAt(1)->objects = {MakeLabel("Top", {0, 0, 40, 14}), MakeLabel("Bottom", {0, 2000, 40, 14})};
    const SheetRenderer sheets(doc, {.pageBorders = true, .pageTitles = true}, {});
    const QString path = TempPath("titled.pdf");
    ASSERT_TRUE(WritePdf(sheets, path));
    const QHash<QString, QRectF> words = WordBoxesOfPdf(path);
    EXPECT_LE(words["Bottom"].bottom(), words["Title"].top());

    // Above the edge of the paper the lower border is the last row with ink, and the title ends above it.
    const QImage preview = PreviewSheet(sheets, 1, {300, 450}, 1).toImage().copy(130, 200, 40, 210);
    const int border = InkOf(preview).bottom();
    EXPECT_LT(InkOf(preview.copy(0, 0, 40, border)).bottom(), border - 1);

    // A long title ends in its own cell.
    doc.PageAt(1)->title = QString("Title ").repeated(50);
    const SheetRenderer halves(
        doc,
        {.printWhat = SheetOptions::Thumbnails, .thumbnailSize = SheetOptions::Medium, .pageTitles = true},
        {});
    ASSERT_TRUE(WritePdf(halves, path));
    const QRectF last = WordBoxesOfPdf(path).value("Title");
    EXPECT_TRUE(last.isValid() && last.right() < 595 / 2) << last.right();
}

TEST(Sheets, ShortenTheTextsAtTheLeftToLeaveRoomForThoseAtTheRight)
{
    const QString path = Pdf(1, {.header = QString("Head ").repeated(60),
                                 .footer = QString("Foot ").repeated(60),
                                 .date = "Today",
                                 .sheetNumbers = true});
    const QHash<QString, QRectF> words = WordBoxesOfPdf(path);
    for (const auto& [left, right] : {std::pair{"Head", "Today"}, {"Foot", "1"}}) {
        ASSERT_TRUE(words.contains(left) && words.contains(right)) << left;
        EXPECT_LT(words[left].right(), words[right].left()) << left;
    }
}

TEST(Sheets, MoveWithTheMarginsEvenOffThePaper)
{
    const auto headerLeft = [](qreal margin) {
        return WordBoxesOfPdf(
                   Pdf(1, {.header = "Head and more"}, {.margins = {margin, 0, -margin, 0}}))["more"]
            .left();
    };
    EXPECT_NEAR(headerLeft(25.4) - headerLeft(0), 72, 0.1);
    EXPECT_NEAR(headerLeft(-12.7) - headerLeft(0), -36, 0.1);
}

TEST(Sheets, FrameAndRuleOnlyTheCellsInUse)
{
    MainDoc doc;
    SetPages(doc, {"a", "b", "c"});
    const SheetRenderer sheets(
        doc,
        {.printWhat = SheetOptions::Handouts, .thumbnailSize = SheetOptions::Medium, .pageBorders = true},
        {});
    for (const auto& [sheet, pages] : {std::pair{1, 2}, {2, 1}}) {
        const QImage preview = PreviewSheet(sheets, sheet, {300, 450}, 1).toImage();
        EXPECT_EQ(LinesAcross(preview, 0.25), 2 * pages);
        EXPECT_EQ(LinesAcross(preview, 0.75), 8 * pages);
    }
}

TEST(Sheets, CopiesAreCollatedAndNumberedAfresh)
{
    MainDoc doc;
    SetNumberedPages(doc, 2);
    QPrinter printer;
    printer.setOutputFileName(TempPath("job.pdf"));
    const SheetRenderer sheets(doc, {.sheetNumbers = true}, Paper::Of(printer.pageLayout()));
    ASSERT_TRUE(PrintSheets(sheets, printer, 2));
    EXPECT_EQ(WordsOfPdf(TempPath("job.pdf")), (QStringList{"1 P1", "2 P2", "1 P1", "2 P2"}));

    printer.setOutputFileName(MakeFile("file", "") + "/job.pdf");
    EXPECT_FALSE(PrintSheets(sheets, printer, 1));
}

} // namespace kanvix::test
