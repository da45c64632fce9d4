#include "base/SafeXml.h"

#include "support/Support.h"
#include "support/Utf7.h"
#include "support/XmlText.h"

#include <QBuffer>
#include <QStringEncoder>

#include <numeric>

namespace kanvix::test {
namespace {

using namespace Qt::StringLiterals;

// The whole document as the reader gets it; nothing when it declares a document type.
std::optional<QByteArray> CheckedXml(const QByteArray& xml)
{
    QBuffer source;
    source.setData(xml);
    source.open(QIODevice::ReadOnly);
    CheckedXmlDevice checked(source);
    const QByteArray document = checked.readAll();
    return checked.DeclaresDocumentType() ? std::nullopt : std::optional(document);
}

// In UTF-7 the XML declaration stays as it is, since a reader has to read it before it knows the encoding.
QByteArray Encoded(const char* encoding, const QString& text)
{
    if (encoding != QByteArrayView("UTF-7"))
        return QStringEncoder(encoding)(text);
    const qsizetype end = text.startsWith("<?xml") ? text.indexOf("?>") + 2 : 0;
    return text.left(end).toLatin1() + Utf7(text.mid(end));
}

QByteArray Utf16(const QString& text, QSysInfo::Endian endian = QSysInfo::LittleEndian)
{
    return Encoded(endian == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", text);
}

// Each token with where it ends, and the error that ends the document, if any.
QStringList Tokens(const std::function<QXmlStreamReader::TokenType()>& next, const QXmlStreamReader& reader)
{
    QStringList tokens;
    while (!reader.atEnd()) {
        next();
        tokens += QString("%1 %2 %3 at %4:%5")
                      .arg(reader.tokenString(), reader.name().toString(), reader.text().toString(),
                           QString::number(reader.lineNumber()), QString::number(reader.columnNumber()));
    }
    return tokens << reader.errorString();
}

QStringList QtTokens(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    return Tokens([&] { return reader.readNext(); }, reader);
}

QStringList SafeTokens(const QByteArray& xml, const XmlBounds& bounds = {})
{
    SafeXml reader(xml, kMaxXmlDepth, bounds);
    return Tokens([&] { return reader.ReadNext(); }, reader.Reader());
}

// Hands the document on in pieces, each read ending at the next cut.
class Pieces : public QIODevice
{
public:
    Pieces(const QByteArray& bytes, const QList<qsizetype>& cuts) : m_bytes(bytes), m_cuts(cuts)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const auto cut = std::ranges::upper_bound(m_cuts, m_at);
        const qint64 size = std::min(maxSize, (cut == m_cuts.end() ? m_bytes.size() : *cut) - m_at);
        std::memcpy(data, m_bytes.constData() + m_at, size_t(size));
        m_at += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_bytes;
    const QList<qsizetype> m_cuts;
    qsizetype m_at = 0;
};

QByteArray Nested(const char* tag, int depth, const char* inside = "")
{
    return QByteArray("<") + tag + ">" + (QByteArray("<") + tag + ">").repeated(depth - 1) + inside
           + (QByteArray("</") + tag + ">").repeated(depth);
}

} // namespace

TEST(SafeXml, ReadsADocumentInAnyEncodingAsQtsReaderDoes)
{
    // The tokens of a document that declares no document type, also where the XML declaration leads the
    // reader to decode the bytes from the start again and go on where the declaration ended.
    const QString body = u"<a x='\u00e9'>\u00e9\u4e00<!-- c --><b/>&amp;&#x42;\n</a>"_s;
    const auto declared = [&](const char* encoding, const char* spelled = nullptr) {
        return Encoded(encoding,
                       QString("<?xml version='1.0' encoding='%1'?>\n").arg(spelled ? spelled : encoding)
                           + body);
    };
    const struct
    {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"UTF-8 without a declaration", body.toUtf8()},
        {"UTF-8 with a mark", "\xef\xbb\xbf" + body.toUtf8()},
        {"UTF-8 declared", declared("UTF-8")},
        {"ISO-8859-1", Encoded("ISO-8859-1", u"<?xml version='1.0' encoding='ISO-8859-1'?><a>\u00e9</a>"_s)},
        {"UTF-8 read as ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xc3\xa9</a>"},
        {"windows-1252", Encoded("windows-1252", u"<?xml version='1.0' encoding='cp1252'?><a>\u20ac</a>"_s)},
        {"UTF-16 with a mark", Encoded("UTF-16", body)},
        {"UTF-16 big-endian with a mark", "\xfe\xff" + Utf16(body, QSysInfo::BigEndian)},
        {"UTF-16 without a mark", Utf16(body)},
        {"UTF-16 without a mark, declared", Utf16("<?xml version='1.0' encoding='UTF-16'?>" + body)},
        {"UTF-16 declared as ISO-8859-1", Utf16("<?xml version='1.0' encoding='ISO-8859-1'?>" + body)},
        {"UTF-32 without a mark", Encoded("UTF-32LE", body)},
        {"UTF-7", declared("UTF-7")},
        {"UTF-7 spelled with a reference", declared("UTF-7", "&#85;TF-7")},
        {"UTF-7 with a declaration over lines",
         Encoded("UTF-7", u"<?xml version='1.0'\r\n  encoding='UTF-7'\n   ?><a>\n+</a>"_s)},
        {"an encoding Qt does not know", "<?xml version='1.0' encoding='x-none'?><a/>"},
        {"a version Qt does not know", "<?xml version='1.1' encoding='UTF-7'?><a/>"},
        {"a declaration after a blank", " <?xml version='1.0' encoding='UTF-7'?><a/>"},
        {"a cut declaration", "<?xml version='1.0' encoding='UTF-7'"},
        {"a lone surrogate", Utf16("<a>") + QByteArray("\x00\xd8", 2) + Utf16("</a>")},
        {"nothing", ""},
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        QStringList expected = QtTokens(xml);
        // The decoded text goes on as UTF-8, which has no form for a lone surrogate.
        expected.replaceInStrings(QChar(0xd800), "?");
        EXPECT_EQ(SafeTokens(xml), expected);
        const std::optional<QByteArray> checked = CheckedXml(xml);
        ASSERT_TRUE(checked);
        // Any reader decodes the checked document alike, whatever it declares.
        EXPECT_EQ(QtTokens(*checked), expected);
    }
}

TEST(SafeXml, RefusesADocumentTypeInWhateverEncodingItIsWritten)
{
    const QString declaration = "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY e 'x'>\">%p;%p;]>\n<a>&e;</a>";
    const struct
    {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"UTF-8", ("<!-- c -->" + declaration).toUtf8()},
        {"UTF-16 with a mark", Encoded("UTF-16", "<?xml version='1.0'?>" + declaration)},
        {"UTF-16 without a mark", Utf16(declaration)},
        {"UTF-7", Encoded("UTF-7", "<?xml version='1.0' encoding='UTF-7'?>" + declaration)},
        {"UTF-7 spelled with a reference",
         Encoded("UTF-7", "<?xml version='1.0' encoding='&#x55;TF-7'?>" + declaration)},
        {"UTF-8 after a long comment", ("<!--" + QString(10'000, 'c') + "-->" + declaration).toUtf8()},
        {"ISO-8859-1 after a long comment",
         Encoded("ISO-8859-1",
                 "<?xml version='1.0' encoding='latin1'?><!--" + QString(10'000, 'c') + "-->" + declaration)},
        {"UTF-32 without a mark", Encoded("UTF-32LE", declaration)},
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        // Qt's own reader would expand the entities.
        EXPECT_TRUE(QtTokens(xml).join('\n').contains("DTD")) << QtTokens(xml).join('\n').toStdString();
        const QStringList tokens = SafeTokens(xml);
        EXPECT_FALSE(tokens.join('\n').contains("DTD")) << tokens.join('\n').toStdString();
        EXPECT_EQ(tokens.last(), NoDocumentTypeReason());
        EXPECT_FALSE(CheckedXml(xml));
    }
}

TEST(SafeXml, StopsAtTheFirstElementDeeperThanTheBound)
{
    // However the element is passed over; Qt's reader would keep every open one.
    const struct
    {
        const char* name;
        std::function<void(SafeXml&)> read;
    } ways[] = {
        {"token by token",
         [](SafeXml& xml) {
             while (!xml.AtEnd())
                 xml.ReadNext();
         }},
        {"skipped", [](SafeXml& xml) { xml.ReadNextStartElement(), xml.SkipCurrentElement(); }},
        {"as start elements",
         [](SafeXml& xml) {
             while (xml.ReadNextStartElement()) {
             }
         }},
        {"as text of its children",
         [](SafeXml& xml) {
             xml.ReadNextStartElement();
             xml.ReadElementText(QXmlStreamReader::IncludeChildElements);
         }},
        {"as text without its children",
         [](SafeXml& xml) {
             xml.ReadNextStartElement();
             xml.ReadElementText(QXmlStreamReader::SkipChildElements);
         }},
    };
    constexpr int kBound = 20;
    for (const auto& [name, read] : ways) {
        SCOPED_TRACE(name);
        SafeXml deep("<r>\n" + Nested("x", kBound - 1, "t") + "</r>", kBound);
        read(deep);
        EXPECT_FALSE(deep.Reader().hasError());
        SafeXml tooDeep("<r>\n" + Nested("x", kBound, "t") + "</r>", kBound);
        read(tooDeep);
        EXPECT_EQ(tooDeep.Reader().errorString(), TooDeepReason());
        EXPECT_EQ(tooDeep.Reader().lineNumber(), 2);
        EXPECT_EQ(tooDeep.Reader().columnNumber(), 3 * kBound);
    }
}

TEST(SafeXml, EndsTheDocumentBeforeWhatGoesPastItsBounds)
{
    // Four attributes on an element, three namespaces in a document and tokens of ten bytes.
    constexpr XmlBounds kSmall{4, 3, 10};
    using enum CheckedXmlDevice::Excess;
    const QByteArray longValue = "'" + QByteArray(100'000, 'v') + "'";
    const struct
    {
        const char* name;
        QByteArray xml;
        CheckedXmlDevice::Excess excess;
        // Where the reader ends: before the start tag, or where a text grows past the bound of a token.
        int line = 0, column = 0;
        XmlBounds bounds = kSmall;
    } cases[] = {
        {"attributes up to the bound", "<r>\n<e" + ManyAttributes(4) + "/></r>", None},
        {"an attribute more", "<r>\n<a/><e" + ManyAttributes(5) + "/></r>", Attributes, 2, 4},
        {"namespaces up to the bound", "<r xmlns='u'>\n<e xmlns:a='u'/><f xmlns:b='u' b:x=''/></r>", None},
        {"a namespace more, on another element",
         "<r xmlns='u'>\n<e xmlns:a='u'/><f xmlns:b='u'/><g xmlns:c='u'/></r>", Namespaces, 2, 32},
        {"names that only begin as a declaration",
         "<xmlns xmlnsa='' xmlns-b='' axmlns='' xmlns.c=''><xmlns/></xmlns>", None},
        {"a value, a name, a text and a section of the bound",
         "<r a='0123456789'><r012345678>0123456789<![CDATA[0123456789]]></r012345678></r>", None},
        {"a value past the bound", "<r>\n<e a='01234567890'/></r>", Token, 2, 0},
        {"a name past the bound", "<r>\n<e0123456789/></r>", Token, 2, 0},
        {"an attribute's name past the bound", "<r>\n<e a0123456789=''/></r>", Token, 2, 0},
        {"a text past the bound", "<r>\n<e/>0123456789ab</r>", Token, 2, 14},
        {"a section past the bound", "<r><![CDATA[0123456789ab]]></r>", Token, 1, 22},
        {"a comment of any length", "<r><!--" + QByteArray(100, 'c') + "--></r>", None},
        {"too many attributes on a tag longer than a piece",
         "<r>\n<e v=" + longValue + ManyAttributes(4) + "/></r>",
         Attributes,
         2,
         int(longValue.size()) + 24,
         {4, 3, kMaxXmlTokenBytes}},
    };
    for (const auto& [name, xml, excess, line, column, bounds] : cases) {
        SCOPED_TRACE(name);
        const QStringList tokens = SafeTokens(xml, bounds);
        QBuffer source;
        source.setData(xml);
        source.open(QIODevice::ReadOnly);
        CheckedXmlDevice checked(source, std::numeric_limits<qint64>::max(), bounds);
        const QByteArray document = checked.readAll();
        EXPECT_EQ(checked.Exceeded(), excess);
        EXPECT_EQ(checked.Refused(), excess != None);
        if (excess == None) {
            EXPECT_EQ(tokens, QtTokens(xml));
            EXPECT_EQ(document, xml);
            continue;
        }
        EXPECT_EQ(tokens.last(), ExcessReason(excess, bounds));
        EXPECT_TRUE(tokens.at(tokens.size() - 2).endsWith(QString(" at %1:%2").arg(line).arg(column)))
            << tokens.at(tokens.size() - 2).toStdString();
        // The reader gets the document as far as it ends, and no further.
        EXPECT_TRUE(xml.startsWith(document));
        EXPECT_EQ(QtTokens(document).last(), "Premature end of document.");
    }
}

TEST(SafeXml, ReadsTextAsQtsReaderDoes)
{
    const QByteArray xml = "<r><a>1<!-- c -->&amp;<?p i?><b>2<c>3</c></b>4</a><z/></r>";
    for (const auto behaviour :
         {QXmlStreamReader::ErrorOnUnexpectedElement, QXmlStreamReader::IncludeChildElements,
          QXmlStreamReader::SkipChildElements}) {
        SCOPED_TRACE(behaviour);
        QXmlStreamReader qt(xml);
        SafeXml safe(xml);
        for (int i = 0; i < 2; ++i)
            qt.readNextStartElement(), safe.ReadNextStartElement();
        EXPECT_EQ(safe.ReadElementText(behaviour), qt.readElementText(behaviour));
        // And both go on alike.
        EXPECT_EQ(Tokens([&] { return safe.ReadNext(); }, safe.Reader()),
                  Tokens([&] { return qt.readNext(); }, qt));
    }
}

TEST(SafeXml, ReadsADocumentAsItComesWhereverItIsCut)
{
    // Each document is read whole, cut once at every byte, and a byte at a time: the pieces end inside
    // characters, declarations and markers, and the reader gets the same text and fails at the same place.
    const QString body = u"<a x='\u00e9'>\u4e00\U0001d11e<!-- a comment --><b/>&#x42;\n\u00e9\u4e00</a>"_s;
    const QString doctype =
        u"<!-- a comment -->\n<?p an instruction?><!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"_s;
    const QString padded = u"<?xml version='1.0'"_s + QString(70, ' ') + "encoding='ISO-8859-1'?>";
    const struct
    {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"characters of two, three and four bytes in UTF-8",
         "\xef\xbb\xbf<?xml version='1.0'?>" + body.toUtf8()},
        {"a pair of surrogates in UTF-16", Encoded("UTF-16", u"<?xml version='1.0'?>"_s + body)},
        {"runs of base 64 in UTF-7", Encoded("UTF-7", "<?xml version='1.0' encoding='UTF-7'?>" + body)},
        {"characters of two bytes in Shift_JIS",
         Encoded(
             "Shift_JIS",
             u"<?xml version='1.0' encoding='Shift_JIS'?><a x='\u30a2'>\u4e00\u30a2 \u4e00\u30a2 \u4e00\u30a2</a>"_s)},
        {"a declaration longer than the first look", Encoded("ISO-8859-1", padded + u"<a>\u00e9</a>"_s)},
        {"a document type after a comment in UTF-8", doctype.toUtf8()},
        {"a document type after a mark in UTF-8", "\xef\xbb\xbf" + doctype.toUtf8()},
        {"a document type in UTF-16", Encoded("UTF-16", doctype)},
        {"a document type in UTF-7", Encoded("UTF-7", "<?xml version='1.0' encoding='UTF-7'?>" + doctype)},
        {"a document type after a long declaration", Encoded("ISO-8859-1", padded + doctype)},
        {"a document of an element of too many attributes",
         "<r>\n<e a='1'/>\n<e" + ManyAttributes(kMaxXmlAttributes + 1) + "/></r>"},
        {"a document of too many namespaces in UTF-16",
         Encoded("UTF-16", "<r" + ManyAttributes(kMaxXmlNamespaces, "xmlns:p", "u") + "><e xmlns='u'/></r>")},
    };
    const auto tokens = [](QIODevice& source) {
        SafeXml reader(source);
        return Tokens([&] { return reader.ReadNext(); }, reader.Reader());
    };
    const auto checked = [](QIODevice& source) {
        CheckedXmlDevice device(source);
        const QByteArray bytes = device.readAll();
        return std::pair(bytes, device.DeclaresDocumentType());
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        ASSERT_GT(xml.size(), 64);
        const QStringList whole = SafeTokens(xml);
        EXPECT_EQ(whole.last().isEmpty(), !QByteArray(name).contains("document "))
            << whole.last().toStdString();
        const std::optional<QByteArray> document = CheckedXml(xml);
        QList<QList<qsizetype>> cuts(xml.size() - 1);
        for (qsizetype at = 1; at < xml.size(); ++at)
            cuts[at - 1] = {at};
        cuts.append(QList<qsizetype>(xml.size()));
        std::iota(cuts.last().begin(), cuts.last().end(), 1);
        for (const QList<qsizetype>& cut : cuts) {
            SCOPED_TRACE(cut.size() == 1 ? "cut at " + std::to_string(cut[0]) : "a byte at a time");
            Pieces pieces(xml, cut);
            EXPECT_EQ(tokens(pieces), whole);
            Pieces again(xml, cut);
            const auto [bytes, declaresDocumentType] = checked(again);
            EXPECT_EQ(declaresDocumentType, !document);
            EXPECT_EQ(bytes, document.value_or(bytes));
        }
    }
}

} // namespace kanvix::test
