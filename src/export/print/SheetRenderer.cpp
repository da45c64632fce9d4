#include "export/print/SheetRenderer.h"

#include "export/ImageExport.h"
#include "model/Caption.h"
#include "model/PagePainter.h"

#include <QPainter>

namespace kanvix {
namespace {

constexpr QColor kInk(1, 1, 1);
// The band around the cells that holds the header and the footer.
constexpr qreal kEdgeBand = 50;
constexpr int kEdgeFontSize = 20;
constexpr int kTitleFontSize = 6;
constexpr int kNoteLines = 8;
constexpr int kNoteIndent = 20;

QFont SheetFont(int size)
{
    QFont font(g_ObjectFont);
    font.setHintingPreference(DefaultCaptionFont().hintingPreference());
    ScaleFont(font, size);
    return font;
}

// Keeps an outline, and a text at the edge, inside the rectangle.
QRectF Inner(const QRectF& rect)
{
    return rect.adjusted(1, 1, -2, -2);
}

// Centres a rectangle of that size in the box, and makes it as wide or as high as the box.
void MapOnto(QPainter& painter, const QSizeF& size, const QRectF& box, bool byWidth)
{
    const qreal scale = byWidth ? box.width() / size.width() : box.height() / size.height();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-size.width() / 2, -size.height() / 2);
}

bool IsWide(const QSizeF& size)
{
    return size.width() > size.height();
}

} // namespace

SheetRenderer::SheetRenderer(const MainDoc& doc, const SheetOptions& options, const Paper& paper)
    : m_doc(doc), m_options(options), m_paper(paper), m_grid(GridOf(options)),
      m_pageNumbers(options.PageNumbers(doc.PageCount()))
{
}

SheetRenderer::Grid SheetRenderer::GridOf(const SheetOptions& options)
{
    if (options.printWhat != SheetOptions::Thumbnails && options.printWhat != SheetOptions::Handouts)
        return {1, 1};
    const bool notes = options.printWhat == SheetOptions::Handouts;
    switch (options.thumbnailSize) {
    case SheetOptions::Large:
        return {1, 2, notes};
    case SheetOptions::Medium:
        return {2, 2, notes};
    default:
        return {2, 3, notes};
    }
}

int SheetRenderer::SheetCount() const
{
    const int perSheet = m_grid.PagesPerSheet();
    return int((m_pageNumbers.size() + perSheet - 1) / perSheet);
}

QSize SheetRenderer::PaperSizeIn(const QSize& target) const
{
    return m_paper.Size().toSize().scaled(target, Qt::KeepAspectRatio);
}

void SheetRenderer::Draw(QPainter& painter, const QSize& target, int sheet) const
{
    const QRectF paper(QPointF(), PaperSizeIn(target));
    const qreal scale = paper.width() / m_paper.Size().width();
    QRectF printable(QPointF(), m_paper.PrintableRect().size() * scale);
    printable.moveCenter(paper.center());
    const QRectF frame = Inner(printable);
    const QRectF content = Grown(frame, -kEdgeBand * scale);

    painter.save();
    painter.setPen(QPen(kInk, 0));
    if (!content.isEmpty())
        DrawSheet(painter, content, sheet);
    if (!frame.isEmpty())
        DrawHeaderFooter(painter, frame, sheet);
    painter.restore();
}

void SheetRenderer::DrawSheet(QPainter& painter, const QRectF& content, int sheet) const
{
    const QSizeF size(content.width() / m_grid.columns, content.height() / m_grid.rows);
    const auto cell = [&](int index) {
        const QPointF offset(index % m_grid.columns * size.width(), index / m_grid.columns * size.height());
        return QRectF(content.topLeft() + offset, size);
    };
    const int perSheet = m_grid.PagesPerSheet();
    const QList<int> numbers = m_pageNumbers.mid((sheet - 1) * perSheet, perSheet);
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers[i] > m_doc.PageCount())
            continue;
        DrawPageCell(painter, cell(m_grid.notes ? 2 * i : i), numbers[i]);
        if (m_grid.notes)
            DrawNoteLines(painter, cell(2 * i + 1));
    }
}

void SheetRenderer::DrawPageCell(QPainter& painter, const QRectF& cell, int number) const
{
    const MainPage* page = m_doc.PageAt(number);
    const bool titled = page && m_options.pageTitles;
    painter.setFont(SheetFont(kTitleFontSize));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The title goes under the page, not over it, and stays inside the border.
    const QRectF box = Inner(cell);
    QRectF pageBox = cell;
    if (titled)
        pageBox.setBottom(box.bottom() - metrics.height());
    if (page)
        RenderFitted(painter, pageBox, page->objects, ImageExport::ContentRect(page->objects));
    if (m_options.pageBorders)
        painter.drawRect(box);
    if (titled) {
        painter.drawText(box, int(Qt::AlignHCenter | Qt::AlignBottom) | Qt::TextSingleLine,
                         ElidedText(metrics, page->title, box.width()));
    }
}

void SheetRenderer::DrawNoteLines(QPainter& painter, const QRectF& area) const
{
    const QSizeF printable = m_paper.PrintableRect().size();
    const QSizeF notes(printable.width() / m_grid.columns, printable.height() / m_grid.rows);
    const int step = int(notes.height() / kNoteLines);
    painter.save();
    MapOnto(painter, notes, area, IsWide(printable));
    for (int line = 1; line <= kNoteLines; ++line)
        painter.drawLine(kNoteIndent, line * step, int(notes.width()) - kNoteIndent, line * step);
    painter.restore();
}

void SheetRenderer::DrawHeaderFooter(QPainter& painter, const QRectF& frame, int sheet) const
{
    // Each edge has a text at its left and one at its right.
    const std::tuple<Qt::Alignment, QString, QString> edges[] = {
        {Qt::AlignTop, m_options.header, m_options.date},
        {Qt::AlignBottom, m_options.footer, m_options.sheetNumbers ? QString::number(sheet) : QString()},
    };
    const QSizeF paper = m_paper.Size();
    const QRectF area(QPointF(), paper);
    painter.save();
    MapOnto(painter, paper, frame, IsWide(paper));
    painter.setFont(SheetFont(kEdgeFontSize));
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const auto& [edge, left, right] : edges) {
        // The text at the right is short, and the one at the left makes room for it.
        const QString rightText = metrics.elidedText(right, Qt::ElideRight, area.width());
        const qreal room = area.width() - (right.isEmpty() ? 0 : metrics.horizontalAdvance(rightText + "  "));
        painter.drawText(area, int(edge | Qt::AlignRight) | Qt::TextSingleLine, rightText);
        painter.drawText(area, int(edge | Qt::AlignLeft) | Qt::TextSingleLine,
                         metrics.elidedText(left, Qt::ElideRight, room));
    }
    painter.restore();
}

} // namespace kanvix
