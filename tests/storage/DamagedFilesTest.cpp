// Damaged packages and page files are opened, edited, painted and saved again. What that saves opens without
// a fault.
//
// KANVIX_DAMAGED_COUNT sets how many files a run tries, KANVIX_DAMAGED_FIRST the number of the first. Each
// file follows from its number alone, so a failure at number n comes back with FIRST=n and COUNT=1.

#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Zip.h"
#include "model/Mixins.h"
#include "storage/CustomizeLibrary.h"
#include "storage/Package.h"
#include "storage/Templates.h"
#include "support/Variants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <list>

namespace kanvix::test {
namespace {

constexpr int kDefaultCount = 80;

int Setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Two pages that hold every kind, groups within groups, links both ways, an icon and a picture.
void FillSeed(MainDoc& doc)
{
    const QString picture = *StoreInWorkFolder("p.png", PngBytes(Qt::red, {30, 20}));
    doc.CurrentPage().title = "First";
    doc.NewPage();
    doc.CurrentPage().title = "Second";
    doc.SetCurrentPage(0);
    ObjectList& objects = doc.CurrentObjects();
    for (int id = 0; id < kElementKindCount; ++id) {
        ObjectPtr object = CreateObject(KindId(id), {20.0 * (id % 10), 30.0 * (id / 10)});
        if (auto* linkTo = dynamic_cast<LinkTo*>(object.get()))
            linkTo->links = {doc.PageAt(2)->pageId, 0, doc.PageAt(1)->pageId};
        if (auto* icon = dynamic_cast<A_Icon*>(object.get()))
            icon->iconFile = picture;
        if (auto* image = dynamic_cast<A_Image*>(object.get()))
            image->imageFile = picture;
        objects.push_back(object);
    }
    const GroupPtr inner = GroupOf({CreateObject(KindId::Label), CreateObject(KindId::Link, {60, 0})});
    inner->name = "Inner";
    objects.push_back(GroupOf({inner, CreateObject(KindId::Button, {30, 40}), CreateObject(KindId::Table)}));
    doc.PageAt(2)->objects = {CreateObject(KindId::Label), GroupOf({CreateObject(KindId::Button)})};
}

/// Values that a page file should never hold.
const QStringList& WildValues()
{
    static const QStringList values =
        QString(
            "|-1|0|-0|1|2|3|4|7|8|99|127|128|-128|-129|255|256|65536|2147483647|2147483648|-2147483648|"
            "-2147483649|99999999999999999999|1e6|1e7|1e9|1e38|-1e38|3.5e38|1e300|-1e300|1e-45|nan|NaN|inf|"
            "-inf|infinity|0x10| 5|5 |1,2|x|true|True|false|#|#12345|#zzzzzz|#ffffffff|red|:|:/nothing|"
            "../p.png|/etc/passwd|p.png/|..|0,0,0|1,,2|2147483647,-2147483648|,|-5,-6|3,999999")
            .split('|');
    return values;
}

/// A long caption full of what the caption painters take apart: markers, escapes, separators, line ends.
QString GiantCaption(QRandomGenerator& random)
{
    static const QStringList pieces = {"*",   "_",   "-",  "&",    "[", "]",  "\\",  ",",
                                       "\\,", "\\r", "\n", "\n\n", " ", "  ", "[x]", "[ ]",
                                       "-x-", "* ",  "> ", "word", "W", "\t", "字"};
    QString caption;
    const int count = 1 + random.bounded(random.bounded(2) ? 60 : 6000);
    for (int i = 0; i < count; ++i)
        caption += pieces[random.bounded(pieces.size())];
    if (random.bounded(4) == 0)
        caption += QString(random.bounded(1, 20000), 'M');
    return caption;
}

/// Attributes that an element may lack, and so gain.
constexpr const char* kExtraNames[] = {"objectID", "selectedIndex", "link", "x", "width", "font-size"};

/// The page with attributes, kinds and captions replaced by wild ones, and some elements buried deep.
QByteArray WithWildValues(const QByteArray& page, QRandomGenerator& random)
{
    const int changes = 1 + random.bounded(random.bounded(2) ? 4 : 40);
    QList<int> elements; // Which start tags to change, counted from 0.
    for (int i = 0; i < changes; ++i)
        elements += random.bounded(400);
    const int buried = random.bounded(3) == 0 ? random.bounded(400) : -1;
    const int depth = random.bounded(2) ? random.bounded(1, 40) : random.bounded(400, 700);

    QByteArray result;
    QXmlStreamWriter xml(&result);
    QList<int> closings; // For each open element, how many buried levels its end tag closes too.
    int index = 0;
    for (QXmlStreamReader reader(page); !reader.atEnd();) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            const bool buries = index == buried && (name == "object" || name == "objects");
            if (buries) {
                for (int i = 0; i < depth; ++i) {
                    xml.writeStartElement(random.bounded(2) ? "objects" : "object");
                    xml.writeAttribute("objectID", random.bounded(3) ? "76" : "0");
                }
            }
            closings += buries ? depth : 0;
            xml.writeStartElement(name);
            QXmlStreamAttributes attributes = reader.attributes();
            for (int n = int(elements.count(index)); n > 0; --n) {
                const QString value = WildValues()[random.bounded(WildValues().size())];
                // Each name once, so that the file stays well-formed.
                const QString attribute =
                    !attributes.isEmpty() && random.bounded(4)
                        ? attributes[random.bounded(attributes.size())].name().toString()
                        : kExtraNames[random.bounded(int(std::size(kExtraNames)))];
                attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                                [&](const auto& a) { return a.name() == attribute; }),
                                 attributes.end());
                attributes.append(attribute, value);
            }
            xml.writeAttributes(attributes);
            if (name == "p" && elements.contains(index)) {
                xml.writeCharacters(GiantCaption(random));
                reader.skipCurrentElement();
                xml.writeEndElement();
                closings.removeLast();
            }
            ++index;
            break;
        }
        case QXmlStreamReader::EndElement:
            xml.writeEndElement();
            for (int i = closings.takeLast(); i > 0; --i)
                xml.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            xml.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    return result;
}

