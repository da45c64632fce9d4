#pragma once

// QXmlStreamReader expands the parameter entities of a document type declaration before it reports the
// declaration, and its other entities each time the document uses them: a small file can grow to gigabytes.
// No file of the program has one, so documents from outside that declare a document type are refused. The
// declaration is looked for in the text as it is decoded, in whatever encoding the document declares, while
// the document is read from its source a piece at a time.

#include <QIODevice>
#include <QStringDecoder>

#include <limits>
#include <optional>

namespace kanvix {

/// A document from outside as an XML reader is to get it: in UTF-8 with a declaration of no other encoding,
/// so that any reader decodes it to the text that was checked. It reads its source as it is read, and ends
/// before a document type declaration. It is open once made.
class CheckedXmlDevice : public QIODevice
{
public:
    /// The source is read from where it stands, and no further than so many bytes.
    explicit CheckedXmlDevice(QIODevice& source, qint64 most = std::numeric_limits<qint64>::max());

    /// Whether what stands before the root declares a document type. It reads on as far as it must to know,
    /// dropping what it passes, for a reader that has stopped before.
    bool DeclaresDocumentType();
    /// Whether the document declares a document type, or its source failed or held more than the bound
    /// before the reader stopped.
    bool Refused() { return DeclaresDocumentType() || m_end == End::Cut; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // How the source ended.
    enum class End { Open, Whole, Cut };
    // Where the walk over what may stand before a document type declaration is.
    enum class Within { Start, Blanks, Comment, Instruction, Plain, DocumentType };

    /// Reads from the source within the bound: nothing once it has ended.
    qint64 Pull(char* data, qint64 maxSize);
    QByteArray ReadSource(qint64 count);
    /// Adds what comes next to m_out; false when nothing more comes.
    bool Produce();
    void ReadHead();
    void Decode(QByteArrayView bytes);
    void Walk();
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
};

} // namespace kanvix
