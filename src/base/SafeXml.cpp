#include "base/SafeXml.h"

namespace kanvix {

namespace {

QIODevice& Opened(QBuffer& buffer, const QByteArray& bytes)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

QString NoDocumentTypeReason()
{
    return "Document type declarations are not allowed.";
}

QString TooDeepReason()
{
    return "Elements are nested too deeply.";
}

QString ExcessReason(CheckedXmlDevice::Excess excess, const XmlBounds& bounds)
{
    switch (excess) {
    case CheckedXmlDevice::Excess::Attributes:
        return QString("An element has more than %1 attributes.").arg(bounds.attributes);
    case CheckedXmlDevice::Excess::Namespaces:
        return QString("The document declares more than %1 namespaces.").arg(bounds.namespaces);
    case CheckedXmlDevice::Excess::Token:
        return QString("A name, a value or a text is longer than %1 MiB.").arg(bounds.tokenBytes >> 20);
    case CheckedXmlDevice::Excess::None:
        break;
    }
    return {};
}

SafeXml::SafeXml(QIODevice& device, int maxDepth, const XmlBounds& bounds)
    : m_document(device, std::numeric_limits<qint64>::max(), bounds), m_reader(&m_document),
      m_maxDepth(maxDepth)
{
}

SafeXml::SafeXml(const QByteArray& xml, int maxDepth, const XmlBounds& bounds)
    : m_bytes(std::make_unique<QBuffer>()),
      m_document(Opened(*m_bytes, xml), std::numeric_limits<qint64>::max(), bounds), m_reader(&m_document),
      m_maxDepth(maxDepth)
{
}

QXmlStreamReader::TokenType SafeXml::ReadNext()
{
    switch (m_reader.readNext()) {
    case QXmlStreamReader::Invalid:
        // The document ends before its document type declaration, or the reader failed before it, there or
        // in what may stand before it; both fail where they stopped.
        if (m_reader.error() != QXmlStreamReader::CustomError && m_document.DeclaresDocumentType())
            m_reader.raiseError(NoDocumentTypeReason());
        // The document ends before what goes past a bound.
        else if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                 && m_document.Exceeded() != CheckedXmlDevice::Excess::None)
            m_reader.raiseError(ExcessReason(m_document.Exceeded(), m_document.Bounds()));
        break;
    case QXmlStreamReader::DTD:
        m_reader.raiseError(NoDocumentTypeReason());
        break;
    case QXmlStreamReader::StartElement:
        if (++m_depth > m_maxDepth)
            m_reader.raiseError(TooDeepReason());
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    default:
        break;
    }
    return m_reader.tokenType();
}

bool SafeXml::ReadNextStartElement()
{
    while (ReadNext() != QXmlStreamReader::Invalid) {
        if (m_reader.isEndElement() || m_reader.isEndDocument())
            return false;
        if (m_reader.isStartElement())
            return true;
    }
    return false;
}

void SafeXml::SkipCurrentElement()
{
    for (const int depth = m_depth; m_depth >= depth && ReadNext() != QXmlStreamReader::Invalid;) {
    }
}

QString SafeXml::ReadElementText(QXmlStreamReader::ReadElementTextBehaviour behaviour)
{
    QString text;
    if (!m_reader.isStartElement())
        return text;
    for (const int depth = m_depth; m_depth >= depth;) {
        switch (ReadNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += m_reader.text();
            break;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::StartElement:
            if (behaviour == QXmlStreamReader::SkipChildElements) {
                SkipCurrentElement();
                break;
            }
            if (behaviour == QXmlStreamReader::IncludeChildElements)
                break;
            [[fallthrough]];
        default:
            if (!m_reader.hasError())
                m_reader.raiseError("Expected character data.");
            return text;
        }
    }
    return text;
}

} // namespace kanvix
