#pragma once

#include "export/print/Paper.h"
#include "export/print/SheetOptions.h"

class QPainter;

namespace kanvix {

class MainDoc;

/// Arranges a document's pages on sheets of paper and paints those, for the preview and the output alike.
class SheetRenderer
{
public:
    SheetRenderer(const MainDoc& doc, const SheetOptions& options, const Paper& paper);

    const Paper& SheetPaper() const { return m_paper; }
    /// 0 for a range without pages.
    int SheetCount() const;
    /// The size at which Draw() shows the paper in a target.
    QSize PaperSizeIn(const QSize& target) const;

    /// Paints a sheet, counted from 1, as large as fits into the target. The device must have CaptionDpi().
    void Draw(QPainter& painter, const QSize& target, int sheet) const;

private:
    struct Grid
    {
        int columns;
        int rows;
        /// Every second cell holds note lines for the page before it.
        bool notes = false;

        int PagesPerSheet() const { return columns * rows / (notes ? 2 : 1); }
    };

    static Grid GridOf(const SheetOptions& options);

    void DrawSheet(QPainter& painter, const QRectF& content, int sheet) const;
    void DrawPageCell(QPainter& painter, const QRectF& cell, int number) const;
    void DrawNoteLines(QPainter& painter, const QRectF& area) const;
    void DrawHeaderFooter(QPainter& painter, const QRectF& frame, int sheet) const;

    const MainDoc& m_doc;
    const SheetOptions m_options;
    const Paper m_paper;
    const Grid m_grid;
    const QList<int> m_pageNumbers;
};

} // namespace kanvix
