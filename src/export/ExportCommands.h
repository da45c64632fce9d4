#pragma once

// The export and print commands of the menu. Each asks what it needs to know, does the work and reports.

class QWidget;

namespace kanvix {

class MainDoc;

/// These two offer to export the selection instead of the current page.
void ExportCurrentPageToImage(QWidget* parent, const MainDoc& doc);
void ExportImageToClipboard(QWidget* parent, const MainDoc& doc);

/// One image file for each page.
void ExportImage(QWidget* parent, const MainDoc& doc);
void ExportHtml(QWidget* parent, const MainDoc& doc);
void ExportPDF(QWidget* parent, const MainDoc& doc);
void Print(QWidget* parent, const MainDoc& doc);

} // namespace kanvix
