#pragma once

#include <QIODevice>

#include <limits>

namespace kanvix {

/// Counts what is written and keeps none of it. Past its bound it refuses what comes, and says so: Qt's
/// writers go on drawing regardless of a failed write.
class CountingDevice final : public QIODevice
{
public:
    explicit CountingDevice(qint64 bound = std::numeric_limits<qint64>::max()) : m_bound(bound)
    {
        open(QIODevice::WriteOnly);
    }

    bool IsOver() const { return m_over; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        if (m_over || length > m_bound - m_written) {
            m_over = true;
            return -1;
        }
        m_written += length;
        return length;
    }

private:
    const qint64 m_bound;
    qint64 m_written = 0;
    bool m_over = false;
};

} // namespace kanvix
