#pragma once

#include <QIODevice>
#include <QList>

namespace kanvix {

/// Bytes of a file, from an offset.
struct ByteRange
{
    qint64 start = 0;
    qint64 length = 0;
};

/// Shows ranges of another device one after another, as if the bytes between them were not there: a decoder
/// reads a picture without what it must not spend work on. Read-only and seekable; the source stays the
/// caller's and is read wherever it stands.
class ExcerptDevice : public QIODevice
{
public:
    /// The ranges, in order and apart, are offsets from where the source starts. It is open once made.
    ExcerptDevice(QIODevice& source, qint64 start, QList<ByteRange> ranges, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_ends.isEmpty() ? 0 : m_ends.last(); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_source;
    const qint64 m_start;
    const QList<ByteRange> m_ranges;
    /// Where each range ends in what is shown.
    QList<qint64> m_ends;
    qint64 m_at = 0;
};

} // namespace kanvix
