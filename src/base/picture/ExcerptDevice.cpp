#include "base/picture/ExcerptDevice.h"

#include <algorithm>

namespace kanvix {

ExcerptDevice::ExcerptDevice(QIODevice& source, qint64 start, QList<ByteRange> ranges, QObject* parent)
    : QIODevice(parent), m_source(source), m_start(start), m_ranges(std::move(ranges))
{
    qint64 end = 0;
    for (const ByteRange& range : m_ranges)
        m_ends += (end += range.length);
    // Unbuffered, so that where the reader stands is where the source is read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool ExcerptDevice::seek(qint64 pos)
{
    if (pos < 0 || pos > size() || !QIODevice::seek(pos))
        return false;
    m_at = pos;
    return true;
}

qint64 ExcerptDevice::readData(char* data, qint64 maxSize)
{
    qint64 done = 0;
    // From the first range that ends past where reading stands.
    for (auto end = std::upper_bound(m_ends.cbegin(), m_ends.cend(), m_at);
         done < maxSize && end != m_ends.cend(); ++end) {
        const ByteRange& range = m_ranges.at(end - m_ends.cbegin());
        const qint64 into = m_at - (*end - range.length);
        const qint64 count = std::min(maxSize - done, range.length - into);
        const qint64 read =
            m_source.seek(m_start + range.start + into) ? m_source.read(data + done, count) : -1;
        if (read < 0)
            return done > 0 ? done : -1;
        done += read;
        m_at += read;
        if (read < count)
            break;
    }
    return done;
}

} // namespace kanvix
