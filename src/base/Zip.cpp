#include "base/Zip.h"

#include "base/Files.h"
#include "base/Limits.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <zip.h>

namespace kanvix {
namespace {

// The zlib default: libzip's own, 9, takes twice as long for a percent or two.
constexpr zip_uint32_t kCompressionLevel = 6;

constexpr int kEndRecordSize = 22;

// The upper half of an entry's external attributes holds its Unix mode.
constexpr int kModeShift = 16;
constexpr zip_uint32_t kModeTypeMask = 0170000;
constexpr zip_uint32_t kModeFile = 0100000;
constexpr zip_uint32_t kModeFolder = 0040000;
constexpr zip_uint32_t kModePermissions = 0644;

// The general purpose flag that marks a name as UTF-8.
constexpr quint16 kUtf8Flag = 1 << 11;

/// The name with each control character shown as a replacement character, so that a message keeps its lines.
QString Shown(QString name)
{
    std::ranges::replace_if(
        name, [](QChar c) { return c.category() == QChar::Other_Control; }, QChar::ReplacementCharacter);
    return name;
}

QString LibraryText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

/// What went wrong with one entry, in a user's words where the library's would puzzle.
QString Words(zip_error_t* error)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_CRC:
        return "its content does not match its check sum";
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP:
        return "it is encrypted";
    case ZIP_ER_COMPNOTSUPP:
        return "it is compressed by a method that is not supported";
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return "its compressed data is damaged";
    case ZIP_ER_EOF:
        return "the archive ends within it";
    default:
        return LibraryText(error);
    }
}

ZipError EntryError(const QString& name, const QString& why)
{
    return {QString("The entry \"%1\" cannot be unpacked: %2.").arg(Shown(name), why)};
}

ZipError ArchiveError(const QString& why)
{
    return {QString("The archive cannot be read: %1.").arg(why)};
}

/// Why a name that the archive marks as UTF-8 is no such name, or nothing.
QString FlaggedNameFault(const QByteArray& name, const QString& shown)
{
    // The library takes tabs and line breaks in such a name, but no other control character.
    if (std::ranges::any_of(name,
                            [](char c) { return quint8(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; }))
        return QString("the name of the entry \"%1\" holds control characters").arg(shown);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(name);
    return utf8.hasError()
               ? QString("the name of the entry \"%1\" is not UTF-8, though the archive says it is")
                     .arg(shown)
               : QString();
}

/// Whether the ZIP64 field among the extra fields claims an offset that no file can have. It holds, in this
/// order, those of the sizes and the offset that the header marks as held there.
bool HasImpossibleOffset(const QByteArray& extra, const std::array<quint32, 3>& inHeader)
{
    constexpr quint16 kZip64Field = 1;
    constexpr quint32 kInZip64 = 0xffffffff;
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 size = qFromLittleEndian<quint16>(extra.constData() + at + 2);
        const QByteArray values = extra.mid(at + 4, size);
        if (qFromLittleEndian<quint16>(extra.constData() + at) == kZip64Field && inHeader[2] == kInZip64) {
            const qsizetype offset = 8 * std::ranges::count(inHeader.begin(), inHeader.end() - 1, kInZip64);
            return offset + 8 <= values.size()
                   && qFromLittleEndian<quint64>(values.constData() + offset) > quint64(INT64_MAX);
        }
        at += 4 + size;
    }
    return false;
}

