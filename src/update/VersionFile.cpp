#include "update/VersionFile.h"

#include "base/SafeXml.h"

#include <QVersionNumber>

namespace kanvix {

VersionFile VersionFile::Read(const QByteArray& xml)
{
    VersionFile file;
    SafeXml reader(xml);
    const auto text = [&] { return reader.ReadElementText(QXmlStreamReader::IncludeChildElements); };
    while (!reader.AtEnd()) {
        if (reader.ReadNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.Reader().name();
        if (name == u"mainDoc") {
            const QXmlStreamAttributes attributes = reader.Reader().attributes();
            file.version = attributes.value("version").toString();
            file.fileName = attributes.value("filename").toString();
            file.sha256 = attributes.value("sha256").toString();
        } else if (name == u"title") {
            file.notes += text() + "\n\n";
        } else if (name == u"item") {
            file.notes += text() + '\n';
        } else if (name == u"date") {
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