/// The bytes with a few of them changed, dropped, repeated or cut off.
QByteArray Mutated(QByteArray bytes, QRandomGenerator& random)
{
    for (int n = 1 + random.bounded(random.bounded(2) ? 4 : 40); n > 0 && !bytes.isEmpty(); --n) {
        const qsizetype at = random.bounded(bytes.size());
        switch (random.bounded(6)) {
        case 0:
            bytes[at] = char(random.bounded(256));
            break;
        case 1:
            bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
            break;
        case 2:
            bytes.remove(at, random.bounded(1, 64));
            break;
        case 3:
            bytes.insert(at, bytes.mid(random.bounded(bytes.size()), random.bounded(1, 256)));
            break;
        case 4:
            bytes.insert(at, "<>&\"'/=!?-[]\0"[random.bounded(13)]);
            break;
        default:
            bytes.truncate(at);
            break;
        }
    }
    return bytes;
}

/// The archive with sizes and counts in its headers replaced by wild ones: what an entry claims to hold, in
/// its local header and in the central directory, and how many entries and bytes the directory claims.
QByteArray WithWildSizes(QByteArray bytes, QRandomGenerator& random)
{
    struct Field
    {
        QByteArray signature;
        QList<std::pair<int, int>> at; // Offsets behind the signature, and sizes.
    };
    static const Field fields[] = {
        {"PK\3\4", {{18, 4}, {22, 4}, {26, 2}, {28, 2}}},
        {"PK\1\2", {{20, 4}, {24, 4}, {28, 2}, {30, 2}, {42, 4}}},
        {"PK\5\6", {{8, 2}, {10, 2}, {12, 4}, {16, 4}}},
    };
    static constexpr quint32 kValues[] = {0,      1,       2,          7,          0x7fff,
                                          0xffff, 0x10000, 0x7fffffff, 0xfffffffe, 0xffffffff};
    for (int n = 1 + random.bounded(random.bounded(2) ? 3 : 12); n > 0; --n) {
        const Field& field = fields[random.bounded(int(std::size(fields)))];
        QList<qsizetype> found;
        for (qsizetype at = bytes.indexOf(field.signature); at >= 0;
             at = bytes.indexOf(field.signature, at + 1))
            found += at;
        if (found.isEmpty())
            continue;
        const auto [offset, size] = field.at[random.bounded(field.at.size())];
        const qsizetype at = found[random.bounded(found.size())] + offset;
        if (at + size > bytes.size())
            continue;
        quint32 old = 0;
        for (int i = 0; i < size; ++i)
            old |= quint32(quint8(bytes[at + i])) << (8 * i);
        const quint32 value = random.bounded(2) ? kValues[random.bounded(int(std::size(kValues)))]
                                                : old + quint32(random.bounded(-3, 4));
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char(value >> (8 * i));
    }
    return bytes;
}

