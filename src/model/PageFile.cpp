#include "model/PageFile.h"

#include "model/Mixins.h"
#include "model/ObjectGroup.h"

#include <cmath>
#include <optional>

namespace kanvix {

using namespace Qt::StringLiterals;

namespace {

// Most coordinates are whole, and formatting an integer is several times faster. A whole one is written
// exactly.
bool IsWrittenWhole(double value)
{
    return std::abs(value) < 1e6 && value == std::trunc(value);
}

} // namespace

QString RealText(double value)
{
    return IsWrittenWhole(value) ? QString::number(int(value)) : QString::number(value, 'g', 6);
}

QString BoolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A number written as the program writes coordinates: a sign, digits and a decimal point. With no more than
// fifteen digits its digits and the power of ten are exact doubles, so their quotient is the nearest double
// to the number, which is what toDouble() finds too.
std::optional<double> PlainDecimal(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    qint64 digits = 0;
    int count = 0;
    int decimals = -1;
    for (const QChar c : text.mid(negative ? 1 : 0)) {
        if (c == u'.' && decimals < 0 && count > 0) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || ++count >= int(std::size(kExactPowers)))
            return std::nullopt;
        digits = digits * 10 + (c.unicode() - '0');
        decimals += decimals >= 0 ? 1 : 0;
    }
    if (count == 0 || decimals == 0)
        return std::nullopt;
    const double value = double(digits) / kExactPowers[std::max(decimals, 0)];
    return negative ? -value : value;
}

} // namespace

float ParseReal(QStringView text)
{
    // Reading a page of many elements spends much of its time on their coordinates.
    if (const std::optional<double> plain = PlainDecimal(text))
        return float(*plain);
    const float value = text.toFloat();
    return std::isfinite(value) ? value : 0;
}

bool ParseBool(QStringView text)
{
    return text == u"true";
}

QRectF SavedRect(const QRectF& rect)
{
    const auto saved = [](qreal value) {
        return IsWrittenWhole(value) ? value : qreal(ParseReal(RealText(value)));
    };
    return {saved(rect.x()), saved(rect.y()), saved(rect.width()), saved(rect.height())};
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

qint64 SavedTextBytes(QStringView text)
{
    qint64 bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'"')
            bytes += 6; // &quot;
        else if (u == u'&')
            bytes += 5; // &amp;
        else if (u == u'<' || u == u'>')
            bytes += 4; // &lt; &gt;
        else if (u < 0x20)
            bytes += u == u'\t' || u == u'\n' || u == u'\r' ? 1 : 0;
        else if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else if (QChar::isSurrogate(u))
            bytes += 1; // Encoded as a question mark.
        else
            bytes += u >= 0xfffe ? 0 : 3;
    }
    return bytes;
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
