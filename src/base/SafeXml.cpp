#include "base/SafeXml.h"

#include <QStringDecoder>

namespace kanvix {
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

// The text before the declaration, or nothing when there is none.
std::optional<QString> TextBeforeDocumentType(const QByteArray& xml)
{
    const std::optional<QStringConverter::Encoding> found = QStringConverter::encodingForData(xml, u'<');
    for (qsizetype look = kFirstLook;; look *= kLookGrowth) {
        QStringDecoder decoder(found.value_or(QStringConverter::Utf8));
        const QString head = decoder(QByteArrayView(xml).first(std::min(look, xml.size())));
        qsizetype at = 0;
        const Prolog prolog = Scan(head, at);
        if (prolog == Prolog::DocumentType)
            return head.left(at);
        if (prolog == Prolog::Plain || look >= xml.size())
            return std::nullopt;
    }
}

} // namespace

QString NoDocumentTypeReason()
{
    return "Document type declarations are not allowed.";
}

void AddXmlData(QXmlStreamReader& reader, const QByteArray& xml)
{
    const std::optional<QString> before = TextBeforeDocumentType(xml);
    if (!before) {
        reader.addData(xml);
        return;
    }
    reader.addData(*before);
    while (!reader.atEnd())
        reader.readNext();
    reader.raiseError(NoDocumentTypeReason());
}

bool DeclaresDocumentType(const QByteArray& xml)
{
    return TextBeforeDocumentType(xml).has_value();
}

QXmlStreamReader::TokenType ReadNextSafely(QXmlStreamReader& reader)
{
    if (reader.readNext() == QXmlStreamReader::DTD)
        reader.raiseError(NoDocumentTypeReason());
    return reader.tokenType();
}

} // namespace kanvix
