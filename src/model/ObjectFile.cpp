// How an Object writes and reads itself in a page file.

#include "model/Attributes.h"
#include "model/Object.h"
#include "model/PageFile.h"

namespace kanvix {

using namespace Qt::StringLiterals;

void Object::Save(SaveContext& context) const
{
    context.xml.writeStartElement(u"object"_s);
    SaveCommon(context);
    // The list also serves reading, so it is not const; a writer changes nothing through it.
    WriteProperties(context,
                    [this](Attributes& attributes) { const_cast<Object*>(this)->Properties(attributes); });
    SaveText(context);
    context.xml.writeEndElement();
}

void Object::SaveCommon(SaveContext& context) const
{
    QXmlStreamWriter& xml = context.xml;
    xml.writeAttribute(u"objectName"_s, Name());
    xml.writeAttribute(u"objectID"_s, QString::number(int(m_kind)));
    xml.writeAttribute(u"x"_s, RealText(m_rect.x()));
    xml.writeAttribute(u"y"_s, RealText(m_rect.y()));
    xml.writeAttribute(u"width"_s, RealText(m_rect.width()));
    xml.writeAttribute(u"height"_s, RealText(m_rect.height()));
    xml.writeAttribute(u"lock"_s, BoolText(locked));
    xml.writeAttribute(u"autoresize"_s, BoolText(autoResize));
}

void Object::SaveText(SaveContext& context) const
{
    const CaptionFormat format = Format();
    if (format.editor == CaptionFormat::NoCaption || (!format.font && !format.align && caption.isEmpty()))
        return;

    QXmlStreamWriter& xml = context.xml;
    xml.writeStartElement(u"text"_s);
    if (format.font) {
        xml.writeAttribute(u"font-size"_s, QString::number(m_fontSize));
        xml.writeAttribute(u"bold"_s, BoolText(font.bold()));
        xml.writeAttribute(u"italic"_s, BoolText(font.italic()));
        xml.writeAttribute(u"underline"_s, BoolText(font.underline()));
    }
    if (format.align)
        xml.writeAttribute(u"align"_s, QString::number(align));
    if (format.alignV)
        xml.writeAttribute(u"alignV"_s, QString::number(alignV));
    if (!caption.isEmpty()) {
        for (const QString& paragraph : format.onePara ? QStringList(caption) : caption.split('\n'))
            xml.writeTextElement(u"p"_s, paragraph);
    }
    xml.writeEndElement();
}

void Object::Load(const QXmlStreamAttributes& attributes)
{
    m_rect.setRect(ParseReal(attributes.value("x"_L1)), ParseReal(attributes.value("y"_L1)),
                   ParseReal(attributes.value("width"_L1)), ParseReal(attributes.value("height"_L1)));
    locked = ParseBool(attributes.value("lock"_L1));
    autoResize = ParseBool(attributes.value("autoresize"_L1));
    caption.clear();
}

void Object::LoadProperties(const QXmlStreamAttributes& attributes, LoadContext& context)
{
    ReadProperties(attributes, context, [this](Attributes& list) { Properties(list); });
}

void Object::LoadText(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const QStringView value = attribute.value();
        if (name == u"font-size")
            SetFontSize(value.toInt());
        else if (name == u"bold")
            font.setBold(ParseBool(value));
        else if (name == u"italic")
            font.setItalic(ParseBool(value));
        else if (name == u"underline")
            font.setUnderline(ParseBool(value));
        else if (name == u"align")
            align = value.toInt();
        else if (name == u"alignV")
            alignV = value.toInt();
    }
}

} // namespace kanvix
