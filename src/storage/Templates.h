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

/// Writes all pages as the package and the current page as the preview. Changes nothing in the document.
Status WriteTemplate(const MainDoc& doc, const QString& folder, const QString& name,
                     const ProgressHandler& progress = {});

} // namespace kanvix
