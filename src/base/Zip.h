#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

struct zip;

namespace kanvix {

/// One of libzip's error numbers.
struct [[nodiscard]] ZipError
{
    int code = 0;

    bool Failed() const { return code != 0; }
    QString Text() const;
};

/// The content of an archive by entry name.
using ZipFiles = std::map<QString, QByteArray>;

/// Replaces the file with an archive, all at once or not at all.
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

    ZipError Open(const QString& path);
    QList<Entry> Entries() const;

    ZipError Read(const Entry& entry, QByteArray& content) const;
    /// Streams an entry into a scratch file, without the guarantees of WriteFile().
    ZipError Extract(const Entry& entry, const QString& path) const;

private:
    ZipError Stream(const Entry& entry, const std::function<bool(QByteArrayView)>& consume) const;

    std::shared_ptr<zip> m_archive;
};

} // namespace kanvix
