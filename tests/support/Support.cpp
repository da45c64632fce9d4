#include "support/Support.h"

#include "base/Files.h"
#include "base/Globals.h"
#include "base/picture/PictureHelper.h"
#include "base/picture/PictureStore.h"
#include "base/platform/HelperProcess.h"
#include "support/Processes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPaintEngine>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>

namespace {

template <class T>
void Print(const T& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

} // namespace

// clang-format off
void PrintTo(const QString& text, std::ostream* out) { Print(text, out); }
void PrintTo(const QByteArray& bytes, std::ostream* out) { Print(bytes, out); }
void PrintTo(const QColor& color, std::ostream* out) { Print(color.name(QColor::HexArgb), out); }
void PrintTo(const QPointF& point, std::ostream* out) { Print(point, out); }
void PrintTo(const QSizeF& size, std::ostream* out) { Print(size, out); }
void PrintTo(const QRectF& rect, std::ostream* out) { Print(rect, out); }
// clang-format on

namespace kanvix::test {
namespace {

class TextRecorder final : public QPaintDevice, QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(AllFeatures) {}

    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }

    QList<DrawnText> texts;

private:
    int metric(PaintDeviceMetric which) const override
    {
        static const QImage screen(1, 1, QImage::Format_RGB32);
        switch (which) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmDpiX:
        case PdmDpiY:
            return screen.logicalDpiX();
        default:
            return which == PdmDevicePixelRatioScaled ? int(devicePixelRatioFScale()) : 1;
        }
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    using QPaintEngine::drawPolygon;

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        texts.append(
            {item.text(), painter()->transform().map(position), painter()->font(), painter()->pen().color()});
    }
};

quint64 SetFileSizeLimit(quint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const quint64 former = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return former;
}

} // namespace

QString TempPath(const QString& name)
{
    const QString path = QDir::cleanPath(g_DataDir + "/../" + name);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

QString MakeFile(const QString& name, const QByteArray& content)
{
    const QString path = TempPath(name);
    EXPECT_TRUE(WriteFile(path, content));
    return path;
}

QByteArray ContentOf(const QString& path)
{
    return *ReadFile(path);
}

QByteArray PngBytes(const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray MonoPngBytes(const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({color.rgba(), qRgb(0, 0, 0)});
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray RgbPngBytes(const QColor& color, const QSize& size)
{
    const auto bigEndian = [](quint32 value) {
        const quint32 stored = qToBigEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&stored), 4);
    };
    QByteArray png("\x89PNG\r\n\x1a\n");
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        const QByteArray typed = type + data;
        png +=
            bigEndian(quint32(data.size())) + typed
            + bigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    };
    chunk("IHDR", bigEndian(size.width()) + bigEndian(size.height()) + QByteArray("\x08\x02\0\0\0", 5));

    QByteArray row(1 + 3 * qsizetype(size.width()), '\0');
    for (int x = 0; x < size.width(); ++x) {
        row[1 + 3 * x] = char(color.red());
        row[2 + 3 * x] = char(color.green());
        row[3 + 3 * x] = char(color.blue());
    }
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray deflated;
    char buffer[64 * 1024];
    for (int y = 0; y <= size.height(); ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = y < size.height() ? uInt(row.size()) : 0;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, y < size.height() ? Z_NO_FLUSH : Z_FINISH);
            deflated.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    chunk("IDAT", deflated);
    chunk("IEND", {});
    return png;
}

QByteArray JpegBytes(const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(color);
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(10);
    writer.write(image);
    return buffer.data();
}

bool PicturesArrive()
{
    // A decode ends within its helper's budget, however busy the machine.
    const qint64 hangMs = kHangMs + 4 * PictureHelpers::BudgetMilliseconds();
    QElapsedTimer timer;
    timer.start();
    while (PictureStore::Instance().IsBusy() && timer.elapsed() < hangMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    return !PictureStore::Instance().IsBusy();
}

void LoadedPicturesArrive()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

int KillPictureHelpers()
{
    int killed = 0;
    for (const qint64 pid : PictureHelpersOf(QCoreApplication::applicationPid()))
        killed += ::kill(pid_t(pid), SIGKILL) == 0;
    return killed;
}

bool RunProgram(const QString& program, const QStringList& arguments, const QString& folder,
                QByteArray* output)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(120'000);
    if (output)
        *output = process.readAllStandardOutput();
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::optional<QString> AsOrdinaryUser(const std::function<QString(const QString& folder)>& step)
{
    if (geteuid() != 0)
        return step(TempPath("ordinary"));
    const passwd* nobody = getpwnam("nobody");
    QTemporaryDir folder; // Under the system's temp folder, which every user may enter.
    int pipeEnds[2];
    if (!nobody || !folder.isValid()
        || chown(QFile::encodeName(folder.path()), nobody->pw_uid, nobody->pw_gid) != 0
        || pipe(pipeEnds) != 0)
        return std::nullopt;

    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(1);
        const QByteArray said = step(folder.path()).toUtf8();
        const bool written = write(pipeEnds[1], said.constData(), said.size()) == said.size();
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the step did not run to its end as nobody";
    return QString::fromUtf8(said);
}

QByteArray OrdinaryGzip(qint64 inflatedBytes)
{
    // Two bits of each byte are chance, as in words of a small vocabulary.
    QByteArray text(inflatedBytes, Qt::Uninitialized);
    QRandomGenerator random(38);
    for (char& byte : text)
        byte = "abcd"[random.bounded(4)];
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    QByteArray gzip(qsizetype(deflateBound(&stream, uLong(text.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(gzip.data());
    stream.avail_out = uInt(gzip.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    gzip.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return gzip;
}

CostWatch::CostWatch() : m_start(OwnBytes(getpid())), m_peak(m_start)
{
    m_sinceTick.start();
    QObject::connect(&m_ticks, &QTimer::timeout,
                     [this] { m_longestStallMs = std::max(m_longestStallMs, m_sinceTick.restart()); });
    m_ticks.start(5);
    m_sampler = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            m_peak = std::max(m_peak.load(), OwnBytes(getpid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

CostWatch::~CostWatch() = default;

FileSizeLimit::FileSizeLimit(qint64 bytes) : m_former(SetFileSizeLimit(bytes))
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    SetFileSizeLimit(m_former);
}

QList<DrawnText> RecordText(const std::function<void(QPainter&)>& paint)
{
    TextRecorder recorder;
    QPainter painter(&recorder);
    paint(painter);
    return recorder.texts;
}

} // namespace kanvix::test
