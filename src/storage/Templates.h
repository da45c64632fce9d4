#pragma once

// A template is a package and a preview picture of the same name in one folder. Folders end with a slash.

#include "storage/Package.h"

namespace kanvix {

/// A template's preview or a page's thumbnail, and where on it the page is drawn.
inline constexpr QSize kCardSize(200, 200);
inline constexpr QRect kCardPageBox(20, 20, 160, 160);

/// The picture of a card with no page on it.
inline constexpr auto kBlankCard = ":/DockWidget/Background";

QString TemplatePackage(const QString& folder, const QString& name);
QString TemplatePreview(const QString& folder, const QString& name);

/// Refuses a name that would lead out of the folder.
Status CheckTemplateName(const QString& name);
/// Whether either of the two files is there.
bool TemplateExists(const QString& folder, const QString& name);

/// The preview of a template of the page.
QImage TemplateCard(const MainPage& page);
/// Writes all pages as the package and the current page as the preview. Changes nothing in the document.
Status WriteTemplate(const MainDoc& doc, const QString& folder, const QString& name,
                     const ProgressHandler& progress = {});

/// The names of the templates that contain the search text in any case, sorted. The preview makes a template.
QStringList ListTemplates(const QString& folder, const QString& search = {});

/// Renames both files or neither, and never replaces another template's.
Status RenameTemplate(const QString& folder, const QString& name, const QString& newName);
void RemoveTemplate(const QString& folder, const QString& name);

// A template archive is a ZIP archive of a folder's files. These two may run on any thread.

/// A file at that path is replaced only on success.
Status ExportTemplates(const QString& folder, const QString& archivePath);
/// Replaces files of the same name. Writes nothing from an archive that is damaged or leads out of the
/// folder.
Status ImportTemplates(const QString& archivePath, const QString& folder);

} // namespace kanvix
