#include "base/CheckedXml.h"

#include <QXmlStreamReader>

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

} // namespace

CheckedXmlDevice::CheckedXmlDevice(QIODevice& source, qint64 most) : m_source(source), m_left(most)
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
        } else if (m_within == Within::Plain && m_plain) {
            // A document in UTF-8 goes on from the source as it is.
            const qint64 read = Pull(data + given, maxSize - given);
            if (read == 0)
                break;
            given += read;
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
    if (m_within == Within::DocumentType)
        return false;
    if (!m_headRead) {
        ReadHead();
        Walk();
        return true;
    }
    if (m_end != End::Open)
        return false;
    // What is left is at most the tail of a marker that the walk waits to see whole.
    m_out.remove(0, m_taken);
    m_at = std::max<qsizetype>(m_at - m_taken, 0);
    m_taken = 0;
    QByteArray bytes(kChunk, Qt::Uninitialized);
    bytes.resize(Pull(bytes.data(), kChunk));
    if (m_plain)
        m_out += bytes;
    else
        Decode(bytes);
    Walk();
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

qint64 CheckedXmlDevice::Ready() const
{
    return m_within == Within::Plain ? m_out.size() : m_at;
}

} // namespace kanvix
