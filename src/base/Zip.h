#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

struct zip;

namespace kanvix {

/// Why an archive could not be read or written, in words that name the entry where there is one.
struct [[nodiscard]] ZipError
{
    /// Empty on success.
    QString reason = {};
    /// Whether the archive went past a limit of base/Limits.h, which ends the reading of all of it.
    bool pastLimit = false;

    bool Failed() const { return !reason.isEmpty(); }
    /// A sentence or two, for a message that names the file's operation before it.
    QString Text() const { return reason; }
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
        /// Why the name cannot name a file here, or nothing: Extract() refuses such an entry.
        QString nameFault = {};
    };

    /// Refuses an archive of more than kMaxArchiveEntries entries, and one whose entries claim to hold more
    /// than the limits of Read().
    ZipError Open(const QString& path);
    QList<Entry> Entries() const;

    // Both stop at kMaxEntryBytes for the entry, and at kMaxArchiveBytes for all that this reader has
    // inflated, counting what comes out of the inflater rather than what the archive claims.
    ZipError Read(const Entry& entry, QByteArray& content);
    /// Refuses an entry whose name cannot name a file here, in the words of Extract().
    static ZipError CheckName(const Entry& entry);
    /// Streams an entry into a scratch file, without the guarantees of WriteFile(). Leaves no file when it
    /// fails.
    ZipError Extract(const Entry& entry, const QString& path);

private:
    ZipError Stream(const Entry& entry, const std::function<bool(QByteArrayView)>& consume);

    std::shared_ptr<zip> m_archive;
    quint64 m_inflated = 0;
};

} // namespace kanvix
