#include "base/Files.h"

#include "base/Limits.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace kanvix {

Status OpenToRead(QFile& file)
{
    if (!file.exists())
        return CannotFind(file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return CannotRead(file.fileName(), file.errorString());
    return {};
}

Result<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (const Status opened = OpenToRead(file); !opened)
        return opened;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return CannotRead(path, file.errorString());
    return bytes;
}

namespace {

// Passes what is written on to the file, and remembers a write that fell short: writers such as Qt's PDF
// engine go on regardless.
class CheckedWrites final : public QIODevice
{
public:
    explicit CheckedWrites(QIODevice& file) : m_file(file) { open(QIODevice::WriteOnly); }

    bool AllWritten() const { return m_allWritten; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_allWritten && m_file.write(data, length) == length)
            return length;
        m_allWritten = false;
        return -1;
    }

private:
    QIODevice& m_file;
    bool m_allWritten = true;
};

} // namespace

Status WriteFile(const QString& path, const QByteArray& bytes)
{
    return WriteFileAsMade(path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

Status WriteFileAsMade(const QString& path, const std::function<bool(QIODevice& device)>& write)
{
    // commit() alone reports success for a file that a full disk cut short.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(QFileInfo(path).fileName(), file.errorString());
    CheckedWrites checked(file);
    if (write(checked) && checked.AllWritten() && file.flush() && file.commit())
        return {};
    return CannotWrite(QFileInfo(path).fileName(), file.errorString());
}

Status WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return {};
    const Status failed = CannotWrite(QFileInfo(path).fileName(), file.errorString());
    file.close(); // A file that cannot flush is removed only once it is closed.
    QFile::remove(path);
    return failed;
}

Status WriteImage(const QString& path, const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return CannotWrite(QFileInfo(path).fileName(), writer.errorString());
    return WriteFile(path, buffer.data());
}

Status CopyFileContent(const QString& source, const QString& target)
{
    const Result<QByteArray> bytes = ReadFile(source);
    if (!bytes)
        return CannotWrite(QFileInfo(target).fileName(), bytes.Error());
    return WriteFile(target, *bytes);
}

QString FileNameFault(const QString& name)
{
    if (std::ranges::any_of(name, [](QChar c) { return c.category() == QChar::Other_Control; }))
        return "its name holds control characters";
    if (QFile::encodeName(name).size() > kMaxFileNameBytes)
        return QString("its name is longer than the %1 bytes that a file name may have")
            .arg(kMaxFileNameBytes);
    return {};
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && FileNameFault(name).isEmpty();
}

QString FreeFileName(const QString& stem, const QString& suffix)
{
    QString name = stem + suffix;
    for (int number = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++number)
        name = QString("%1-%2%3").arg(stem, QString::number(number), suffix);
    return name;
}

namespace {

constexpr QFile::Permissions kOwnerAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// The folder is no link. Entries go by name, so a link goes and what it names stays; a folder made read-only
// is opened up to its owner first, since its entries cannot go otherwise, and nothing else has its mode
// changed. (Qt's own removal retries a failed delete by changing permissions, through a link too.)
bool RemoveFolder(const QString& path)
{
    if (const QFile::Permissions mode = QFile::permissions(path); (mode & kOwnerAll) != kOwnerAll)
        QFile::setPermissions(path, mode | kOwnerAll);
    bool removed = true;
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& entry : QDir(path).entryInfoList(all, QDir::NoSort)) {
        const bool folder = entry.isDir() && !entry.isSymLink();
        removed = (folder ? RemoveFolder(entry.filePath()) : QFile::remove(entry.filePath())) && removed;
    }
    return QDir().rmdir(path) && removed;
}

} // namespace

bool RemoveDirRecursive(const QString& path)
{
    // A trailing slash would make the link test look at the link's target.
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isSymLink())
        return QFile::remove(folder.filePath());
    return !path.isEmpty() && folder.isDir() && RemoveFolder(folder.filePath());
}

} // namespace kanvix
