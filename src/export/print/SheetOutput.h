#pragma once

#include "base/Status.h"
#include "export/print/SheetRenderer.h"

#include <QPixmap>

class QPrinter;

namespace kanvix {

/// A sheet on white paper with a grey edge, as large as fits into the target.
QPixmap PreviewSheet(const SheetRenderer& sheets, int sheet, const QSize& target, qreal devicePixelRatio);

/// Paints the sheets onto a device like those of WritePdf() and PrintSheets() and keeps nothing: their first
/// pass, which has the pictures decoded (AwaitPictures).
void PrepareSheets(const SheetRenderer& sheets);

Status WritePdf(const SheetRenderer& sheets, const QString& path);

/// One job of collated copies. The printer is set up for the paper of the sheets.
Status PrintSheets(const SheetRenderer& sheets, QPrinter& printer, int copies);

} // namespace kanvix
