#pragma once

#include "storage/Package.h"

namespace kanvix {

/// Writes a viewer that a browser opens from disk: the HTML page and, in a folder beside it, the script and
/// a picture of each page. Returns the errors.
QStringList WriteHtml(const MainDoc& doc, const QString& path, const ProgressHandler& progress = {});
/// Paints the pictures of the pages that WriteHtml() writes, and writes nothing (AwaitPictures).
void PrepareHtml(const MainDoc& doc);

} // namespace kanvix
