#pragma once

#include "base/picture/ExcerptDevice.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

class QBuffer;
class QIODevice;

namespace kanvix {

/// What decoding a picture takes, counted from its file's own headers before anything is decoded, and the
/// decode itself. The decoders keep more than the picture they yield, and some yield more than the header
/// that Qt reports says: a JPEG decoded in more than one scan keeps the coefficients of the whole picture
/// whatever size it is decoded at, a GIF decodes at the size of its logical screen, and an icon at the size
/// of the picture its first entry holds. A decode is shown the file without its text, comments and metadata
/// that the picture does not need, so that it costs what the picture is.
class PictureDecoder
{
public:
    /// Reads the headers of the picture from where the device stands, and seeks back there. None for what is
    /// not a raster picture that Qt decodes, or whose headers are damaged: an SVG document is drawn, not
    /// decoded.
    static std::optional<PictureDecoder> Read(QIODevice& device);
    /// Fills the buffer with the head of the file, its first kPictureHeadBytes from where the device stands,
    /// which stays there. Null for a device that cannot seek.
    static QBuffer* OpenHead(QIODevice& device, QBuffer& head);
    /// Reads the head of a file of so many bytes no further than the first scan or the pixels: what the
    /// window may spend on a picture. Where the size lies further than that, it is left empty for the decode
    /// to tell, and the cost is the most a picture may take.
    static std::optional<PictureDecoder> ReadHead(QBuffer& head, qint64 fileSize);

    /// The formats whose headers this class reads itself, told by a file's first eight bytes.
    enum class Signature { Jpeg, Png, Gif, Icon, Other };
    static Signature SignatureOf(QByteArrayView magic);

    /// What the decoder yields at full size.
    QSize Size() const { return m_size; }
    /// What Qt decodes into before any conversion, where the headers tell it.
    QImage::Format Format() const { return m_format; }

    /// The most bytes that decoding at so many pixels, or at the full size when none are given, takes at one
    /// time: what the decoder keeps, what it yields, and the rendering made of that. Past the bound, just
    /// past it, so that sums of costs stay in range.
    qint64 Cost(const QSize& pixels = {}) const;
    /// Whether that cost is within kMaxPictureMegabytes, and the blocks the decode visits within
    /// kMaxPictureBlockScans.
    bool Fits(const QSize& pixels = {}) const;
    /// The largest size that fits, for a device that takes the picture at its natural size; empty where even
    /// the smallest does not.
    QSize LargestFitting() const;

    /// Decodes the picture, which the device holds from where it stands, at exactly so many pixels or at its
    /// full size. Null for a picture that does not fit or is damaged.
    QImage Decode(QIODevice& device, const QSize& pixels = {}) const;

private:
    /// The size the decoder yields for so many pixels: libjpeg shrinks by eighths while it decodes, and every
    /// other format decodes whole.
    QSize DecodedSize(const QSize& pixels) const;

    /// Counts a picture of the format that Qt decodes whole.
    void CountFormat(QImage::Format format);

    static std::optional<PictureDecoder> Read(QIODevice& device, bool head);
    static std::optional<PictureDecoder> ReadByQt(QIODevice& device, qint64 start);
    static std::optional<PictureDecoder> ReadOtherHead(QIODevice& device, qint64 start);
    static std::optional<PictureDecoder> ReadPng(QIODevice& device, qint64 start, bool head);
    static std::optional<PictureDecoder> ReadJpeg(QIODevice& device, qint64 start, bool head);
    static std::optional<PictureDecoder> ReadGif(QIODevice& device, qint64 start);
    static std::optional<PictureDecoder> ReadIcon(QIODevice& device, qint64 start, bool head);

    QSize m_size;
    QImage::Format m_format = QImage::Format_Invalid;
    /// Of each pixel decoded, and whether it has to become four bytes before it is scaled.
    int m_bitsPerPixel = 32;
    bool m_converted = false;
    /// What the decoder keeps besides, whatever the size it decodes at.
    qint64 m_kept = 0;
    /// And for each column of pixels decoded.
    qint64 m_bytesPerColumn = 0;
    bool m_scalesByEighths = false;
    /// The blocks that it visits, once for each scan.
    qint64 m_blockScans = 0;
    /// What the decode is shown of the file, from where the picture starts; all of it where empty.
    QList<ByteRange> m_shown;
};

} // namespace kanvix
