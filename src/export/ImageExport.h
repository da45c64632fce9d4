#pragma once

// Pictures of elements at 100 %, whatever the view's zoom and the screen's scale.

#include "model/MainDoc.h"
#include "storage/Package.h"

#include <QImage>

namespace kanvix::ImageExport {

/// The part of the page that a picture of the elements shows: all that they may paint into.
QRectF ContentRect(const ObjectList& objects);
/// An empty page is shown at its own size, but no smaller than a new one.
QRectF ContentRect(const MainPage& page);

/// The elements on white. Fails for an area that is too large to hold in memory.
Result<QImage> RenderImage(const ObjectList& objects, const QRectF& area);

/// The format is "bmp", "jpg", "jpeg", "png" or "svg". Only an SVG file keeps the title.
Status WritePicture(const QString& path, const QString& format, const ObjectList& objects, const QRectF& area,
                    const QString& title);

/// Paints what WritePicture() writes and writes nothing: an output's first pass, which has its pictures
/// decoded (AwaitPictures).
void PreparePicture(const QString& format, const ObjectList& objects, const QRectF& area);
/// PreparePicture() for what WriteEachPage() writes.
void PreparePages(const MainDoc& doc, const QString& format);

/// The folder beside a chosen file that is named like it, up to its first dot.
QString ExportFolder(const QString& path);
Status MakeFolder(const QString& folder);

/// Writes each page to the file that is named for it, one picture at a time. Returns the errors: a page that
/// fails does not stop the others.
QStringList WriteEachPage(const MainDoc& doc, const QString& format,
                          const std::function<QString(int number)>& pathOf, const ProgressHandler& progress);

/// WriteEachPage() into a folder, which is made if need be, under names such as "1_Home.png".
QStringList WritePages(const MainDoc& doc, const QString& folder, const QString& format,
                       const ProgressHandler& progress = {});

} // namespace kanvix::ImageExport
