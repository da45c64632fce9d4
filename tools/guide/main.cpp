// Sets a Markdown file as a PDF. Its title, what precedes the first chapter and a page file make the cover.

#include "../RunTool.h"
#include "base/Files.h"
#include "base/Identity.h"
#include "model/PagePainter.h"
#include "storage/PageXmlReader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace kanvix;

namespace {

// Lengths are in pixels of this resolution.
constexpr int kDpi = 96;
constexpr QMarginsF kMargins(80, 72, 80, 88);
constexpr qreal kCoverTextHeight = 320;
constexpr int kBodySize = 13;
constexpr int kChapterLevel = 2;
constexpr int kHeadingSizes[] = {40, 23, 15};

constexpr QColor kInk(0x22, 0x26, 0x2e);
constexpr QColor kAccent(0x1d, 0x5f, 0xbf);
constexpr QColor kCodeInk(0x9c, 0x3a, 0x10);
constexpr QColor kCodeShade(0xfb, 0xf1, 0xe8);
constexpr QColor kShade(0xee, 0xf2, 0xf8);
constexpr QColor kRule(0xcf, 0xd6, 0xe2);

QFont BodyFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(kBodySize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void StyleText(const QTextBlock& block)
{
    const int level = std::min<int>(block.blockFormat().headingLevel(), std::size(kHeadingSizes));
    for (const auto& [start, length, marked] : block.textFormats()) {
        QTextCharFormat format;
        format.setFontWeight(marked.fontWeight());
        format.setFontItalic(marked.fontItalic());
        if (level > 0) {
            format.setProperty(QTextFormat::FontPixelSize, kHeadingSizes[level - 1]);
            format.setForeground(level <= kChapterLevel ? kAccent : kInk);
        } else if (marked.hasProperty(QTextFormat::FontFamilies)) { // Only code names a font.
            format.setFontFamilies({"DejaVu Sans Mono"});
            format.setProperty(QTextFormat::FontPixelSize, kBodySize - 1);
            format.setForeground(kCodeInk);
            format.setBackground(kCodeShade);
        }
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + start);
        cursor.setPosition(cursor.position() + length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void StyleBlock(const QTextBlock& block)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    const bool inTable = cursor.currentTable() != nullptr;
    format.setTopMargin(format.headingLevel() == kChapterLevel ? 32 : format.headingLevel() > 0 ? 20 : 0);
    format.setBottomMargin(inTable ? 0 : block.textList() && block.next().textList() ? 4 : 9);
    format.setLineHeight(inTable ? 110 : 128, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(format);
    StyleText(block);
}

QTextLength Percent(qreal share)
{
    return QTextLength(QTextLength::PercentageLength, share);
}

void StyleTable(QTextTable& table)
{
    constexpr qreal kFirstColumnPercent = 33;
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    format.setBottomMargin(12);
    format.setHeaderRowCount(1);
    format.setWidth(Percent(100));
    if (table.columns() == 2) {
        format.setColumnWidthConstraints({Percent(kFirstColumnPercent), Percent(100 - kFirstColumnPercent)});
    }
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        QTextTableCellFormat cell;
        cell.setLeftPadding(8);
        cell.setBottomBorder(1);
        cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cell.setBottomBorderBrush(kRule);
        if (row == 0)
            cell.setBackground(kShade);
        for (int column = 0; column < table.columns(); ++column)
            table.cellAt(row, column).setFormat(cell);
    }
}

void Style(QTextDocument& text)
{
    text.setDefaultFont(BodyFont());
    text.setDocumentMargin(0);
    text.setIndentWidth(26);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        StyleBlock(block);
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(*table);
    }
}

QTextBlock LastBlockUnder(const QTextBlock& heading)
{
    QTextBlock last = heading;
    for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0 && level <= heading.blockFormat().headingLevel())
            break;
        last = block;
    }
    return last;
}

// A chapter or a section starts a new sheet unless all of it fits on the present one. The cover takes none.
void BreakSheets(QTextDocument& text)
{
    const auto sheetOf = [&](const QTextBlock& block) {
        return int(text.documentLayout()->blockBoundingRect(block).bottom() / text.pageSize().height());
    };
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() < kChapterLevel)
            continue;
        if (const int sheet = sheetOf(block.previous());
            sheet == 0 || sheet != sheetOf(LastBlockUnder(block))) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            // Qt's partial layout after such an edit loses the text between tables.
            text.markContentsDirty(0, text.characterCount());
        }
    }
}

void PaintText(QPainter& painter, const QTextDocument& text, int sheet)
{
    const QSizeF size = text.pageSize();
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, sheet * size.height()), size);
    context.palette.setColor(QPalette::Text, kInk);
    painter.save();
    painter.translate(kMargins.left(), kMargins.top() - context.clip.top());
    painter.setClipRect(context.clip);
    text.documentLayout()->draw(&painter, context);
    painter.restore();
}

void PaintFooter(QPainter& painter, const QRectF& body, const QString& title, int number)
{
    const QRectF footer(body.left(), body.bottom() + 24, body.width(), 24);
    QFont font = BodyFont();
    font.setPixelSize(kBodySize - 2);
    painter.setFont(font);
    painter.setPen(kRule);
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setPen(Qt::darkGray);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
}

QByteArray Typeset(const QString& markdown, const MainPage& coverPicture)
{
    QTextDocument text;
    text.setMarkdown(markdown);
    Style(text);
    const QString title = text.begin().text();

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(title);
    writer.setCreator(AppTitle());
    writer.setResolution(kDpi);
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    const QRectF body = QRectF(0, 0, writer.width(), writer.height()) - kMargins;
    text.setPageSize(body.size());
    BreakSheets(text);

    QPainter painter(&writer);
    PaintText(painter, text, 0);
    RenderFitted(painter, body.adjusted(0, kCoverTextHeight, 0, 0), coverPicture);
    for (int sheet = 1; sheet < text.pageCount(); ++sheet) {
        writer.newPage();
        PaintText(painter, text, sheet);
        PaintFooter(painter, body, title, sheet + 1);
    }
    painter.end();
    return pdf.data();
}

Status MakeGuide(const QString& source, const QString& pageFile, const QString& target)
{
    const Result<QByteArray> markdown = ReadFile(source);
    if (!markdown)
        return markdown;
    LoadContext context{QFileInfo(pageFile).path() + '/'};
    PageXmlReader reader(pageFile, context);
    const std::unique_ptr<MainPage> page = reader.ReadPage();
    if (const Status outcome = reader.Outcome(); !outcome)
        return outcome;
    g_ShowLinks = false;
    return WriteFile(target, Typeset(QString::fromUtf8(*markdown), *page));
}

} // namespace

int main(int argc, char** argv)
{
    return RunTool(
        argc, argv, 3, "make_guide <guide.md> <page.xml> <guide.pdf>",
        [](const QStringList& arguments) { return MakeGuide(arguments[0], arguments[1], arguments[2]); });
}
