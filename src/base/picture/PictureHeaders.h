#pragma once

// Reading what the headers of a picture's file tell, before anything is decoded, and what a decode is to be
// shown of the file.

#include "base/Limits.h"
#include "base/picture/ExcerptDevice.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <optional>

namespace kanvix {

/// Real files put a few dozen segments, chunks or blocks before their first picture.
inline constexpr int kMaxHeaderSteps = 100'000;
/// What the window's thread reads of a picture's file to tell its format and size: real files tell them
/// within their first few kilobytes, behind a colour profile and a preview at most.
inline constexpr qint64 kPictureHeadBytes = qint64(256) << 10;

/// Reads numbers at offsets from where a picture starts in a file, a window of the file at a time; after a
/// failed read every later one fails too.
class PictureHeaders
{
public:
    PictureHeaders(QIODevice& device, qint64 start)
        : m_device(device), m_start(start), m_size(device.size() - start)
    {
    }

    bool Ok() const { return m_ok; }
    /// Bytes from where the picture starts to the end of the file.
    qint64 Size() const { return m_size; }
    bool Has(qint64 at, qint64 count) const { return at >= 0 && count <= m_size - at; }
    QByteArray Bytes(qint64 at, int count)
    {
        m_ok = m_ok && Has(at, count) && Fill(at, count);
        return m_ok ? m_window.mid(at - m_windowAt, count) : QByteArray(count, '\0');
    }
    // Without a copy: a JPEG's scans are walked a byte at a time.
    quint8 Byte(qint64 at)
    {
        m_ok = m_ok && Has(at, 1) && Fill(at, 1);
        return m_ok ? quint8(m_window[at - m_windowAt]) : 0;
    }
    quint16 Big16(qint64 at) { return qFromBigEndian<quint16>(Bytes(at, 2).constData()); }
    quint32 Big32(qint64 at) { return qFromBigEndian<quint32>(Bytes(at, 4).constData()); }
    quint16 Little16(qint64 at) { return qFromLittleEndian<quint16>(Bytes(at, 2).constData()); }
    quint32 Little32(qint64 at) { return qFromLittleEndian<quint32>(Bytes(at, 4).constData()); }
    /// Where the byte is next, from the offset on; the size where it is not.
    qint64 Find(char byte, qint64 from)
    {
        for (; m_ok && Has(from, 1) && Fill(from, 1); from = m_windowAt + m_window.size()) {
            const qsizetype found = m_window.indexOf(byte, from - m_windowAt);
            if (found >= 0)
                return m_windowAt + found;
        }
        return m_size;
    }

private:
    static constexpr qint64 kWindow = 64 << 10;

    // Whether the window holds the bytes, read anew where it did not.
    bool Fill(qint64 at, qint64 count)
    {
        if (at >= m_windowAt && at + count <= m_windowAt + m_window.size())
            return true;
        // The device holds what it peeked already, and reads no further than the file goes.
        if (m_device.pos() != m_start + at && !m_device.seek(m_start + at))
            return false;
        m_window = m_device.read(std::min(std::max(count, kWindow), m_size - at));
        m_windowAt = at;
        return m_window.size() >= count;
    }

    QIODevice& m_device;
    const qint64 m_start;
    const qint64 m_size;
    QByteArray m_window;
    qint64 m_windowAt = 0;
    bool m_ok = true;
};

/// What a decode is shown of a file: all but the ranges dropped, and besides the picture's own data no more
/// than kMaxPictureMetadataBytes.
class PictureExcerpt
{
public:
    /// The ranges come in order.
    void Drop(qint64 start, qint64 length)
    {
        if (!m_dropped.isEmpty() && m_dropped.last().start + m_dropped.last().length == start)
            m_dropped.last().length += length;
        else if (length > 0)
            m_dropped += {start, length};
    }
    /// Whether metadata of so many bytes fits; it is dropped where it does not.
    bool Keep(qint64 start, qint64 length)
    {
        if (length <= kMaxPictureMetadataBytes - m_kept) {
            m_kept += length;
            return true;
        }
        Drop(start, length);
        return false;
    }
    /// A part of the colour profile, which is kept whole or not at all.
    void Profile(qint64 start, qint64 length)
    {
        m_profile += {start, length};
        m_profileBytes += length;
    }
    /// The ranges kept of a file of so many bytes, or none where all of it is.
    QList<ByteRange> Shown(qint64 size)
    {
        if (m_profileBytes > kMaxPictureMetadataBytes - m_kept) {
            m_dropped += m_profile;
            std::sort(m_dropped.begin(), m_dropped.end(),
                      [](const ByteRange& a, const ByteRange& b) { return a.start < b.start; });
        }
        QList<ByteRange> shown;
        qint64 at = 0;
        for (const ByteRange& dropped : std::as_const(m_dropped)) {
            if (dropped.start > at)
                shown += {at, dropped.start - at};
            at = std::max(at, dropped.start + dropped.length);
        }
        if (m_dropped.isEmpty())
            return {};
        if (at < size)
            shown += {at, size - at};
        return shown;
    }

private:
    QList<ByteRange> m_dropped;
    QList<ByteRange> m_profile;
    qint64 m_kept = 0;
    qint64 m_profileBytes = 0;
};

/// Of a PNG file, its header and what comes before its pixels that tells how Qt decodes them.
struct PngHeader
{
    QSize size;
    int depth = 0;
    int colour = 0;
    bool palette = false;
    bool transparency = false;
};

/// Walks the chunks of the PNG file at the offset up to its end, or only up to its pixels for its head, and
/// drops from what the decode is shown every chunk of text and every other one that the picture does not
/// need. None where libpng would refuse its header.
std::optional<PngHeader> WalkPng(PictureHeaders& headers, qint64 at, PictureExcerpt& excerpt,
                                 bool head = false);
/// What Qt's PNG handler decodes into.
QImage::Format PngFormat(const PngHeader& png);
/// Where the next marker of a JPEG file begins, from the offset on: in a scan's data, 0xff followed by
/// neither a stuffed zero, nor a restart, nor a byte of fill. The size where there is none.
qint64 NextJpegMarker(PictureHeaders& headers, qint64 at);

} // namespace kanvix
