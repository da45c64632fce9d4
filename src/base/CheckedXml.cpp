#include "base/CheckedXml.h"

#include <QXmlStreamReader>

#include <array>

namespace kanvix {

using namespace Qt::StringLiterals;

namespace {

// A declaration takes a few dozen bytes; a longer one is looked at in larger pieces.
constexpr qsizetype kFirstLook = 64;
constexpr int kLookGrowth = 8;
// No real declaration comes near this; Qt's reader would take many times as much to read a longer one.
constexpr qsizetype kMaxDeclaration = 2 << 20;
// What is decoded at a time: a small part of what a document may hold.
constexpr qint64 kChunk = 64 * 1024;

constexpr QByteArrayView kMark = "\xef\xbb\xbf";

// The longest marker that tells what follows a '<'.
constexpr QByteArrayView kCData = "<![CDATA[";
// What an attribute's name begins with when it declares a prefix.
constexpr QByteArrayView kDeclaration = "xmlns:";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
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

enum class Probe { Read, Failed, TooShort };

// Asks Qt's reader itself, since the declaration may spell its encoding with character references. It fails
// when the reader fails before it is past the declaration: then it decodes no further either.
Probe ReadDeclaration(const QByteArray& head, bool whole, Declaration& declaration)
{
    QXmlStreamReader probe(head);
    if (probe.readNext() == QXmlStreamReader::StartDocument) {
        if (!probe.documentVersion().isEmpty())
            declaration = {probe.documentEncoding().toString(), qsizetype(probe.characterOffset())};
        return Probe::Read;
    }
    return probe.error() != QXmlStreamReader::PrematureEndOfDocumentError || whole ? Probe::Failed
                                                                                   : Probe::TooShort;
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

// Whether the byte ends a name within a tag.
bool EndsName(char c)
{
    static constexpr auto kEnds = [] {
        std::array<bool, 256> ends{};
        for (const char end : QByteArrayView("/>='\" \t\r\n"))
            ends[quint8(end)] = true;
        return ends;
    }();
    return kEnds[quint8(c)];
}

} // namespace

CheckedXmlDevice::CheckedXmlDevice(QIODevice& source, qint64 most, const XmlBounds& bounds)
    : m_source(source), m_left(most), m_bounds(bounds)
{
    open(QIODevice::ReadOnly);
}

bool CheckedXmlDevice::DeclaresDocumentType()
{
    while (m_within != Within::Plain && m_within != Within::DocumentType) {
        m_taken = m_at;
        if (!Produce())
            break;
    }
    return m_within == Within::DocumentType;
}

qint64 CheckedXmlDevice::readData(char* data, qint64 maxSize)
{
    qint64 given = 0;
    while (given < maxSize) {
        if (const qint64 ready = std::min(Ready() - m_taken, maxSize - given); ready > 0) {
            std::memcpy(data + given, m_out.constData() + m_taken, size_t(ready));
            m_taken += ready;
            given += ready;
        } else if (!Produce()) {
            break;
        }
    }
    return given;
}

qint64 CheckedXmlDevice::Pull(char* data, qint64 maxSize)
{
    if (m_end != End::Open)
        return 0;
    // A byte past the bound tells that the source holds more.
    const qint64 most = m_left < maxSize ? m_left + 1 : maxSize;
    const qint64 read = m_source.isReadable() ? m_source.read(data, most) : 0;
    if (read < 0 || read > m_left) {
        m_end = End::Cut;
        m_beyond = read > m_left;
        return 0;
    }
    if (read == 0)
        m_end = End::Whole;
    m_left -= read;
    return read;
}

QByteArray CheckedXmlDevice::ReadSource(qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 done = 0;
    while (done < count) {
        const qint64 read = Pull(bytes.data() + done, count - done);
        if (read == 0)
            break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

bool CheckedXmlDevice::Produce()
{
    if (m_within == Within::DocumentType || m_excess != Excess::None)
        return false;
    if (!m_headRead) {
        ReadHead();
        Walk();
        Scan();
        return true;
    }
    if (m_end != End::Open)
        return false;
    // What is left is the tail of a marker that the walk or the scan waits to see whole, or a held tag.
    m_out.remove(0, m_taken);
    m_at = std::max<qsizetype>(m_at - m_taken, 0);
    m_name = std::max<qsizetype>(m_name - m_taken, 0);
    if (m_tag >= 0)
        m_tag -= m_taken;
    m_taken = 0;
    if (m_plain) {
        // A document in UTF-8 goes on from the source as it is.
        const qsizetype size = m_out.size();
        m_out.resize(size + kChunk);
        m_out.resize(size + Pull(m_out.data() + size, kChunk));
    } else {
        QByteArray bytes(kChunk, Qt::Uninitialized);
        bytes.resize(Pull(bytes.data(), kChunk));
        Decode(bytes);
    }
    Walk();
    Scan();
    return true;
}

// Nearly every document is UTF-8 throughout: the reader gets its bytes as they are. Any other is decoded and
// handed on as UTF-8 that declares no encoding, so that no reader decodes it differently from what was
// checked.
void CheckedXmlDevice::ReadHead()
{
    using Encoding = QStringConverter::Encoding;
    m_headRead = true;
    QByteArray head;
    Declaration declared;
    Probe probe = Probe::TooShort;
    for (qsizetype look = kFirstLook; probe == Probe::TooShort; look *= kLookGrowth) {
        head += ReadSource(std::min(look, kMaxDeclaration) - head.size());
        probe = ReadDeclaration(head, m_end != End::Open, declared);
        // The reader gets the head alone, and fails within the declaration.
        if (probe == Probe::TooShort && look >= kMaxDeclaration) {
            m_end = End::Cut;
            probe = Probe::Failed;
        }
    }
    const Encoding begun = QStringConverter::encodingForData(head, u'<').value_or(Encoding::Utf8);
    const bool utf8 =
        begun == Encoding::Utf8
        && (declared.encoding.isEmpty()
            || QStringConverter::encodingForName(declared.encoding.toLatin1()) == Encoding::Utf8);
    if (probe == Probe::Failed || utf8) {
        m_out = head;
        // The reader fails before it decodes what follows the declaration.
        if (probe == Probe::Failed)
            m_within = Within::Plain;
        return;
    }
    m_plain = false;
    if (declared.end) {
        const QString text = QStringDecoder(begun)(head);
        m_out = PlainDeclaration(QStringView(text).first(std::min(declared.end, text.size()))).toUtf8();
    } else {
        m_out = kMark.toByteArray();
    }
    if (declared.encoding.isEmpty())
        m_decoder.emplace(begun);
    else
        m_decoder.emplace(declared.encoding.toLatin1());
    m_skip = declared.end;
    Decode(head);
}

void CheckedXmlDevice::Decode(QByteArrayView bytes)
{
    QString text = (*m_decoder)(bytes);
    const qsizetype skipped = std::min(m_skip, text.size());
    m_skip -= skipped;
    text = m_held + text.mid(skipped);
    m_held.clear();
    if (m_end == End::Open && !text.isEmpty() && text.back().isHighSurrogate()) {
        m_held = text.back();
        text.chop(1);
    }
    // UTF-8 has no form for a lone surrogate.
    m_out += text.toUtf8();
}

// Walks what may stand before a document type declaration, in the text as the reader is to get it: blanks,
// comments, processing instructions. Each of their markers is a byte of its own in UTF-8.
void CheckedXmlDevice::Walk()
{
    static constexpr QByteArrayView kMarkers[] = {"<?", "<!--", "<!DOCTYPE"};
    const bool last = m_end != End::Open;
    while (m_within != Within::Plain && m_within != Within::DocumentType) {
        QByteArrayView rest = QByteArrayView(m_out).sliced(m_at);
        switch (m_within) {
        case Within::Start:
            // The head is longer than a mark unless it is the whole document.
            if (rest.startsWith(kMark)) {
                m_at += kMark.size();
                continue;
            }
            m_within = Within::Blanks;
            continue;
        case Within::Blanks: {
            while (!rest.isEmpty() && IsBlank(rest.front())) {
                rest = rest.sliced(1);
                ++m_at;
            }
            if (rest.startsWith("<!DOCTYPE")) {
                m_within = Within::DocumentType;
                return;
            }
            const bool comment = rest.startsWith("<!--");
            if (comment || rest.startsWith("<?")) {
                m_within = comment ? Within::Comment : Within::Instruction;
                m_at += 2;
                m_token = 0;
                continue;
            }
            const bool cut = std::ranges::any_of(kMarkers, [&](QByteArrayView marker) {
                return rest.size() < marker.size() && marker.startsWith(rest);
            });
            if (!cut || last)
                m_within = Within::Plain;
            return;
        }
        case Within::Comment:
        case Within::Instruction: {
            const QByteArrayView close = m_within == Within::Comment ? "-->" : "?>";
            const qsizetype end = rest.indexOf(close);
            if (m_bounds.comments
                && !Grow(end >= 0 ? end : std::max<qsizetype>(rest.size() - close.size() + 1, 0)))
                return;
            if (end >= 0) {
                m_at += end + close.size();
                m_within = Within::Blanks;
                continue;
            }
            if (last)
                m_within = Within::Plain;
            else
                m_at += std::max<qsizetype>(rest.size() - close.size() + 1, 0);
            return;
        }
        case Within::Plain:
        case Within::DocumentType:
            return;
        }
    }
}

// Scans the markup after what may stand before a document type declaration, in the text as the reader is to
// get it, and counts what the reader would spend most on. Each marker and quote is a byte of its own in
// UTF-8, and a value or a comment cannot hold a marker of its own end.
void CheckedXmlDevice::Scan()
{
    const bool last = m_end != End::Open;
    while (m_within == Within::Plain && m_excess == Excess::None && m_at < m_out.size()) {
        const QByteArrayView rest = QByteArrayView(m_out).sliced(m_at);
        switch (m_markup) {
        case Markup::Text: {
            const qsizetype end = rest.indexOf('<');
            if (!Grow(end < 0 ? rest.size() : end))
                return;
            if (end < 0) {
                m_at = m_out.size();
                break;
            }
            m_at += end;
            m_markup = Markup::Open;
            continue;
        }
        case Markup::Open: {
            const char next = rest.size() > 1 ? rest[1] : '\0';
            if ((rest.size() < 2 || (next == '!' && rest.size() < kCData.size())) && !last)
                return;
            m_token = 0;
            if (next == '!' && rest.startsWith("<!--")) {
                m_markup = Markup::Comment;
                m_at += 4;
            } else if (next == '!' && rest.startsWith(kCData)) {
                m_markup = Markup::CData;
                m_at += kCData.size();
            } else if (next == '?') {
                m_markup = Markup::Instruction;
                m_at += 2;
            } else if (next == '!' || next == '/') {
                m_markup = Markup::ToClose;
                m_at += 2;
            } else {
                m_markup = Markup::Tag;
                m_tag = m_at++;
                m_attributes = -1;
            }
            continue;
        }
        case Markup::Tag: {
            // Names and values follow each other until the tag ends: the loop keeps to them.
            const char* const begin = rest.data();
            const char* const end = begin + rest.size();
            const char* p = begin;
            while (p != end && m_markup == Markup::Tag) {
                const char c = *p;
                if (!EndsName(c)) {
                    const char* const start = p;
                    if (!m_inName) {
                        m_inName = true;
                        m_name = m_at + (p - begin);
                        m_declares = true;
                        if (++m_attributes > m_bounds.attributes)
                            return Exceed(Excess::Attributes, m_name);
                    }
                    while (p != end && !EndsName(*p))
                        ++p;
                    for (const char* k = start; k != p && m_token + (k - start) < kDeclaration.size(); ++k)
                        m_declares = m_declares && *k == kDeclaration[m_token + (k - start)];
                    if (m_token + (p - start) > m_bounds.tokenBytes)
                        return Exceed(Excess::Token,
                                      m_at + (start - begin) + qsizetype(m_bounds.tokenBytes - m_token));
                    m_token += p - start;
                    continue;
                }
                if (m_inName) {
                    EndName();
                    if (m_excess != Excess::None)
                        return;
                }
                m_token = 0;
                ++p;
                if (c == '>') {
                    m_markup = Markup::Text;
                    m_tag = -1;
                } else if (c == '\'' || c == '"') {
                    // Most values are short, and end in what has come.
                    const char* close = p;
                    while (close != end && *close != c)
                        ++close;
                    if (close == end || close - p > m_bounds.tokenBytes) {
                        m_markup = Markup::Value;
                        m_quote = c;
                        break;
                    }
                    p = close + 1;
                }
            }
            m_at += p - begin;
            continue;
        }
        case Markup::Value: {
            const qsizetype end = rest.indexOf(m_quote);
            if (!Grow(end < 0 ? rest.size() : end))
                return;
            m_at += end < 0 ? rest.size() : end + 1;
            if (end >= 0) {
                m_markup = Markup::Tag;
                m_token = 0;
            }
            continue;
        }
        case Markup::Comment:
        case Markup::CData:
        case Markup::Instruction:
        case Markup::ToClose: {
            static constexpr QByteArrayView kCloses[] = {"-->", "]]>", "?>", ">"};
            const QByteArrayView close = kCloses[int(m_markup) - int(Markup::Comment)];
            const qsizetype end = close.size() == 1 ? rest.indexOf(close.front()) : rest.indexOf(close);
            const qsizetype passed = end >= 0 ? end : std::max<qsizetype>(rest.size() - close.size() + 1, 0);
            // Qt's reader holds the text of a CDATA section as it holds any other, and a comment or an
            // instruction whole.
            const bool held = m_markup == Markup::CData || (m_bounds.comments && m_markup != Markup::ToClose);
            if (held && !Grow(passed))
                return;
            m_at += passed;
            if (end < 0)
                return;
            m_at += close.size();
            m_markup = Markup::Text;
            continue;
        }
        }
    }
    // A long tag goes on to the reader as it comes.
    if (m_tag >= 0 && m_at - m_tag > kChunk)
        m_tag = -1;
}

bool CheckedXmlDevice::Grow(qsizetype bytes)
{
    m_token += bytes;
    if (m_token <= m_bounds.tokenBytes)
        return true;
    Exceed(Excess::Token, m_at + bytes - qsizetype(m_token - m_bounds.tokenBytes));
    return false;
}

void CheckedXmlDevice::EndName()
{
    m_inName = false;
    // "xmlns" itself declares the default namespace, "xmlns:" a prefix; the element's own name declares none.
    if (m_attributes > 0 && m_declares && m_token >= kDeclaration.size() - 1
        && ++m_namespaces > m_bounds.namespaces)
        Exceed(Excess::Namespaces, m_name);
}

void CheckedXmlDevice::Exceed(Excess excess, qsizetype at)
{
    m_excess = excess;
    m_cut = m_tag >= 0 ? m_tag : std::max(at, m_taken);
}

qint64 CheckedXmlDevice::Ready() const
{
    if (m_excess != Excess::None)
        return m_cut;
    if (m_within != Within::Plain)
        return m_at;
    // What is left at the end goes to the reader as it is, which fails where it must.
    return m_end != End::Open ? m_out.size() : m_tag >= 0 ? m_tag : m_at;
}

} // namespace kanvix