/// What in the central directory the library refuses the archive for: a name that it marks as UTF-8 but that
/// is no such name, or an offset past what a file may hold. Nothing when neither is found; an archive
/// whose directory is out of place, or in ZIP64 records, is not walked.
QString DirectoryFault(const QString& path)
{
    constexpr qint64 kMaxTail = kEndRecordSize + 0xffff;
    constexpr qint64 kMaxDirectory = qint64(64) << 20;
    constexpr int kHeaderSize = 46;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - kMaxTail)))
        return {};
    const QByteArray tail = file.readAll();
    const qsizetype end = tail.lastIndexOf("PK\5\6");
    if (end < 0 || end + kEndRecordSize > tail.size()
        || !file.seek(qFromLittleEndian<quint32>(tail.constData() + end + 16)))
        return {};
    const QByteArray directory =
        file.read(std::min<qint64>(qFromLittleEndian<quint32>(tail.constData() + end + 12), kMaxDirectory));
    for (qsizetype at = 0; at + kHeaderSize <= directory.size();) {
        const char* header = directory.constData() + at;
        const auto field = [&](int from) { return qFromLittleEndian<quint16>(header + from); };
        const auto word = [&](int from) { return qFromLittleEndian<quint32>(header + from); };
        const QByteArray name = directory.mid(at + kHeaderSize, field(28));
        if (word(0) != 0x02014b50 || name.size() < field(28))
            return {};
        const QString shown = Shown(QString::fromUtf8(name));
        if (field(8) & kUtf8Flag) {
            if (QString fault = FlaggedNameFault(name, shown); !fault.isEmpty())
                return fault;
        }
        if (HasImpossibleOffset(directory.mid(at + kHeaderSize + name.size(), field(30)),
                                {word(24), word(20), word(42)}))
            return QString("the entry \"%1\" claims to begin past what a file can hold").arg(shown);
        at += kHeaderSize + field(28) + field(30) + field(32);
    }
    return {};
}

ZipError NotMade(zip_error_t* error)
{
    return {QString("The archive cannot be made: %1.").arg(LibraryText(error))};
}

bool AddEntry(zip_t* archive, const QString& name, const QByteArray& content)
{
    zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) == 0
           && zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                               (kModeFile | kModePermissions) << kModeShift)
                  == 0;
}

ZipError Pack(const ZipFiles& files, QByteArray& bytes)
{
    // libzip writes nothing for an archive without entries. It consists of an end record full of zeros.
    if (files.empty()) {
        bytes = QByteArray("PK\5\6").leftJustified(kEndRecordSize, '\0');
        return {};
    }

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr;
    if (!archive)
        return {"The archive cannot be made: there is not enough memory."};
    zip_source_keep(memory.get()); // The archive has taken over our reference.

    const bool added = std::ranges::all_of(
        files, [&](const auto& file) { return AddEntry(archive, file.first, file.second); });
    if (!added || zip_close(archive) != 0) {
        const ZipError error = NotMade(zip_get_error(archive));
        zip_discard(archive);
        return error;
    }

    zip_stat_t stat;
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0)
        return NotMade(zip_source_error(memory.get()));
    bytes.resize(qsizetype(stat.size));
    if (zip_source_read(memory.get(), bytes.data(), stat.size) != bytes.size())
        return NotMade(zip_source_error(memory.get()));
    return {};
}

ZipReader::EntryType TypeOf(zip_t* archive, zip_uint64_t index, const QString& name)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    const zip_uint32_t type = system == ZIP_OPSYS_UNIX ? (attributes >> kModeShift) & kModeTypeMask : 0;
    if (type != 0 && type != kModeFile && type != kModeFolder)
        return ZipReader::EntryType::Special;
    return type == kModeFolder || name.endsWith('/') ? ZipReader::EntryType::Folder
                                                     : ZipReader::EntryType::File;
}

QString SizeText(qint64 bytes)
{
    constexpr qint64 kGiB = qint64(1) << 30;
    return bytes % kGiB == 0 ? QString("%1 GiB").arg(bytes / kGiB) : QString("%1 MiB").arg(bytes >> 20);
}

/// Empty while the entry and all before it stay within the limits.
QString PastLimit(const QString& name, quint64 entryBytes, quint64 archiveBytes)
{
    if (entryBytes <= quint64(kMaxEntryBytes) && archiveBytes <= quint64(kMaxArchiveBytes))
        return {};
    const bool entryLimit = entryBytes > quint64(kMaxEntryBytes);
    return QString("The entry \"%1\" inflates past the limit of %2 for %3.")
        .arg(Shown(name), SizeText(entryLimit ? kMaxEntryBytes : kMaxArchiveBytes),
             entryLimit ? "one entry" : "a whole archive");
}

QString TooManyEntries(const QString& name)
{
    return QString("The entry \"%1\" is past the limit of %2 entries for an archive.")
        .arg(Shown(name))
        .arg(kMaxArchiveEntries);
}

} // namespace

