// Files that are small on disk and claim or expand to a great deal cost no more than their real content.

#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Limits.h"
#include "base/SafeXml.h"
#include "base/Zip.h"
#include "elements/graphics/Image.h"
#include "model/PagePainter.h"
#include "storage/CustomizeLibrary.h"
#include "storage/Package.h"
#include "storage/Templates.h"
#include "support/Variants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtEndian>

#include <zlib.h>

namespace kanvix::test {
namespace {

// Loose enough that only a hang misses it.
constexpr qint64 kHangMs = 5000;

quint32 Crc32(QByteArrayView bytes, quint32 crc = 0)
{
    // Without bytes zlib would start again.
    return bytes.isEmpty()
               ? crc
               : quint32(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

/// Writes a deflate stream with the fixed codes, least significant bit first.
class Deflater
{
public:
    Deflater() { Bits(0b011, 3); } // The last block, with fixed codes.

    void Literal(quint8 byte)
    {
        if (byte < 144)
            Code(0x30 + byte, 8);
        else
            Code(0x190 + byte - 144, 9);
    }
    /// A copy of length 3 to 258 from a distance of 1 to 32768.
    void Copy(int length, int distance)
    {
        static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int code = 0;
        while (code + 1 < int(std::size(kBase)) && kBase[code + 1] <= length)
            ++code;
        const int symbol = 257 + code;
        if (symbol < 280)
            Code(symbol - 256, 7);
        else
            Code(0xc0 + symbol - 280, 8);
        Bits(length - kBase[code], kExtra[code]);
        // Distance codes come in pairs, each pair with one extra bit more than the one before.
        int far = 0, base = 1, extra = 0;
        while (base + (1 << extra) <= distance) {
            base += 1 << extra;
            ++far;
            extra = std::max(0, far / 2 - 1);
        }
        Code(far, 5);
        Bits(distance - base, extra);
    }
    QByteArray Finish()
    {
        Code(0, 7); // The end of the block.
        if (m_used)
            m_bytes += char(m_byte);
        return m_bytes;
    }

private:
    // Huffman codes go most significant bit first.
    void Code(int code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            Bits((code >> i) & 1, 1);
    }
    void Bits(int value, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_byte |= ((value >> i) & 1) << m_used;
            if (++m_used == 8) {
                m_bytes += char(m_byte);
                m_byte = m_used = 0;
            }
        }
    }

    QByteArray m_bytes;
    int m_byte = 0;
    int m_used = 0;
};

struct Entry
{
    QByteArray name;
    QByteArray deflated;
    quint32 crc = 0;
    quint32 size = 0;
};

/// An entry of the unit written so many times, which deflates to about a hundred-and-fiftieth of it.
Entry Repeated(const QByteArray& name, const QByteArray& head, const QByteArray& unit, qint64 count,
               const QByteArray& tail)
{
    const qint64 size = head.size() + unit.size() * count + tail.size();
    Deflater deflater;
    quint32 crc = Crc32(head);
    for (const char byte : head + unit)
        deflater.Literal(byte);
    for (qint64 left = unit.size() * (count - 1); left > 0;) {
        const int length = int(std::min<qint64>(left, 258));
        if (length < 3) {
            for (int i = 0; i < length; ++i)
                deflater.Literal(unit[i]);
        } else {
            deflater.Copy(length, int(unit.size()));
        }
        left -= length;
    }
    // The content repeats, so its check sum is that of repeated pieces.
    const QByteArray piece = unit.repeated(std::max<qsizetype>(1, (1 << 20) / unit.size()));
    qint64 done = 0;
    for (; done + piece.size() <= unit.size() * count; done += piece.size())
        crc = Crc32(piece, crc);
    crc = Crc32(unit.repeated((unit.size() * count - done) / unit.size()), crc);
    for (const char byte : tail)
        deflater.Literal(byte);
    return {name, deflater.Finish(), Crc32(tail, crc), quint32(size)};
}

Entry Small(const QByteArray& name, const QByteArray& content)
{
    Deflater deflater;
    for (const char byte : content)
        deflater.Literal(byte);
    return {name, deflater.Finish(), Crc32(content), quint32(content.size())};
}

void Put(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
}

/// A ZIP archive of the entries, each deflated, with sizes and check sums as they are.
QByteArray Zipped(const QList<Entry>& entries)
{
    QByteArray bytes, directory;
    for (const Entry& entry : entries) {
        const auto header = [&](QByteArray& to, bool central) {
            Put(to, central ? 0x02014b50 : 0x04034b50, 4);
            if (central)
                Put(to, 20, 2);
            for (const quint32 value : {20u, 0u, 8u, 0u, 0u})
                Put(to, value, 2);
            Put(to, entry.crc, 4);
            Put(to, quint32(entry.deflated.size()), 4);
            Put(to, entry.size, 4);
            Put(to, quint32(entry.name.size()), 2);
            Put(to, 0, 2);
            if (central) {
                for (int i = 0; i < 3; ++i)
                    Put(to, 0, 2); // No comment, the first disk, no internal attributes.
                Put(to, 0, 4);
                Put(to, quint32(bytes.size()), 4);
            }
            to += entry.name;
        };
        header(directory, true);
        header(bytes, false);
        bytes += entry.deflated;
    }
    const quint32 offset = quint32(bytes.size());
    bytes += directory;
    Put(bytes, 0x06054b50, 4);
    Put(bytes, 0, 4);
    Put(bytes, quint32(entries.size()), 2);
    Put(bytes, quint32(entries.size()), 2);
    Put(bytes, quint32(directory.size()), 4);
    Put(bytes, offset, 4);
    Put(bytes, 0, 2);
    return bytes;
}

Entry Blanks(const QByteArray& name, qint64 count)
{
    return Repeated(name, {}, " ", count, {});
}

/// The entry with headers that understate what it holds.
Entry ClaimingLittle(Entry entry)
{
    entry.size = 100;
    return entry;
}

QList<Entry> ManyEntries(int count)
{
    QList<Entry> entries{Small("manifest.xml", "<manifest/>")};
    for (int i = 1; i < count; ++i)
        entries += Small(QString("p%1.png").arg(i).toUtf8(), {});
    return entries;
}

/// A page with one label whose caption uses an entity so many times. Parameter entities are expanded in the
/// declaration itself.
QByteArray WithEntity(const QByteArray& root, bool parameter)
{
    const QByteArray value(4000, 'x');
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!-- made -->\n<!DOCTYPE " + root + " [\n";
    xml += parameter ? "<!ENTITY % p \"<!ENTITY a '" + value + "'>\">" + QByteArray("%p;").repeated(100'000)
                     : "<!ENTITY a \"" + value + "\">";
    xml += "]>\n<" + root + "><objects><object objectID='0'><text><p>";
    return xml + QByteArray("&a;").repeated(250'000) + "</p></text></object></objects></" + root + ">";
}

QByteArray Png(quint32 width, quint32 height)
{
    QByteArray header = "IHDR";
    Put(header, qToBigEndian(width), 4);
    Put(header, qToBigEndian(height), 4);
    header += QByteArray("\x08\x06\0\0\0", 5);
    QByteArray png = "\x89PNG\r\n\x1a\n";
    Put(png, qToBigEndian(quint32(13)), 4);
    png += header;
    Put(png, qToBigEndian(Crc32(header)), 4);
    return png + QByteArray(64, '\0');
}

QByteArray ImagePage(const QByteArrayList& pictures)
{
    QByteArray objects;
    for (const QByteArray& picture : pictures) {
        objects += "<object objectID='" + QByteArray::number(int(KindId::Image)) + "'><properties image='"
                   + picture + "'/></object>";
    }
    return "<kanvix><objects>" + objects + "</objects></kanvix>";
}

QByteArray Gzipped(const Entry& entry)
{
    QByteArray bytes("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    bytes += entry.deflated;
    Put(bytes, entry.crc, 4);
    Put(bytes, entry.size, 4);
    return bytes;
}

const QByteArray kSvgStart = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>";

QString Parse(const QString& path)
{
    return "Parse error in file " + path + " at line 3, column 0:\n" + NoDocumentTypeReason();
}

QString Limit(const QString& text)
{
    return "Open file error.\n" + text;
}

ReadOutcome Refused(const Status& status)
{
    return {bool(status), status ? QStringList() : QStringList{status.Error()}};
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(HostileFiles, CostNoMoreThanTheirContent)
{
    const QString package = TempPath("hostile.kanvix");
    const QString archive = TempPath("hostile.kanvixs");
    const QString documents = TempPath("documents/");
    QDir().mkpath(documents);
    const QString page = TempPath("page.xml");
    const QString library = g_DataDir + "/customize/Customize.xml";
    const QByteArray manifest = "<manifest><file/></manifest>";
    const QList<Entry> archiveSum = [] {
        QList<Entry> entries;
        const Entry blanks = Blanks({}, kMaxEntryBytes - (1 << 20));
        for (int i = 0; i * qint64(blanks.size) <= kMaxArchiveBytes; ++i)
            entries += ClaimingLittle(
                {QString("b%1.png").arg(i).toUtf8(), blanks.deflated, blanks.crc, blanks.size});
        return entries;
    }();
    const auto withPicture = [&](const QByteArray& name, const QByteArray& picture) {
        return [&, name, picture] {
            MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                               Small("page0.xml", ImagePage({name})), Small(name, picture)}));
        };
    };
    // It counts as a missing picture, whose name the element keeps.
    const auto missingPicture = [](const MainDoc& doc) {
        const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().at(0));
        EXPECT_FALSE(image.imageFile.isEmpty());
        EXPECT_TRUE(image.ImagePicture().IsNull());
    };
    const Entry largePage = Blanks("page0.xml", kMaxEntryBytes + (1 << 20));
    // Forty pictures of 124 MiB each once decoded, in a package of a few kilobytes.
    const auto fortyLargePictures = [] {
        const QByteArray photo = RgbPngBytes(Qt::red, {5700, 5700});
        QByteArrayList names;
        QList<Entry> entries;
        for (int i = 0; i < 40; ++i) {
            names += "photo" + QByteArray::number(i) + ".png";
            entries += Small(names.last(), photo);
        }
        entries.prepend(Small("page0.xml", ImagePage(names)));
        entries.prepend(Small("manifest.xml", "<manifest><file/></manifest>"));
        MakeFile("hostile.kanvix", Zipped(entries));
    };
    const qsizetype pages = kMaxEntryBytes / 7 - 100'000; // As many as fit into one entry as "<file/>".

    const struct
    {
        const char* name;
        std::function<void()> make;
        std::function<ReadOutcome(MainDoc&)> open;
        bool read;
        QStringList errors;
        std::function<void(const MainDoc&)> check = {};
    } rows[] = {
        {"a page that inflates past the limit of an entry",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                Blanks("page0.xml", kMaxEntryBytes + (1 << 20))}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The entry \"page0.xml\" inflates past the limit of 128 MiB for one entry.")}},
        {"entries that inflate past the limit of an archive",
         [&] { MakeFile("hostile.kanvix", Zipped(QList{Small("manifest.xml", manifest)} + archiveSum)); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, true); },
         false,
         {Limit(QString("The entry \"%1\" inflates past the limit of 1 GiB for a whole archive.")
                    .arg(archiveSum.last().name))}},
        {"too many entries",
         [&] { MakeFile("hostile.kanvix", Zipped(ManyEntries(kMaxArchiveEntries + 1))); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The entry \"p10000.png\" is past the limit of 10000 entries for an archive.")}},
        {"a template archive of too many entries",
         [&] { MakeFile("hostile.kanvixs", Zipped(ManyEntries(kMaxArchiveEntries + 1))); },
         [&](MainDoc&) { return Refused(ImportTemplates(archive, documents)); },
         false,
         {"Cannot read file hostile.kanvixs:\n"
          "The entry \"p10000.png\" is past the limit of 10000 entries for an archive."}},
        {"a template archive with a large entry",
         [&] {
             MakeFile("hostile.kanvixs",
                      Zipped({Small("a.png", "x"), Blanks("b.kanvix", kMaxEntryBytes + 1)}));
         },
         [&](MainDoc&) { return Refused(ImportTemplates(archive, documents)); },
         false,
         {"Cannot read file hostile.kanvixs:\n"
          "The entry \"b.kanvix\" inflates past the limit of 128 MiB for one entry."}},
        {"a page file that declares an entity",
         [&] { MakeFile("page.xml", WithEntity("kanvix", false)); },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         false,
         {Parse(page)}},
        {"a manifest that declares a parameter entity",
         [&] { MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", WithEntity("manifest", true))})); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Parse(g_UnzipDir + "manifest.xml")}},
        {"a library that declares an entity",
         [&] {
             QDir().mkpath(QFileInfo(library).path());
             ASSERT_TRUE(WriteFile(library, WithEntity("kanvix", false)));
         },
         [&](MainDoc&) {
             CustomizeLibrary customize;
             const LibraryLoad loaded = customize.LoadCustomizeLibrary();
             EXPECT_TRUE(customize.Objects().empty());
             EXPECT_EQ(ContentOf(*loaded.kept), ContentOf(library));
             return Refused(loaded.read);
         },
         false,
         {Parse(library)}},
        {"the predefined entities and character references",
         [&] {
             MakeFile("page.xml", "<kanvix><objects><object><text><p>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;"
                                  "</p></text></object></objects></kanvix>");
         },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         true,
         {},
         [](const MainDoc& doc) { EXPECT_EQ(doc.PageAt(2)->objects.at(0)->caption, "&<>\"'AB"); }},
        {"a picture whose header claims a huge size",
         withPicture("big.png", Png(60'000, 60'000)),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        {"a compressed drawing that declares an entity",
         withPicture("drawing.svg", Gzipped(Small({}, QByteArray(WithEntity("svg", false))
                                                          .replace("<svg>", kSvgStart)
                                                          .replace("<objects><object objectID='0'>", "")
                                                          .replace("</object></objects>", "")))),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        {"a compressed drawing that inflates past the limit of an entry",
         withPicture("drawing.svg",
                     Gzipped(Repeated({}, kSvgStart + "<!--", " ", kMaxEntryBytes, "--></svg>"))),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        {"forty pictures that are large once decoded",
         fortyLargePictures,
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) {
             ASSERT_EQ(doc.CurrentObjects().size(), 40u);
             const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().back());
             EXPECT_EQ(image.ImagePicture().Size(), QSize(5700, 5700));
             // Painted at once: the pictures are decoded meanwhile, and show when they are ready.
             QElapsedTimer timer;
             timer.start();
             QImage view(1920, 1080, QImage::Format_RGB32);
             QPainter painter(&view);
             RenderPage(painter, doc.CurrentPage());
             EXPECT_LT(timer.elapsed(), kHangMs);
         }},
        {"a manifest that names millions of pages",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Repeated("manifest.xml", "<manifest>", "<file/>", pages, "</manifest>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {"Cannot find file " + g_UnzipDir + "page0.xml"}},
    };

    const QString before = MakeFile("before.txt", "kept");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.make();
        ASSERT_TRUE(WriteFile(g_UnzipDir + "stale.xml", "x"));
        MainDoc doc;
        doc.CurrentPage().title = "Old";
        doc.CurrentObjects() = {CreateObject(KindId::Label)};
        QElapsedTimer timer;
        timer.start();
        const ReadOutcome outcome = row.open(doc);
        EXPECT_LT(timer.elapsed(), kHangMs);
        EXPECT_EQ(outcome.read, row.read);
        EXPECT_EQ(outcome.errors, row.errors);
        EXPECT_EQ(Listing(documents), QStringList());
        if (!row.read) {
            EXPECT_EQ(doc.PageCount(), 1);
            EXPECT_EQ(doc.CurrentPage().title, "Old");
            EXPECT_EQ(doc.CurrentObjects().size(), 1);
            EXPECT_TRUE(doc.FilePath().isEmpty());
        }
        if (outcome.errors.join("").startsWith("Open file error.")) {
            EXPECT_EQ(Listing(g_UnzipDir), QStringList());
        }
        if (row.check)
            row.check(doc);
    }
}

TEST(HostileFiles, WhatCouldNotBeReadBackIsNotWritten)
{
    const QString path = MakeFile("old.kanvix", "old");
    ZipFiles many;
    for (int i = 0; i <= kMaxArchiveEntries; ++i)
        many[QString("p%1.png").arg(i, 5, 10, QChar('0'))] = {};
    const QByteArray large(kMaxEntryBytes / 2 + 1, ' ');
    const struct
    {
        ZipFiles files;
        QString error;
    } cases[] = {
        {many, "The entry \"p10000.png\" is past the limit of 10000 entries for an archive."},
        {{{"page0.xml", QByteArray(kMaxEntryBytes + 1, ' ')}},
         "The entry \"page0.xml\" inflates past the limit of 128 MiB for one entry."},
        {[&] {
             ZipFiles files;
             for (int i = 0; i * (large.size() - 1) <= kMaxArchiveBytes; ++i)
                 files[QString("p%1.png").arg(i, 2, 10, QChar('0'))] = large;
             return files;
         }(),
         QString("The entry \"p%1.png\" inflates past the limit of 1 GiB for a whole archive.")
             .arg(kMaxArchiveBytes / large.size(), 2, 10, QChar('0'))},
    };
    for (const auto& [files, error] : cases) {
        EXPECT_EQ(WriteZip(path, files).Text(), error);
        EXPECT_EQ(ContentOf(path), "old");
    }
}

} // namespace kanvix::test
