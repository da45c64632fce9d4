#pragma once

#include <QString>

namespace kanvix {

/// What the maker's site says of the newest version.
struct VersionFile
{
    /// Of a damaged file, what stands before the damage.
    static VersionFile Read(const QByteArray& xml);

    /// An installer that cannot be checked is not offered.
    bool HasInstaller() const { return !fileName.isEmpty() && !sha256.isEmpty(); }

    QString version;
    QString fileName;
    /// The installer's digest, in hexadecimal.
    QString sha256;
    /// Plain text.
    QString notes;
};

/// Compares number by number, without the build number that ends the local version. A remote text that is not
/// dotted numbers is never newer.
bool IsNewerVersion(const QString& remote, const QString& local);

} // namespace kanvix
