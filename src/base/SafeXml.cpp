#include "base/SafeXml.h"

#include <QStringDecoder>

namespace kanvix {

using namespace Qt::StringLiterals;

namespace {

// A document begins with a few bytes; one whose head holds long comments is looked at in larger pieces.
constexpr qsizetype kFirstLook = 4096;
constexpr int kLookGrowth = 8;

enum class Prolog { Plain, DocumentType, Unfinished };

// Walks what may stand before a document type declaration: blanks, comments, processing instructions.
Prolog Scan(QStringView text, qsizetype& at)
{
    static constexpr QStringView kMarkers[] = {u"<?", u"<!--", u"<!DOCTYPE"};
    at = text.startsWith(QChar(0xfeff)) ? 1 : 0;
    while (true) {
        while (at < text.size()
               && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
            ++at;
        const QStringView rest = text.mid(at);
        if (rest.startsWith(u"<!DOCTYPE"))
            return Prolog::DocumentType;
        const bool comment = rest.startsWith(u"<!--");
        if (comment || rest.startsWith(u"<?")) {
            const QStringView close = comment ? u"-->" : u"?>";
            const qsizetype end = rest.indexOf(close, 2);
            if (end < 0)
                return Prolog::Unfinished;
            at += end + close.size();
            continue;
        }
        const bool cut = std::ranges::any_of(kMarkers, [&](QStringView marker) {
            return rest.size() < marker.size() && marker.startsWith(rest);
        });
        return cut ? Prolog::Unfinished : Prolog::Plain;
    }
}

// What the XML declaration tells the reader. It begins to decode in the encoding that the first bytes show;
// at a declared encoding it decodes all the bytes again in that one, and goes on from where the declaration
// ended.
struct Declaration
{
    QString encoding;
    // Zero where there is no declaration.
    qsizetype end = 0;
};

// Asks Qt's reader itself, since the declaration may spell its encoding with character references. Nothing
// when the reader fails before it is past the declaration: then it decodes no further either.
std::optional<Declaration> ReadDeclaration(const QByteArray& xml)
{
    for (qsizetype look = kFirstLook;; look *= kLookGrowth) {
        QXmlStreamReader probe(xml.first(std::min(look, xml.size())));
        if (probe.readNext() == QXmlStreamReader::StartDocument) {
            if (probe.documentVersion().isEmpty())
                return Declaration{};
            return Declaration{probe.documentEncoding().toString(), qsizetype(probe.characterOffset())};
        }
        if (probe.error() != QXmlStreamReader::PrematureEndOfDocumentError || look >= xml.size())
            return std::nullopt;
    }
}

// A declaration of version 1.0 and no encoding in place of the one given, with its line breaks and the length
// of its last line, so that the reader tells the same places.
QString PlainDeclaration(QStringView declaration)
{
    QString plain = u"<?xml version=\"1.0\""_s;
    // The lengths of the last lines of the two, without the closing "?>".
    qsizetype given = declaration.size() - 2;
    qsizetype made = plain.size();
    for (qsizetype i = 0; i < declaration.size(); ++i) {
        if (declaration[i] == '\n' || declaration[i] == '\r') {
            plain += declaration[i];
            given = declaration.size() - i - 3;
            made = 0;
        }
    }
    return plain + QString(std::max<qsizetype>(given - made, 0), ' ') + "?>";
}

struct Checked
{
    /// What the reader is to decode.
    QByteArray document;
    /// Set when the document declares a document type.
    std::optional<QString> beforeDocumentType;
};

// Decodes the document as Qt's reader does. Nearly every document is UTF-8 throughout: the reader gets its
// bytes, and only its head is decoded to look for a declaration. Any other is decoded whole and handed on as
// UTF-8 that declares no encoding, so that no reader decodes it differently from what was checked.
Checked Check(const QByteArray& xml)
{
    using Encoding = QStringConverter::Encoding;
    const Encoding begun = QStringConverter::encodingForData(xml, u'<').value_or(Encoding::Utf8);
    const std::optional<Declaration> declared = ReadDeclaration(xml);
    if (!declared)
        return {xml, {}};
    const bool utf8 =
        begun == Encoding::Utf8
        && (declared->encoding.isEmpty()
            || QStringConverter::encodingForName(declared->encoding.toLatin1()) == Encoding::Utf8);
    if (utf8) {
        for (qsizetype look = kFirstLook;; look *= kLookGrowth) {
            const QString head =
                QStringDecoder(Encoding::Utf8)(QByteArrayView(xml).first(std::min(look, xml.size())));
            qsizetype at = 0;
            const Prolog prolog = Scan(head, at);
            if (prolog == Prolog::DocumentType)
                return {{}, head.left(at)};
            if (prolog == Prolog::Plain || look >= xml.size())
                return {xml, {}};
        }
    }

    QString text = QStringDecoder(begun)(xml);
    if (!declared->encoding.isEmpty()) {
        const QString again = QStringDecoder(declared->encoding.toLatin1())(xml);
        text.truncate(declared->end);
        text.append(QStringView(again).mid(std::min(declared->end, again.size())));
    }
    // UTF-8 has no form for a lone surrogate.
    if (!QStringView(text).isValidUtf16())
        text = QString::fromUtf8(text.toUtf8());
    if (qsizetype at = 0; Scan(text, at) == Prolog::DocumentType)
        return {{}, text.left(at)};
    if (!declared->end)
        return {"\xef\xbb\xbf" + text.toUtf8(), {}};
    QString plain = PlainDeclaration(QStringView(text).first(declared->end));
    plain.append(QStringView(text).mid(declared->end));
    return {plain.toUtf8(), {}};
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

std::optional<QByteArray> CheckedXml(const QByteArray& xml)
{
    Checked checked = Check(xml);
    return checked.beforeDocumentType ? std::nullopt : std::optional(std::move(checked.document));
}

SafeXml::SafeXml(const QByteArray& xml, int maxDepth) : m_maxDepth(maxDepth)
{
    const Checked checked = Check(xml);
    if (!checked.beforeDocumentType) {
        m_reader.addData(checked.document);
        return;
    }
    // The reader fails where the declaration begins.
    m_reader.addData(*checked.beforeDocumentType);
    while (!m_reader.atEnd())
        m_reader.readNext();
    m_reader.raiseError(NoDocumentTypeReason());
}

QXmlStreamReader::TokenType SafeXml::ReadNext()
{
    switch (m_reader.readNext()) {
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
