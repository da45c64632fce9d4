#include "Bench.h"
#include "base/Globals.h"
#include "base/Zip.h"
#include "storage/Package.h"
#include "support/HostileFiles.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QXmlStreamWriter>

#include <zip.h>

namespace kanvix::bench {
namespace {

// 50 pages of 200 elements, saved.
struct Sample
{
    Sample()
    {
        FillDocument(doc, 50, MakeObjects(200, 20, CommonKinds()));
        QSet<QString> attachments;
        pageXml = doc.CurrentPage().Save(doc, attachments);
        Save();
    }

    void Save()
    {
        if (!SavePackage(doc, path))
            qFatal("cannot save");
    }

    MainDoc doc;
    QByteArray pageXml;
    const QString path = g_DataDir + "/bench.kanvix";
};

struct Token
{
    QXmlStreamReader::TokenType type;
    QString text;
    QList<std::pair<QString, QString>> attributes = {};
};

QList<Token> Tokens(const QByteArray& xml)
{
    QList<Token> tokens;
    for (QXmlStreamReader reader(xml); !reader.atEnd();) {
        reader.readNext();
        if (reader.isWhitespace())
            continue;
        tokens.append(
            {reader.tokenType(), (reader.isCharacters() ? reader.text() : reader.name()).toString()});
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            tokens.last().attributes.append({attribute.name().toString(), attribute.value().toString()});
    }
    return tokens;
}

QByteArray Replay(const QList<Token>& tokens)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    for (const Token& token : tokens) {
        if (token.type == QXmlStreamReader::StartElement) {
            writer.writeStartElement(token.text);
            for (const auto& [name, value] : token.attributes)
                writer.writeAttribute(name, value);
        } else if (token.type == QXmlStreamReader::Characters) {
            writer.writeCharacters(token.text);
        } else if (token.type == QXmlStreamReader::EndElement) {
            writer.writeEndElement();
        }
    }
    return bytes;
}

void OpenFiftyPages(benchmark::State& state)
{
    const Sample sample;
    const auto open = [&] {
        MainDoc doc;
        if (!OpenPackage(doc, sample.path, false).errors.isEmpty())
            qFatal("cannot open");
    };
    const auto tokenise = [&] {
        for (int page = 0; page < sample.doc.PageCount(); ++page) {
            for (QXmlStreamReader reader(sample.pageXml); !reader.atEnd();)
                reader.readNext();
        }
    };
    CompareWith(state, open, tokenise, 3);
}
KANVIX_BENCHMARK(OpenFiftyPages);

void SaveFiftyPages(benchmark::State& state)
{
    Sample sample;
    const QList<Token> tokens = Tokens(sample.pageXml);
    const auto writeBare = [&] {
        QList<QByteArray> pages;
        zip_t* archive = zip_open(qPrintable(sample.path + ".zip"), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (int page = 0; page < sample.doc.PageCount(); ++page) {
            const QByteArray& xml = pages.emplace_back(Replay(tokens));
            const zip_int64_t index =
                zip_file_add(archive, QByteArray::number(page).constData(),
                             zip_source_buffer(archive, xml.constData(), xml.size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 6);
        }
        zip_close(archive);
    };
    CompareWith(
        state, [&] { sample.Save(); }, writeBare, 2);
}
KANVIX_BENCHMARK(SaveFiftyPages);

// A package of 9,000 small pictures, about 1.5 MB, each a PNG of a colour of its own, all on one page.
QString SmallPicturePackage()
{
    constexpr int kPictures = 9000;
    ZipFiles files;
    QByteArrayList names;
    for (int i = 0; i < kPictures; ++i) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(QRgb(0x10000 + i * 7919)));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        names += "picture" + QByteArray::number(i) + ".png";
        files[names.last()] = png.data();
    }
    files["manifest.xml"] = "<manifest><file/></manifest>";
    files["page0.xml"] = test::ImagePage(names);
    const QString path = g_DataDir + "/small-pictures.kanvix";
    if (const ZipError error = WriteZip(path, files); error.Failed())
        qFatal("cannot write: %s", qPrintable(error.Text()));
    return path;
}

// Opening copies each picture into the work folder, which is scratch: it should cost little more than
// unpacking the archive bare.
void OpenNineThousandSmallPictures(benchmark::State& state)
{
    const QString path = SmallPicturePackage();
    const QString bare = g_DataDir + "/bare/";
    const auto open = [&] {
        MainDoc doc;
        if (!OpenPackage(doc, path, false).Whole())
            qFatal("cannot open");
    };
    const auto unpack = [&] {
        ZipReader archive;
        if (archive.Open(path).Failed())
            qFatal("cannot open");
        for (const ZipReader::Entry& entry : archive.Entries()) {
            if (archive.Extract(entry, bare + entry.name).Failed())
                qFatal("cannot unpack");
        }
    };
    // Each run finds the folders as the first open of a run does, so that every picture is written again.
    const auto cleanUp = [&] {
        for (const QString& folder : {bare, g_UnzipDir}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        for (const QString& name : QDir(g_WorkDir).entryList({"picture*.png"}, QDir::Files))
            QFile::remove(g_WorkDir + name);
    };
    cleanUp();
    CompareWith(state, open, unpack, 2, cleanUp);
}
KANVIX_BENCHMARK(OpenNineThousandSmallPictures);

} // namespace
} // namespace kanvix::bench