ZipError WriteZip(const QString& path, const ZipFiles& files)
{
    const auto failed = [&](const QString& why, bool pastLimit) {
        return ZipError{CannotWrite(QFileInfo(path).fileName(), why).Error(), pastLimit};
    };
    // What ZipReader would refuse is not written, so that it replaces no file that can be read.
    if (files.size() > size_t(kMaxArchiveEntries))
        return failed(TooManyEntries(std::next(files.begin(), kMaxArchiveEntries)->first), true);
    quint64 total = 0;
    for (const auto& [name, content] : files) {
        total += content.size();
        if (QString limit = PastLimit(name, content.size(), total); !limit.isEmpty())
            return failed(limit, true);
    }
    QByteArray bytes;
    if (const ZipError error = Pack(files, bytes); error.Failed())
        return failed(error.Text(), false);
    // The file writer's failure names the file already.
    return {WriteFile(path, bytes).Error()};
}

ZipError ZipReader::Open(const QString& path)
{
    m_inflated = 0;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, &error);
    m_archive.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (!m_archive) {
        zip_source_free(source);
        const int code = zip_error_code_zip(&error);
        const QString fault = code == ZIP_ER_INCONS || code == ZIP_ER_SEEK ? DirectoryFault(path) : QString();
        const ZipError refused = ArchiveError(fault.isEmpty() ? LibraryText(&error) : fault);
        zip_error_fini(&error);
        return refused;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    QString limit;
    if (count > kMaxArchiveEntries)
        limit = TooManyEntries(QString::fromUtf8(zip_get_name(m_archive.get(), kMaxArchiveEntries, 0)));
    // What the entries claim is no bound, since Stream() counts what they really hold, but a claim past the
    // limits spares inflating all the rest.
    quint64 claimed = 0;
    for (zip_int64_t i = 0; i < count && limit.isEmpty(); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            continue;
        claimed += std::min<quint64>(stat.size, kMaxArchiveBytes + 1);
        limit = PastLimit(QString::fromUtf8(stat.name), stat.size, claimed);
    }
    if (limit.isEmpty())
        return {};
    m_archive.reset();
    return {limit, true};
}

QList<ZipReader::Entry> ZipReader::Entries() const
{
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(m_archive.get(), i, 0));
        Entry& entry = entries.emplaceBack(quint64(i), name, TypeOf(m_archive.get(), i, name));
        for (const QString& step : name.split('/', Qt::SkipEmptyParts)) {
            if (entry.nameFault.isEmpty())
                entry.nameFault = FileNameFault(step);
        }
    }
    return entries;
}

ZipError ZipReader::Read(const Entry& entry, QByteArray& content)
{
    content.clear();
    return Stream(entry, [&](QByteArrayView chunk) {
        content += chunk;
        return true;
    });
}

ZipError ZipReader::CheckName(const Entry& entry)
{
    return entry.nameFault.isEmpty() ? ZipError() : EntryError(entry.name, entry.nameFault);
}

ZipError ZipReader::Extract(const Entry& entry, const QString& path)
{
    if (const ZipError refused = CheckName(entry); refused.Failed())
        return refused;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return EntryError(entry.name, "it cannot be written to disk: " + file.errorString());
    ZipError error = Stream(
        entry, [&](QByteArrayView chunk) { return file.write(chunk.data(), chunk.size()) == chunk.size(); });
    if (error.Failed()) {
        if (file.error() != QFile::NoError)
            error = EntryError(entry.name, "it cannot be written to disk: " + file.errorString());
        file.close();
        QFile::remove(path);
    }
    return error;
}

ZipError ZipReader::Stream(const Entry& entry, const std::function<bool(QByteArrayView)>& consume)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_archive.get(), entry.index, 0), zip_fclose);
    if (!file)
        return EntryError(entry.name, Words(zip_get_error(m_archive.get())));
    char buffer[64 * 1024];
    quint64 inflated = 0;
    while (const zip_int64_t size = zip_fread(file.get(), buffer, sizeof buffer)) {
        if (size < 0)
            return EntryError(entry.name, Words(zip_file_get_error(file.get())));
        inflated += size;
        m_inflated += size;
        if (QString limit = PastLimit(entry.name, inflated, m_inflated); !limit.isEmpty())
            return {limit, true};
        if (!consume({buffer, qsizetype(size)}))
            return EntryError(entry.name, "what it holds cannot be kept");
    }
    return {};
}

} // namespace kanvix
