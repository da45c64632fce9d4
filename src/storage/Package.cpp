#include "storage/Package.h"

#include "base/Files.h"
#include "base/Folders.h"
#include "base/Identity.h"
#include "base/Zip.h"
#include "storage/PageXmlReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace kanvix {
namespace {

constexpr auto kManifestName = "manifest.xml";
const QString kOpenError = "Open file error.\n";

QByteArray Manifest(int pageCount)
{
    return XmlDocument([&](QXmlStreamWriter& xml) {
        xml.writeStartElement("manifest");
        xml.writeAttribute("application", AppTitle());
        xml.writeAttribute("version", QCoreApplication::applicationVersion());
        for (int i = 0; i < pageCount; ++i) {
            xml.writeEmptyElement("file");
            xml.writeAttribute("href", PageFileName(i));
        }
    });
}

void EmptyUnzipFolder()
{
    RemoveDirRecursive(g_UnzipDir);
    QDir().mkpath(g_UnzipDir);
}

/// Unpacks what can be unpacked, and tells of each entry that is left. Leaves the unzip folder empty, and
/// the work folder as it was, when the archive is refused whole. Tells how many entries the archive has, and
/// the pictures that went straight into the work folder, by name.
ZipError Unpack(const QString& path, int& entryCount, QStringList& left, QHash<QString, QString>& placed)
{
    EmptyUnzipFolder();
    ZipReader archive;
    if (const ZipError error = archive.Open(path); error.Failed())
        return error;
    const QList<ZipReader::Entry> entries = archive.Entries();
    entryCount = int(entries.size());
    for (const ZipReader::Entry& entry : entries) {
        // Folders and paths are no part of a package, and are passed over without a word.
        if (entry.type != ZipReader::EntryType::File
            || (!IsPlainFileName(entry.name) && entry.nameFault.isEmpty()))
            continue;
        const QString target = UnpackedPath(entry.name);
        if (const ZipError error = archive.Extract(entry, target); error.pastLimit) {
            EmptyUnzipFolder();
            for (const QString& picture : std::as_const(placed))
                QFile::remove(picture);
            placed.clear();
            return error;
        } else if (error.Failed()) {
            left += kOpenError + error.Text();
        } else if (!target.startsWith(g_UnzipDir)) {
            placed.insert(entry.name, target);
        }
    }
    return {};
}

std::unique_ptr<MainPage> ReadPage(const QString& path, LoadContext& context)
{
    PageXmlReader reader(path, context);
    std::unique_ptr<MainPage> page = reader.ReadPage();
    if (const Status outcome = reader.Outcome(); !outcome)
        context.errors.append(outcome.Error());
    return page;
}

} // namespace

QString PageFileName(int index)
{
    return QString("page%1.xml").arg(index);
}

Status WritePackage(const MainDoc& doc, const QString& path, const ProgressHandler& progress)
{
    ZipFiles files;
    QSet<QString> attachments;
    for (int i = 0; i < doc.PageCount(); ++i) {
        if (progress)
            progress(i, doc.PageCount());
        files[PageFileName(i)] = doc.Pages()[i]->Save(doc, attachments);
    }
    files[kManifestName] = Manifest(doc.PageCount());
    for (const QString& name : std::as_const(attachments)) {
        const Result<QByteArray> picture = ReadFile(g_WorkDir + name);
        if (!picture)
            return CannotWrite(name, picture.Error());
        files.emplace(name, *picture);
    }
    if (const ZipError error = WriteZip(path, files); error.Failed())
        return Status::Failure("Save file error.\n" + error.Text());
    return {};
}

Status SavePackage(MainDoc& doc, const QString& path, const ProgressHandler& progress)
{
    const Status status = WritePackage(doc, path, progress);
    if (status) {
        doc.MarkSaved();
        doc.SetFilePath(path);
    }
    return status;
}

ReadOutcome OpenPackage(MainDoc& doc, const QString& path, bool insert, const ProgressHandler& progress)
{
    int entryCount = 0;
    QStringList left;
    LoadContext context{g_UnzipDir};
    if (const ZipError error = Unpack(path, entryCount, left, context.imported); error.Failed())
        return {.errors = {kOpenError + error.Text()}};

    PageXmlReader manifest(g_UnzipDir + kManifestName, context);
    // No more pages can be there than the archive has entries, and the first missing one is still reported.
    const int count = manifest.ReadManifest(entryCount);
    if (const Status outcome = manifest.Outcome(); !outcome)
        return {.errors = left + QStringList{outcome.Error()}};

    PageList pages;
    QHash<int, int> pageIds;
    for (int i = 0; i < count; ++i) {
        if (progress)
            progress(i, count);
        if (std::unique_ptr<MainPage> page = ReadPage(g_UnzipDir + PageFileName(i), context)) {
            pageIds.insert(i + 1, page->pageId);
            pages.push_back(std::move(page));
        }
    }
    for (const auto& page : pages)
        ResolveLinks(page->objects, [&](int number) { return pageIds.value(number); });

    const ReadOutcome outcome{true, left + context.errors};
    if (insert) {
        doc.InsertPages(std::move(pages));
    } else {
        SetLastDir(path, false);
        doc.ReplacePages(std::move(pages), outcome.Whole() ? path : QString());
        if (!outcome.Whole())
            doc.MarkModified(); // What is shown is nowhere on disk.
    }
    return outcome;
}

Status WritePageFile(const MainDoc& doc, const MainPage& page, const QString& path)
{
    // The pictures go first, so that no page file is left that lacks them.
    QSet<QString> attachments;
    const QByteArray xml = page.Save(doc, attachments);
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QString& name : std::as_const(attachments)) {
        if (folder.exists(name))
            continue;
        if (const Status copied = CopyFileContent(g_WorkDir + name, folder.filePath(name)); !copied)
            return copied;
    }
    return WriteFile(path, xml);
}

ReadOutcome ReadPageFile(MainDoc& doc, const QString& path)
{
    LoadContext context{QFileInfo(path).absolutePath() + '/'};
    PageList pages;
    pages.push_back(ReadPage(path, context));
    if (!pages.front())
        return {false, context.errors};
    ResolveLinks(pages.front()->objects, [&](int number) {
        const MainPage* target = doc.PageAt(number);
        return target ? target->pageId : 0;
    });
    doc.InsertPages(std::move(pages));
    return {true, context.errors};
}

} // namespace kanvix
