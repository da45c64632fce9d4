#pragma once

#include "elements/Factory.h"
#include "storage/PageXmlReader.h"
#include "support/Documents.h"

#include <QDomDocument>

namespace kanvix::test {

template <class T>
std::shared_ptr<T> Make(KindId id, const QPointF& position = {})
{
    return std::dynamic_pointer_cast<T>(CreateObject(id, position));
}

/// The elements of a page file with this text. Their links hold page numbers.
inline ObjectList ReadObjects(const QString& xml)
{
    QFile file(TempPath("page.xml"));
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file.write(xml.toUtf8());
    LoadContext context{TempPath("") + '/'};
    const std::unique_ptr<MainPage> page = PageXmlReader(file.fileName(), context).ReadPage();
    return page ? page->objects : ObjectList();
}

/// The names of the attributes of the first element with that tag, in file order and separated by blanks.
inline QString AttributeNames(const QString& xml, const QString& tag)
{
    for (QXmlStreamReader reader(xml); !reader.atEnd();) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != tag)
            continue;
        QStringList names;
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            names += attribute.name().toString();
        return names.join(' ');
    }
    return "-";
}

/// The XML with an attribute of the first element with that tag set to the value.
inline QString WithAttribute(const QString& xml, const QString& tag, const QString& name,
                             const QString& value)
{
    QDomDocument document;
    document.setContent(xml);
    document.elementsByTagName(tag).at(0).toElement().setAttribute(name, value);
    return document.toString();
}

} // namespace kanvix::test
