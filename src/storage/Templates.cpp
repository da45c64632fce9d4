#include "storage/Templates.h"

#include "base/Files.h"
#include "base/Zip.h"
#include "base/picture/Picture.h"
#include "model/PagePainter.h"

#include <QDir>
#include <QTemporaryDir>

namespace kanvix {
namespace {

QFileInfoList FilesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                      QDir::Name | QDir::IgnoreCase);
}

bool StaysInFolder(const ZipReader::Entry& entry)
{
    const auto isHarmless = [](const QString& step) { return step == "." || IsPlainFileName(step); };
    return entry.type != ZipReader::EntryType::Special && !entry.name.isEmpty()
           && !QDir::isAbsolutePath(entry.name)
           && std::ranges::all_of(entry.name.split('/', Qt::SkipEmptyParts), isHarmless);
}

/// Unpacks the whole archive into the scratch folder, or fails before any of it is written.
Result<QStringList> UnpackArchive(const QString& path, const QString& scratch)
{
    const QString name = QFileInfo(path).fileName();
    ZipReader archive;
    if (const ZipError error = archive.Open(path); error.Failed())
        return CannotRead(name, error.Text());

    const QList<ZipReader::Entry> entries = archive.Entries();
    for (const ZipReader::Entry& entry : entries) {
        if (const ZipError error = ZipReader::CheckName(entry); error.Failed())
            return CannotRead(name, error.Text());
        if (!StaysInFolder(entry))
            return CannotRead(name, QString("The entry \"%1\" is not safe to unpack.").arg(entry.name));
    }
    QStringList files;
    for (const ZipReader::Entry& entry : entries) {
        if (entry.type != ZipReader::EntryType::File)
            continue;
        QDir().mkpath(QFileInfo(scratch + entry.name).path());
        if (const ZipError error = archive.Extract(entry, scratch + entry.name); error.Failed())
            return CannotRead(name, error.Text());
        files += entry.name;
    }
    return files;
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

QImage TemplateCard(const MainPage& page)
{
    QImage card = Picture(kBlankCard).Render(kCardSize);
    const WaitForPictures decoded;
    QPainter painter(&card);
    RenderFitted(painter, kCardPageBox, page);
    return card;
}

Status WriteTemplate(const MainDoc& doc, const QString& folder, const QString& name,
                     const ProgressHandler& progress)
{
    if (const Status checked = CheckTemplateName(name); !checked)
        return checked;
    if (const Status written = WritePackage(doc, TemplatePackage(folder, name), progress); !written)
        return written;
    return WriteImage(TemplatePreview(folder, name), TemplateCard(doc.CurrentPage()), "PNG");
}

QStringList ListTemplates(const QString& folder, const QString& search)
{
    QStringList names;
    for (const QFileInfo& file : FilesOf(folder)) {
        if (file.suffix() == "png" && file.completeBaseName().contains(search, Qt::CaseInsensitive))
            names += file.completeBaseName();
    }
    return names;
}

Status RenameTemplate(const QString& folder, const QString& name, const QString& newName)
{
    if (const Status checked = CheckTemplateName(newName); !checked)
        return checked;
    if (TemplateExists(folder, newName))
        return CannotWrite(TemplatePackage({}, newName), "Template exists.");

    QFile package(TemplatePackage(folder, name));
    const bool hasPackage = package.exists();
    if (hasPackage && !package.rename(TemplatePackage(folder, newName)))
        return CannotWrite(TemplatePackage({}, newName), package.errorString());
    if (QFile preview(TemplatePreview(folder, name)); !preview.rename(TemplatePreview(folder, newName))) {
        if (hasPackage)
            package.rename(TemplatePackage(folder, name));
        return CannotWrite(TemplatePreview({}, newName), preview.errorString());
    }
    return {};
}

void RemoveTemplate(const QString& folder, const QString& name)
{
    QFile::remove(TemplatePackage(folder, name));
    QFile::remove(TemplatePreview(folder, name));
}

Status ExportTemplates(const QString& folder, const QString& archivePath)
{
    const QFileInfo archive(archivePath);
    ZipFiles files;
    for (const QFileInfo& file : FilesOf(folder)) {
        if (file == archive)
            continue;
        const Result<QByteArray> content = ReadFile(file.filePath());
        if (!content)
            return content;
        files.emplace(file.fileName(), *content);
    }
    // The archive's failure names the file.
    const ZipError error = WriteZip(archivePath, files);
    return error.Failed() ? Status::Failure(error.Text()) : Status();
}

Status ImportTemplates(const QString& archivePath, const QString& folder)
{
    // What the archive holds is known only once it is inflated, so it goes to a scratch folder first.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return CannotWrite(QFileInfo(archivePath).fileName(), scratch.errorString());
    const Result<QStringList> files = UnpackArchive(archivePath, scratch.path() + '/');
    if (!files)
        return files;
    for (const QString& name : *files) {
        QDir().mkpath(QFileInfo(folder + name).path());
        if (const Status copied = CopyFileContent(scratch.filePath(name), folder + name); !copied)
            return copied;
    }
    return {};
}

} // namespace kanvix
