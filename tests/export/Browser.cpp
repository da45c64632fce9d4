#include "export/Browser.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>
#include <unistd.h>

namespace kanvix::test {
namespace {

constexpr int kPatienceMs = 60'000;

} // namespace

Browser::Browser(const QString& path)
{
    QStringList arguments{"--headless",
                          "--disable-gpu",
                          "--disable-quic",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--remote-debugging-pipe",
                          "--user-data-dir=" + m_profile.path()};
    if (geteuid() == 0)
        arguments.append("--no-sandbox");
    // The browser takes commands from descriptor 3 and answers on 4.
    m_process.setChildProcessModifier([] {
        dup2(STDIN_FILENO, 3);
        dup2(STDOUT_FILENO, 4);
        dup2(STDERR_FILENO, STDOUT_FILENO);
    });
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStandardPaths::findExecutable("chromium"), arguments);
    EXPECT_TRUE(m_process.waitForStarted()) << "chromium is not on the PATH";

    const QJsonValue target = Call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
    m_session =
        Call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}})["sessionId"].toString();
    Call("Emulation.setDeviceMetricsOverride",
         {{"width", kSize.width()}, {"height", kSize.height()}, {"deviceScaleFactor", 1}, {"mobile", false}});
    Call("Page.navigate", {{"url", QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}});
    EXPECT_TRUE(WaitFor("location.protocol == 'file:' && document.readyState == 'complete'"));
}

Browser::~Browser()
{
    // It ends when its pipe is closed.
    m_process.closeWriteChannel();
    m_process.waitForFinished(kPatienceMs);
}

QJsonObject Browser::Call(const QString& method, const QJsonObject& parameters)
{
    QJsonObject command{{"id", ++m_lastId}, {"method", method}, {"params", parameters}};
    if (!m_session.isEmpty())
        command["sessionId"] = m_session;
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\0');
    for (;;) {
        if (const qsizetype end = m_received.indexOf('\0'); end >= 0) {
            const QJsonObject message = QJsonDocument::fromJson(m_received.first(end)).object();
            m_received.remove(0, end + 1);
            if (message["id"] == m_lastId)
                return message["result"].toObject();
        } else if (m_process.waitForReadyRead(kPatienceMs)) {
            m_received += m_process.readAllStandardOutput();
        } else {
            ADD_FAILURE() << "no answer to " << qPrintable(method);
            m_process.kill();
            return {};
        }
    }
}

QJsonValue Browser::Evaluate(const QString& expression)
{
    const QJsonObject answer =
        Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
    return answer["result"]["value"];
}

bool Browser::WaitFor(const QString& condition)
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (!Evaluate(condition).toBool()) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            return false;
        QThread::msleep(10);
    }
    return true;
}

void Browser::Mouse(const QString& type, const QPointF& point, bool held)
{
    Call("Input.dispatchMouseEvent", {{"type", type},
                                      {"x", point.x()},
                                      {"y", point.y()},
                                      {"button", held ? "left" : "none"},
                                      {"clickCount", 1}});
}

void Browser::Hover(const QPointF& point)
{
    Mouse("mouseMoved", point, false);
}

void Browser::Drag(const QPointF& from, const QPointF& to)
{
    Hover(from);
    Mouse("mousePressed", from, true);
    if (to != from)
        Mouse("mouseMoved", to, true);
    Mouse("mouseReleased", to, true);
}

void Browser::Type(const QString& keyCodes)
{
    for (const QChar code : keyCodes) {
        for (const char* type : {"rawKeyDown", "keyUp"})
            Call("Input.dispatchKeyEvent", {{"type", type}, {"windowsVirtualKeyCode", code.unicode()}});
    }
}

QImage Browser::Screenshot()
{
    return QImage::fromData(
        QByteArray::fromBase64(Call("Page.captureScreenshot")["data"].toString().toLatin1()));
}

} // namespace kanvix::test
