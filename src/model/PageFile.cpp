#include "model/PageFile.h"

#include "model/Mixins.h"
#include "model/ObjectGroup.h"

#include <cmath>

namespace kanvix {

using namespace Qt::StringLiterals;

QString RealText(double value)
{
    // Most coordinates are whole, and formatting an integer is several times faster.
    const bool whole = std::abs(value) < 1e6 && value == std::trunc(value);
    return whole ? QString::number(int(value)) : QString::number(value, 'g', 6);
}

QString BoolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

float ParseReal(QStringView text)
{
    const float value = text.toFloat();
    return std::isfinite(value) ? value : 0;
}

bool ParseBool(QStringView text)
{
    return text == u"true";
}

QByteArray XmlDocument(const std::function<void(QXmlStreamWriter&)>& writeRoot)
{
    // Writing to a device, Qt drops everything after a character that it cannot encode, such as half a
    // surrogate pair. Encoding the finished text loses that one character only.
    QString text = uR"(<?xml version="1.0" encoding="UTF-8"?>)"_s;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    writeRoot(xml);
    xml.writeEndDocument();
    return text.toUtf8();
}

QByteArray PageXml(const QSize& size, const QString& title, const ObjectList& objects, const MainDoc& doc,
                   QSet<QString>& attachments)
{
    return XmlDocument([&](QXmlStreamWriter& xml) {
        xml.writeStartElement("kanvix");
        xml.writeAttribute("width", QString::number(size.width()));
        xml.writeAttribute("height", QString::number(size.height()));
        xml.writeAttribute("title", title);
        xml.writeStartElement("objects");
        SaveContext context{xml, doc, attachments};
        for (const ObjectPtr& object : objects)
            object->Save(context);
    });
}

void ResolveLinks(const ObjectList& objects, const std::function<int(int)>& pageIdOfNumber)
{
    ForEachObject(objects, [&](Object& object) {
        if (auto* linkTo = dynamic_cast<LinkTo*>(&object)) {
            for (int& link : linkTo->links)
                link = link == 0 ? 0 : pageIdOfNumber(link);
        }
    });
}

} // namespace kanvix
