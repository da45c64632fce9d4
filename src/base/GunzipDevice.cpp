#include "base/GunzipDevice.h"

#include <zlib.h>

namespace kanvix {
namespace {

constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr qint64 kChunk = 64 * 1024;

} // namespace

GunzipDevice::GunzipDevice(QIODevice& source, QObject* parent)
    : QIODevice(parent), m_source(source), m_stream(std::make_unique<z_stream>()),
      m_status(inflateInit2(m_stream.get(), kGzipWindow))
{
    open(QIODevice::ReadOnly);
}

GunzipDevice::~GunzipDevice()
{
    inflateEnd(m_stream.get());
}

qint64 GunzipDevice::readData(char* data, qint64 maxSize)
{
    m_stream->next_out = reinterpret_cast<Bytef*>(data);
    m_stream->avail_out = uInt(std::min<qint64>(maxSize, kChunk));
    while (m_status == Z_OK && m_stream->avail_out > 0) {
        if (m_stream->avail_in == 0) {
            m_input = m_source.read(kChunk);
            if (m_input.isEmpty()) {
                m_status = Z_DATA_ERROR; // The stream ends before its end.
                break;
            }
            m_stream->next_in = reinterpret_cast<Bytef*>(m_input.data());
            m_stream->avail_in = uInt(m_input.size());
        }
        m_status = inflate(m_stream.get(), Z_NO_FLUSH);
    }
    const qint64 given = reinterpret_cast<char*>(m_stream->next_out) - data;
    if (given > 0 || m_status == Z_STREAM_END)
        return given;
    return -1;
}

} // namespace kanvix
