#pragma once

// Changes the headers of an entry in an archive that Zipped() made, in the ways that the archive library
// refuses or cannot unpack: flags, and values moved into a ZIP64 field.

#include "support/HostileFiles.h"

#include <array>
#include <optional>

namespace kanvix::test {

inline constexpr quint16 kEncryptedFlag = 1;
inline constexpr quint16 kUtf8NameFlag = 1 << 11;

/// Where the header of the entry begins, among the local headers or in the central directory.
inline qsizetype HeaderOf(const QByteArray& zip, const QByteArray& name, bool central)
{
    const QByteArray signature = central ? "PK\1\2" : "PK\3\4";
    const int nameLength = central ? 28 : 26;
    for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1)) {
        if (qFromLittleEndian<quint16>(zip.constData() + at + nameLength) == name.size()
            && zip.mid(at + nameLength + (central ? 18 : 4), name.size()) == name)
            return at;
    }
    qFatal("no entry %s", name.constData());
}

/// The archive with the entry's general purpose flags as given, in both of its headers.
inline QByteArray WithFlags(QByteArray zip, const QByteArray& name, quint16 flags)
{
    qToLittleEndian(flags, zip.data() + HeaderOf(zip, name, false) + 6);
    qToLittleEndian(flags, zip.data() + HeaderOf(zip, name, true) + 8);
    return zip;
}

/// The archive whose central directory holds the given sizes and offset of the entry in a ZIP64 field, in
/// this order: the size, the compressed size and the offset. A field without a value stays in the header.
inline QByteArray WithZip64(QByteArray zip, const QByteArray& name,
                            const std::array<std::optional<quint64>, 3>& values)
{
    const qsizetype header = HeaderOf(zip, name, true);
    QByteArray field;
    const int places[] = {24, 20, 42}; // Where the header holds each.
    for (int i = 0; i < 3; ++i) {
        if (values[i]) {
            qToLittleEndian(quint32(0xffffffff), zip.data() + header + places[i]);
            Put(field, quint32(*values[i]), 4);
            Put(field, quint32(*values[i] >> 32), 4);
        }
    }
    QByteArray extra;
    Put(extra, 1, 2);
    Put(extra, quint32(field.size()), 2);
    extra += field;
    qToLittleEndian(quint16(extra.size()), zip.data() + header + 30);
    zip.insert(header + 46 + name.size(), extra);
    // The directory grows; where it starts stays.
    char* directorySize = zip.data() + zip.lastIndexOf("PK\5\6") + 12;
    qToLittleEndian(quint32(qFromLittleEndian<quint32>(directorySize) + extra.size()), directorySize);
    return zip;
}

} // namespace kanvix::test
