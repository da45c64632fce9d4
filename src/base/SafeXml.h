#pragma once

// QXmlStreamReader expands the parameter entities of a document type declaration before it reports the
// declaration, and its other entities each time the document uses them: a small file can grow to gigabytes.
// No file of the program has one, so documents from outside that declare a document type are refused.

#include <QXmlStreamReader>

namespace kanvix {

/// The reason that the reader gives for such a document.
QString NoDocumentTypeReason();

/// Gives the reader the document or, when it declares a document type, only what comes before the
/// declaration, and makes the reader fail there.
void AddXmlData(QXmlStreamReader& reader, const QByteArray& xml);

/// Whether what comes before the root element declares a document type.
bool DeclaresDocumentType(const QByteArray& xml);

/// readNext() that fails at a document type declaration that AddXmlData() has not kept away.
QXmlStreamReader::TokenType ReadNextSafely(QXmlStreamReader& reader);

} // namespace kanvix
