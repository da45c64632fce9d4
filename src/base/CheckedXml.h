#pragma once

// QXmlStreamReader expands the parameter entities of a document type declaration before it reports the
// declaration, and its other entities each time the document uses them: a small file can grow to gigabytes.
// No file of the program has one, so documents from outside that declare a document type are refused. The
// declaration is looked for in the text as it is decoded, in whatever encoding the document declares, while
// the document is read from its source a piece at a time. The reader also does work that grows faster than
// the document for many attributes on one element and many namespaces, and holds a long token whole: these
// are counted in the checked text, and the document ends before what is past a bound.

#include "base/Limits.h"

#include <QIODevice>
#include <QStringDecoder>

#include <limits>
#include <optional>

namespace kanvix {

/// What a document from outside may hold, counted in its text before a reader parses it.
struct XmlBounds
{
    int attributes = kMaxXmlAttributes;
    int namespaces = kMaxXmlNamespaces;
    qint64 tokenBytes = kMaxXmlTokenBytes;
    /// Whether a comment or processing instruction counts as a token too.
    bool comments = false;
};

/// A document from outside as an XML reader is to get it: in UTF-8 with a declaration of no other encoding,
/// so that any reader decodes it to the text that was checked. It reads its source as it is read, and ends
/// before a document type declaration. It also ends before what goes past its bounds: before the start tag
/// of one attribute or one namespace too many or of a name or value too long (in a tag longer than a piece
/// it reads at a time, at that attribute or where the reader stands), and where a text grows too long. It is
/// open once made.
class CheckedXmlDevice : public QIODevice
{
public:
    /// The bound that the document went past, if any.
    enum class Excess { None, Attributes, Namespaces, Token };

    /// The source is read from where it stands, and no further than so many bytes.
    explicit CheckedXmlDevice(QIODevice& source, qint64 most = std::numeric_limits<qint64>::max(),
                              const XmlBounds& bounds = {});

    /// Whether what stands before the root declares a document type. It reads on as far as it must to know,
    /// dropping what it passes, for a reader that has stopped before.
    bool DeclaresDocumentType();
    Excess Exceeded() const { return m_excess; }
    const XmlBounds& Bounds() const { return m_bounds; }
    /// Whether the document declares a document type, goes past a bound of what it holds, or its source
    /// failed or held more than the bound before the reader stopped.
    bool Refused() { return DeclaresDocumentType() || m_excess != Excess::None || m_end == End::Cut; }
    /// Whether the source held more than the bound, and nothing else refused the document.
    bool OnlyBeyond() { return m_beyond && m_excess == Excess::None && !DeclaresDocumentType(); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // How the source ended.
    enum class End { Open, Whole, Cut };
    // Cut because it held more than the bound.
    bool m_beyond = false;
    // Where the walk over what may stand before a document type declaration is.
    enum class Within { Start, Blanks, Comment, Instruction, Plain, DocumentType };
    // Where the scan of the markup after it is.
    enum class Markup { Text, Open, Tag, Value, Comment, CData, Instruction, ToClose };

    /// Reads from the source within the bound: nothing once it has ended.
    qint64 Pull(char* data, qint64 maxSize);
    QByteArray ReadSource(qint64 count);
    /// Adds what comes next to m_out; false when nothing more comes.
    bool Produce();
    void ReadHead();
    void Decode(QByteArrayView bytes);
    void Walk();
    void Scan();
    /// Ends the document before the tag while it is held, or else at the position, but not before what the
    /// reader has had.
    void Exceed(Excess excess, qsizetype at);
    /// Counts so many bytes more of the token, from where the scan stands; false past the bound.
    bool Grow(qsizetype bytes);
    void EndName();
    /// Where what may be read of m_out ends.
    qint64 Ready() const;

    QIODevice& m_source;
    qint64 m_left;
    End m_end = End::Open;
    bool m_headRead = false;
    /// Set while the source goes on to the reader as it is, UTF-8 that declares no other encoding.
    bool m_plain = true;
    /// Produced, of which the first m_taken bytes have been read.
    QByteArray m_out;
    qsizetype m_taken = 0;
    Within m_within = Within::Start;
    /// Where the walk stands in m_out: all before it is passed.
    qsizetype m_at = 0;
    std::optional<QStringDecoder> m_decoder;
    /// The characters that the decoder gives again before it goes on where the declaration ended.
    qsizetype m_skip = 0;
    /// Half of a pair of surrogates, which waits for its other half.
    QString m_held;

    const XmlBounds m_bounds;
    Excess m_excess = Excess::None;
    /// Where the document ends when it went past a bound.
    qsizetype m_cut = 0;
    Markup m_markup = Markup::Text;
    /// The start of the start tag that the scan is in, kept from the reader until it ends; -1 for none.
    qsizetype m_tag = -1;
    /// The start of the attribute name that the scan is in.
    qsizetype m_name = 0;
    bool m_inName = false;
    /// Whether that name begins as a namespace declaration, as far as it has come.
    bool m_declares = false;
    char m_quote = 0;
    /// Of the tag that the scan is in; the element's own name makes it 0.
    int m_attributes = 0;
    int m_namespaces = 0;
    /// Bytes of the token that the scan is in.
    qint64 m_token = 0;
};

} // namespace kanvix
