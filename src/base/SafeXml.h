#pragma once

// QXmlStreamReader expands the parameter entities of a document type declaration before it reports the
// declaration, and its other entities each time the document uses them: a small file can grow to gigabytes.
// No file of the program has one, so documents from outside that declare a document type are refused. The
// declaration is looked for in the text as the reader decodes it, in whatever encoding the document declares.
// The reader also keeps every open element, so one that reads no further than a bound of nesting costs no
// more.

#include <QXmlStreamReader>

#include <optional>

namespace kanvix {

/// How deep the elements of a document from outside may nest, where its reader sets no other bound.
inline constexpr int kMaxXmlDepth = 256;

/// The reasons that the reader gives for such documents.
QString NoDocumentTypeReason();
QString TooDeepReason();

/// The document in UTF-8 with a declaration of no other encoding, so that any XML reader decodes it to the
/// text that was checked; nothing when it declares a document type.
std::optional<QByteArray> CheckedXml(const QByteArray& xml);

/// Reads a document from outside, which it is handed as CheckedXml() returns it. It fails at a document type
/// declaration, and at the first element nested deeper than the bound, whether it is read or skipped. Every
/// read goes through it; the reader it shows is for asking only.
class SafeXml
{
public:
    explicit SafeXml(const QByteArray& xml, int maxDepth = kMaxXmlDepth);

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
    QXmlStreamReader m_reader;
    const int m_maxDepth;
    int m_depth = 0;
};

} // namespace kanvix
