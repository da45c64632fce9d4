#pragma once

// A package is a ZIP archive of a manifest, a file for each page, and the pictures that the pages show.

#include "base/Status.h"
#include "model/MainDoc.h"

namespace kanvix {

/// Told of each page before it is written or read. It must not change the document.
using ProgressHandler = std::function<void(int done, int total)>;

/// The name of a page's file in a package. The index counts from 0.
QString PageFileName(int index);

/// Writes the pages as a package, and changes nothing in the document. A file at that path is replaced only
/// on success.
Status WritePackage(const MainDoc& doc, const QString& path, const ProgressHandler& progress = {});

/// WritePackage(); on success the document takes the path and counts as saved.
Status SavePackage(MainDoc& doc, const QString& path, const ProgressHandler& progress = {});

struct [[nodiscard]] ReadOutcome
{
    /// False when the document is as it was.
    bool read = false;
    /// Why nothing was read, or what is missing from what was.
    QStringList errors = {};

    /// Whether all of the file was read, so that saving what was read loses nothing of it.
    bool Whole() const { return read && errors.isEmpty(); }
};

/// The package becomes the document or, with insert, its pages go behind the current one. A package that
/// is not read whole becomes a modified document without a path, so that no save can replace it unasked.
ReadOutcome OpenPackage(MainDoc& doc, const QString& path, bool insert, const ProgressHandler& progress = {});

/// Writes one page as a loose file, with its pictures beside it. Pictures already there stay as they are.
Status WritePageFile(const MainDoc& doc, const MainPage& page, const QString& path);

/// Puts a loose page file behind the current page. Its links count the pages as they were before.
ReadOutcome ReadPageFile(MainDoc& doc, const QString& path);

} // namespace kanvix
