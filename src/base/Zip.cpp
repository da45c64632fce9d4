#include "base/Zip.h"

#include "base/Files.h"
#include "base/Limits.h"

#include <QFile>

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

ZipError LastError(zip_t* archive)
{
    return {zip_error_code_zip(zip_get_error(archive))};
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
        return {ZIP_ER_MEMORY};
    zip_source_keep(memory.get()); // The archive has taken over our reference.

    const bool added = std::ranges::all_of(
        files, [&](const auto& file) { return AddEntry(archive, file.first, file.second); });
    if (!added || zip_close(archive) != 0) {
        const ZipError error = LastError(archive);
        zip_discard(archive);
        return error;
    }

    zip_stat_t stat;
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0)
        return {ZIP_ER_READ};
    bytes.resize(qsizetype(stat.size));
    return {zip_source_read(memory.get(), bytes.data(), stat.size) == bytes.size() ? ZIP_ER_OK : ZIP_ER_READ};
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
        .arg(name, SizeText(entryLimit ? kMaxEntryBytes : kMaxArchiveBytes),
             entryLimit ? "one entry" : "a whole archive");
}

QString TooManyEntries(const QString& name)
{
    return QString("The entry \"%1\" is past the limit of %2 entries for an archive.")
        .arg(name)
        .arg(kMaxArchiveEntries);
}

} // namespace

QString ZipError::Text() const
{
    if (!limit.isEmpty())
        return limit;
    zip_error_t error;
    zip_error_init(&error);
    zip_error_set(&error, code, 0);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text.section(':', 0, 0); // What follows would describe a system error that is not kept.
}

ZipError WriteZip(const QString& path, const ZipFiles& files)
{
    // What ZipReader would refuse is not written, so that it replaces no file that can be read.
    if (files.size() > size_t(kMaxArchiveEntries))
        return {.limit = TooManyEntries(std::next(files.begin(), kMaxArchiveEntries)->first)};
    quint64 total = 0;
    for (const auto& [name, content] : files) {
        total += content.size();
        if (QString limit = PastLimit(name, content.size(), total); !limit.isEmpty())
            return {.limit = limit};
    }
    QByteArray bytes;
    if (const ZipError error = Pack(files, bytes); error.Failed())
        return error;
    return {WriteFile(path, bytes) ? ZIP_ER_OK : ZIP_ER_WRITE};
}

ZipError ZipReader::Open(const QString& path)
{
    ZipError error;
    m_archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error.code), zip_discard);
    m_inflated = 0;
    if (!m_archive)
        return error;
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    if (count > kMaxArchiveEntries) {
        error.limit = TooManyEntries(QString::fromUtf8(zip_get_name(m_archive.get(), kMaxArchiveEntries, 0)));
    }
    // What the entries claim is no bound, since Stream() counts what they really hold, but a claim past the
    // limits spares inflating all the rest.
    quint64 claimed = 0;
    for (zip_int64_t i = 0; i < count && error.limit.isEmpty(); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            continue;
        claimed += std::min<quint64>(stat.size, kMaxArchiveBytes + 1);
        error.limit = PastLimit(QString::fromUtf8(stat.name), stat.size, claimed);
    }
    if (!error.limit.isEmpty())
        m_archive.reset();
    return error;
}

QList<ZipReader::Entry> ZipReader::Entries() const
{
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(m_archive.get(), i, 0));
        entries.append({quint64(i), name, TypeOf(m_archive.get(), i, name)});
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

ZipError ZipReader::Extract(const Entry& entry, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {ZIP_ER_OPEN};
    return Stream(
        entry, [&](QByteArrayView chunk) { return file.write(chunk.data(), chunk.size()) == chunk.size(); });
}

ZipError ZipReader::Stream(const Entry& entry, const std::function<bool(QByteArrayView)>& consume)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_archive.get(), entry.index, 0), zip_fclose);
    if (!file)
        return LastError(m_archive.get());
    char buffer[64 * 1024];
    quint64 inflated = 0;
    while (const zip_int64_t size = zip_fread(file.get(), buffer, sizeof buffer)) {
        if (size < 0)
            return {zip_error_code_zip(zip_file_get_error(file.get()))};
        inflated += size;
        m_inflated += size;
        if (QString limit = PastLimit(entry.name, inflated, m_inflated); !limit.isEmpty())
            return {.limit = limit};
        if (!consume({buffer, qsizetype(size)}))
            return {ZIP_ER_WRITE};
    }
    return {};
}

} // namespace kanvix
