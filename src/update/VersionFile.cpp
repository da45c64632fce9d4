#include "update/VersionFile.h"

#include "base/SafeXml.h"

#include <QVersionNumber>
#include <QXmlStreamReader>

namespace kanvix {

VersionFile VersionFile::Read(const QByteArray& xml)
{
    VersionFile file;
    QXmlStreamReader reader;
    AddXmlData(reader, xml);
    const auto text = [&] { return reader.readElementText(QXmlStreamReader::IncludeChildElements); };
    while (!reader.atEnd()) {
        if (ReadNextSafely(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"mainDoc") {
            const QXmlStreamAttributes attributes = reader.attributes();
            file.version = attributes.value("version").toString();
            file.fileName = attributes.value("filename").toString();
            file.sha256 = attributes.value("sha256").toString();
        } else if (reader.name() == u"title") {
            file.notes += text() + "\n\n";
        } else if (reader.name() == u"item") {
            file.notes += text() + '\n';
        } else if (reader.name() == u"date") {
            file.notes += '\n' + text() + '\n';
        }
    }
    return file;
}

bool IsNewerVersion(const QString& remote, const QString& local)
{
    qsizetype end = 0;
    const QVersionNumber offered = QVersionNumber::fromString(remote, &end);
    const QVersionNumber running = QVersionNumber::fromString(local.left(local.lastIndexOf('.')));
    return end == remote.size() && offered.normalized() > running.normalized();
}

} // namespace kanvix