/// Paints the document the ways the program does: the pages, the fitted previews, the canvas with frames.
void Paint(MainDoc& doc)
{
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const auto& page : doc.Pages()) {
        RenderPage(painter, *page);
        RenderFitted(painter, image.rect(), *page);
    }
    doc.AddToSelection(doc.CurrentObjects(), false);
    for (const auto decoration : {PagePainter::Decoration::Frames, PagePainter::Decoration::Resizing}) {
        const PagePainter canvas(doc, image.size(), 0.5f);
        canvas.Paint(painter, QRectF(0, 0, 240, 180), decoration);
    }
    RenderSelection(painter, doc);
    doc.ClearSelection();
}

/// A copy of the current page, on which every element is fitted to its content and then stretched, as edits
/// do.
void EditACopy(MainDoc& doc)
{
    doc.ClonePage(doc.CurrentNumber(), doc.CurrentPage());
    for (const ObjectPtr& object : doc.CurrentObjects()) {
        object->AutoSize();
        object->ResizeByHandle(BottomRightHandle, object->Rect().bottomRight() * 2);
        object->Normalize();
    }
}

QString PagesXml(const MainDoc& doc)
{
    QString xml;
    for (const auto& page : doc.Pages())
        xml += XmlOf(page->objects, doc);
    return xml;
}

/// Reads the page as the customize library, which saves and reads it again, and puts its elements on the
/// page.
ReadOutcome ReadAsLibrary(MainDoc& doc, const QByteArray& page, const QByteArray& picture)
{
    const QString folder = g_DataDir + "/customize/";
    QDir().mkpath(folder);
    EXPECT_TRUE(WriteFile(folder + "Customize.xml", page) && WriteFile(folder + "p.png", picture));
    CustomizeLibrary library;
    const Status loaded = library.LoadCustomizeLibrary().read;
    // A file that could not be read whole is kept as it was; removed, so that the copies do not pile up.
    const QString kept = g_DataDir + "/Customize.damaged.xml";
    EXPECT_EQ(QFileInfo::exists(kept), !loaded);
    if (!loaded) {
        EXPECT_EQ(ContentOf(kept), page);
    }
    QFile::remove(kept);
    library.Add(*CreateObject(KindId::Label));
    EXPECT_TRUE(library.SaveCustomizeLibrary(doc));
    CustomizeLibrary again;
    EXPECT_TRUE(again.LoadCustomizeLibrary());
    EXPECT_EQ(again.Objects().size(), library.Objects().size());
    doc.CurrentObjects() = CloneAll(again.Objects());
    return {true, loaded ? QStringList() : QStringList{loaded.Error()}};
}

/// The first line in which the texts differ, or nothing.
QString FirstDifference(const QString& a, const QString& b)
{
    const QStringList linesA = a.split('\n');
    const QStringList linesB = b.split('\n');
    for (qsizetype i = 0; i < std::max(linesA.size(), linesB.size()); ++i) {
        const QString lineA = linesA.value(i), lineB = linesB.value(i);
        if (lineA != lineB)
            return QString("line %1:\n%2\n%3").arg(QString::number(i + 1), lineA.left(300), lineB.left(300));
    }
    return {};
}

/// Edits and paints what was read, and saves it if anything was. What a save makes of damage stays as it is
/// from then on.
void EditPaintAndSaveAgain(MainDoc& doc, const ReadOutcome& outcome)
{
    EditACopy(doc);
    Paint(doc);
    if (!outcome.read)
        return;
    const QString saved = TempPath("saved.kanvix");
    ASSERT_TRUE(SavePackage(doc, saved));
    MainDoc again;
    ASSERT_EQ(OpenPackage(again, saved, false).errors, QStringList());
    ASSERT_TRUE(SavePackage(again, saved));
    MainDoc third;
    ASSERT_EQ(OpenPackage(third, saved, false).errors, QStringList());
    ASSERT_EQ(FirstDifference(PagesXml(third), PagesXml(again)), "");
}

} // namespace

