#pragma once

// Qt's XML reader would expand the entities of a document type declaration, which CheckedXmlDevice keeps from
// it, as it keeps what goes past the bounds of attributes, namespaces and tokens. The reader also keeps every
// open element, so one that reads no further than a bound of nesting costs no more.

#include "base/CheckedXml.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <memory>

namespace kanvix {

/// How deep the elements of a document from outside may nest, where its reader sets no other bound.
inline constexpr int kMaxXmlDepth = 256;

/// The reasons that the reader gives for such documents.
QString NoDocumentTypeReason();
QString TooDeepReason();
QString ExcessReason(CheckedXmlDevice::Excess excess, const XmlBounds& bounds = {});

/// Reads a document from outside, which it is handed as CheckedXmlDevice reads it, a piece at a time. It
/// fails at a document type declaration, at the first element nested deeper than the bound, whether it is
/// read or skipped, and where the document goes past one of its bounds. Every read goes through it; the
/// reader it shows is for asking only.
class SafeXml
{
public:
    /// The device stays open while the document is read, which begins where the device stands.
    explicit SafeXml(QIODevice& device, int maxDepth = kMaxXmlDepth, const XmlBounds& bounds = {});
    /// A small document held whole, such as a reply from the network.
    explicit SafeXml(const QByteArray& xml, int maxDepth = kMaxXmlDepth, const XmlBounds& bounds = {});

    const QXmlStreamReader& Reader() const { return m_reader; }
    bool AtEnd() const { return m_reader.atEnd(); }
    void RaiseError(const QString& reason) { m_reader.raiseError(reason); }

    /// These do what QXmlStreamReader's functions of those names do, within the bounds.
    QXmlStreamReader::TokenType ReadNext();
    bool ReadNextStartElement();
    void SkipCurrentElement();
    QString ReadElementText(
        QXmlStreamReader::ReadElementTextBehaviour behaviour = QXmlStreamReader::ErrorOnUnexpectedElement);

private:
    /// The source of a document held whole.
    std::unique_ptr<QBuffer> m_bytes;
    CheckedXmlDevice m_document;
    QXmlStreamReader m_reader;
    const int m_maxDepth;
    int m_depth = 0;
};

} // namespace kanvix
