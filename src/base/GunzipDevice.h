#pragma once

#include <QIODevice>

#include <memory>

struct z_stream_s;

namespace kanvix {

/// Inflates a gzip stream from another device as it is read, so that a compressed document costs what is
/// read of it. Reading fails where the stream is damaged or ends early.
class GunzipDevice : public QIODevice
{
public:
    /// The source is read from where it stands. It is open once made.
    explicit GunzipDevice(QIODevice& source, QObject* parent = nullptr);
    ~GunzipDevice() override;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_source;
    const std::unique_ptr<z_stream_s> m_stream;
    int m_status;
    QByteArray m_input;
};

} // namespace kanvix