TEST(DamagedFiles, OpenPaintAndSaveAgain)
{
    MainDoc seed;
    FillSeed(seed);
    const QString seedPath = TempPath("seed.kanvix");
    ASSERT_TRUE(WritePackage(seed, seedPath));
    const QByteArray package = ContentOf(seedPath);
    QSet<QString> attachments;
    const QByteArray pages[] = {seed.Pages()[0]->Save(seed, attachments),
                                seed.Pages()[1]->Save(seed, attachments)};
    const ZipFiles files = [&] {
        ZipReader archive;
        EXPECT_FALSE(archive.Open(seedPath).Failed());
        ZipFiles contents;
        for (const ZipReader::Entry& entry : archive.Entries())
            EXPECT_FALSE(archive.Read(entry, contents[entry.name]).Failed());
        return contents;
    }();

    const int first = Setting("KANVIX_DAMAGED_FIRST", 0);
    const int count = Setting("KANVIX_DAMAGED_COUNT", kDefaultCount);
    const QString path = TempPath("damaged.kanvix");
    MakeFile("p.png", files.at("p.png"));
    for (int number = first; number < first + count; ++number) {
        SCOPED_TRACE(number);
        QRandomGenerator random(number);
        const int form = random.bounded(4);
        const QByteArray& original = pages[random.bounded(2)];
        const bool mutateBytes = form == 1 || (form == 3 && random.bounded(2));
        const QByteArray page = form == 0     ? QByteArray()
                                : mutateBytes ? Mutated(original, random)
                                              : WithWildValues(original, random);
        ZipFiles damaged = files;
        damaged[PageFileName(random.bounded(2))] = page;
        if (form == 0)
            MakeFile("damaged.kanvix",
                     random.bounded(2) ? Mutated(package, random) : WithWildSizes(package, random));
        else
            ASSERT_FALSE(WriteZip(path, damaged).Failed());

        // A loose page file finds its pictures beside it.
        MainDoc doc;
        const ReadOutcome outcome = form < 3            ? OpenPackage(doc, path, false)
                                    : random.bounded(2) ? ReadPageFile(doc, MakeFile("page.xml", page))
                                                        : ReadAsLibrary(doc, page, files.at("p.png"));
        ASSERT_NO_FATAL_FAILURE(EditPaintAndSaveAgain(doc, outcome));
        if (const int done = number + 1 - first; done % 1000 == 0)
            fprintf(stderr, "%d damaged files\n", done);
    }
}

// Each file of the folder once broke a reader. Named by what it holds: a page file, a package, a template
// archive or a customize library.
TEST(HostileFixtures, OpenPaintAndSaveAgain)
{
    const QDir folder(KANVIX_HOSTILE_DIR);
    const QStringList names = folder.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    const QString documents = TempPath("templates/");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = ContentOf(folder.filePath(name));
        std::list<MainDoc> docs(1);
        QList<ReadOutcome> outcomes;
        QElapsedTimer timer;
        timer.start();
        if (name.endsWith("Customize.xml")) {
            outcomes += ReadAsLibrary(docs.front(), bytes, {});
        } else if (name.endsWith(".kanvixs")) {
            QDir(documents).removeRecursively();
            QDir().mkpath(documents);
            const Status imported = ImportTemplates(MakeFile("fixture.kanvixs", bytes), documents);
            outcomes += ReadOutcome{bool(imported)};
            for (const QString& imported : ListTemplates(documents)) {
                docs.emplace_back();
                outcomes += OpenPackage(docs.back(), TemplatePackage(documents, imported), false);
            }
        } else if (name.endsWith(".kanvix")) {
            outcomes += OpenPackage(docs.front(), MakeFile("fixture.kanvix", bytes), false);
        } else {
            outcomes += ReadPageFile(docs.front(), MakeFile("page.xml", bytes));
        }
        EXPECT_LT(timer.elapsed(), kHangMs);
        auto outcome = outcomes.cbegin();
        for (MainDoc& doc : docs)
            ASSERT_NO_FATAL_FAILURE(EditPaintAndSaveAgain(doc, *outcome++));
    }
}

} // namespace kanvix::test
