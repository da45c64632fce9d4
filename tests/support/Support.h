#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

class QPainter;

// How GoogleTest shows these in a failure.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QSizeF& size, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);

namespace kanvix::test {

/// How long a test lets what should take a moment run before it counts it as a hang: loose enough for a
/// machine busy with several builds and test runs (what takes a second alone took over five there), and four
/// times that under the sanitizers, which slow the program about as much.
#ifdef KANVIX_SANITIZE
inline constexpr qint64 kHangMs = 60'000;
#else
inline constexpr qint64 kHangMs = 15'000;
#endif

/// A path in a folder that the present test has to itself. Missing folders on the way are made.
QString TempPath(const QString& name);

/// Writes a file at TempPath(name) and returns that path.
QString MakeFile(const QString& name, const QByteArray& content);
QByteArray ContentOf(const QString& path);
QByteArray PngBytes(const QColor& color, const QSize& size = {8, 8});
/// A picture of one bit a pixel, and so of two colours, as programs save a plain picture.
QByteArray MonoPngBytes(const QColor& color, const QSize& size);
/// A picture of three bytes a pixel, of one colour, made row by row: it may be far larger once decoded than
/// the test could hold twice, while the file stays small.
QByteArray RgbPngBytes(const QColor& color, const QSize& size);
/// A photo of one colour, saved at a low quality to stay small.
QByteArray JpegBytes(const QColor& color, const QSize& size);

/// Waits until every picture asked for has been decoded, and its news delivered; false when that takes longer
/// than a hang would.
bool PicturesArrive();
/// Waits until every decode of a PictureLoader has ended, and delivers its news.
void LoadedPicturesArrive();
/// Kills every picture helper that this process started, as a crash would; how many there were.
int KillPictureHelpers();

/// Runs a program to its end; true when it exits with 0.
bool RunProgram(const QString& program, const QStringList& arguments, const QString& folder = {},
                QByteArray* output = nullptr);

/// Runs the step in a folder of its own as a user whom permissions hold: the present one, or "nobody" in a
/// child process when the test runs as root, who passes every check of permissions. Returns what the step
/// returns; nothing when there is no such user.
std::optional<QString> AsOrdinaryUser(const std::function<QString(const QString& folder)>& step);

/// Text that gzip shrinks to about a quarter, as it does ordinary text, in one gzip member.
QByteArray OrdinaryGzip(qint64 inflatedBytes);

/// While it lives, watches what the process costs: its own memory, from a thread that the GUI thread cannot
/// hold up, and the longest wait of the GUI thread's events, for the figures of a run.
class CostWatch
{
public:
    CostWatch();
    ~CostWatch();
    /// The most memory held above what was held at the start.
    qint64 MemoryRise() const { return m_peak - m_start; }
    qint64 LongestStallMs() const { return m_longestStallMs; }

private:
    qint64 m_start;
    std::atomic<qint64> m_peak;
    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    qint64 m_longestStallMs = 0;
    std::jthread m_sampler;
};

/// While it lives, writing past so many bytes of any file fails, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    quint64 m_former;
};

struct DrawnText
{
    QString text;
    /// The start of the baseline, on the device.
    QPointF position;
    QFont font;
    QColor color;
};

/// The pieces of text that the function draws, in order.
QList<DrawnText> RecordText(const std::function<void(QPainter&)>& paint);

} // namespace kanvix::test
