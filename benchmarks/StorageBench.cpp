#include "Bench.h"
#include "storage/Package.h"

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

} // namespace
} // namespace kanvix::bench
