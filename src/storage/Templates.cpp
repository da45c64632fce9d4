#include "storage/Templates.h"

#include "base/Files.h"
#include "base/Picture.h"
#include "model/PagePainter.h"

#include <QDir>

namespace kanvix {
namespace {

QImage Preview(const MainPage& page)
{
    QImage card = Picture(kBlankCard).Render(kCardSize);
    QPainter painter(&card);
    RenderFitted(painter, kCardPageBox, page);
    return card;
}

} // namespace

QString TemplatePackage(const QString& folder, const QString& name)
{
    return folder + name + ".kanvix";
}

QString TemplatePreview(const QString& folder, const QString& name)
{
    return folder + name + ".png";
}

Status CheckTemplateName(const QString& name)
{
    const QString file = TemplatePackage({}, name);
    return IsPlainFileName(file) ? Status() : CannotWrite(file, "A name cannot contain / or \\.");
}

bool TemplateExists(const QString& folder, const QString& name)
{
    return QFile::exists(TemplatePackage(folder, name)) || QFile::exists(TemplatePreview(folder, name));
}

Status WriteTemplate(const MainDoc& doc, const QString& folder, const QString& name,
                     const ProgressHandler& progress)
{
    if (const Status checked = CheckTemplateName(name); !checked)
        return checked;
    if (const Status written = WritePackage(doc, TemplatePackage(folder, name), progress); !written)
        return written;
    return WriteImage(TemplatePreview(folder, name), Preview(doc.CurrentPage()), "PNG");
}

} // namespace kanvix
