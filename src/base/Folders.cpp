#include "base/Folders.h"

#include "base/Files.h"
#include "base/Globals.h"
#include "base/INI.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace kanvix {
namespace {

QString TempDir()
{
    return g_DataDir + "/temp/";
}

QString WithSuffixOf(const QFileInfo& file, const QString& baseName)
{
    return file.completeSuffix().isEmpty() ? baseName : baseName + '.' + file.completeSuffix();
}

// Pictures share the package with these files.
bool IsPackageFileName(const QString& name)
{
    static const QRegularExpression pattern(R"(^(manifest|Customize|page\d+)\.xml$)");
    return pattern.match(name).hasMatch();
}

bool HasContent(const QFileInfo& file, const QByteArray& content)
{
    if (file.size() != content.size())
        return false;
    const Result<QByteArray> bytes = ReadFile(file.filePath());
    return bytes && *bytes == content;
}

} // namespace

void InitFolders(const QString& dataDir)
{
    g_LastDir = QDir::homePath();
    g_DataDir = dataDir;
    g_SettingPath = g_DataDir + "/Setting.ini";
    g_SamplesDir = g_AppDir + "/samples/";
    g_DocumentsDir = g_DataDir + "/documents/";
    g_WorkDir = TempDir() + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmsszzz") + '/';
    g_UnzipDir = g_WorkDir + "Unzip/";

    // Through a link, the work folder would be made elsewhere, and left there by the removal, which follows
    // no link. A link is all that goes: what it names is not the program's.
    if (const QString temp = QDir::cleanPath(TempDir()); QFileInfo(temp).isSymLink())
        QFile::remove(temp);
    // Failures show later, as default settings and as errors of whatever needs a folder.
    QDir().mkpath(g_DocumentsDir);
    QDir().mkpath(g_UnzipDir);
    INI::CheckFile();
    QFile(g_SettingPath).open(QIODevice::NewOnly);
}

void RemoveWorkFolders()
{
    if (!g_DataDir.isEmpty())
        RemoveDirRecursive(TempDir());
}

void SetLastDir(const QString& path, bool isFolder)
{
    g_LastDir = isFolder ? path : QFileInfo(path).absolutePath();
}

Result<QString> StoreInWorkFolder(const QString& fileName, const QByteArray& content)
{
    const QFileInfo wanted(fileName);
    for (int n = 0;; ++n) {
        const QString name =
            n == 0 ? fileName : WithSuffixOf(wanted, wanted.baseName() + QString("(%1)").arg(n));
        if (IsPackageFileName(name))
            continue;
        const QFileInfo target(g_WorkDir + name);
        if (!target.exists()) {
            // Scratch: the package or the user's file still holds it, so a sync to disk would buy nothing.
            if (const Status written = WriteScratchFile(target.filePath(), content); !written)
                return written;
            return target.filePath();
        }
        if (HasContent(target, content))
            return target.filePath();
    }
}

Result<QString> BringIntoWorkFolder(const QString& source, const QString& fileName)
{
    const QString target = g_WorkDir + fileName;
    // A rename refuses to replace a file, and so leaves one of that name to the comparison below.
    if (source == g_UnzipDir + fileName && !IsPackageFileName(fileName) && QFile::rename(source, target))
        return target;
    const Result<QByteArray> content = ReadFile(source);
    return content ? StoreInWorkFolder(fileName, *content) : Result<QString>(content);
}

QString UnpackedPath(const QString& fileName)
{
    const QString target = g_WorkDir + fileName;
    return IsPackageFileName(fileName) || QFileInfo::exists(target) ? g_UnzipDir + fileName : target;
}

Result<QString> CopyIntoWorkFolder(const QString& source)
{
    const QFileInfo file(source);
    const Result<QByteArray> content = ReadFile(source);
    if (!content)
        return CannotWrite(file.fileName(), content.Error());
    const QString digest = QCryptographicHash::hash(*content, QCryptographicHash::Md5).toHex();
    // A backslash is legal in a file name here, but not in a package.
    return StoreInWorkFolder(WithSuffixOf(file, digest).replace('\\', '_'), *content);
}

} // namespace kanvix
