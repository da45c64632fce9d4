#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

struct zip;

namespace kanvix {

/// One of libzip's error numbers, or the limit of base/Limits.h that the archive went past.
struct [[nodiscard]] ZipError
{
    int code = 0;
    /// Names the entry and the limit.
    QString limit = {};

    bool Failed() const { return code != 0 || !limit.isEmpty(); }
    QString Text() const;
    /// The limit, or the number, for a message that names the file's operation before it.
    QString Reason() const { return limit.isEmpty() ? QString("Error code: %1").arg(code) : limit; }
};

/// The content of an archive by entry name.
using ZipFiles = std::map<QString, QByteArray>;

/// Replaces the file with an archive, all at once or not at all. Refuses files past the limits of ZipReader.
ZipError WriteZip(const QString& path, const ZipFiles& files);

class ZipReader
{
public:
    enum class EntryType { File, Folder, Special };

    struct Entry
    {
        quint64 index;
        /// As stored, and so not to be trusted as a path.
        QString name;
        /// Symbolic links are Special.
        EntryType type;
    };

    /// Refuses an archive of more than kMaxArchiveEntries entries, and one whose entries claim to hold more
    /// than the limits of Read().
    ZipError Open(const QString& path);
    QList<Entry> Entries() const;

    // Both stop at kMaxEntryBytes for the entry, and at kMaxArchiveBytes for all that this reader has
    // inflated, counting what comes out of the inflater rather than what the archive claims.
    ZipError Read(const Entry& entry, QByteArray& content);
    /// Streams an entry into a scratch file, without the guarantees of WriteFile().
    ZipError Extract(const Entry& entry, const QString& path);

private:
    ZipError Stream(const Entry& entry, const std::function<bool(QByteArrayView)>& consume);

    std::shared_ptr<zip> m_archive;
    quint64 m_inflated = 0;
};

} // namespace kanvix
