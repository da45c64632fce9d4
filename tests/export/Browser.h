#pragma once

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace kanvix::test {

/// A headless Chromium that shows one local file in a window of kSize, driven over its debugging pipe.
class Browser
{
public:
    static constexpr QSize kSize{800, 600};

    explicit Browser(const QString& path);
    ~Browser();

    /// The value of a script expression.
    QJsonValue Evaluate(const QString& expression);
    /// False if the expression has not become true in a long while.
    bool WaitFor(const QString& condition);

    void Hover(const QPointF& point);
    void Drag(const QPointF& from, const QPointF& to);
    void Click(const QPointF& point) { Drag(point, point); }
    /// Presses the keys whose codes are those of the characters.
    void Type(const QString& keyCodes);
    QImage Screenshot();

private:
    QJsonObject Call(const QString& method, const QJsonObject& parameters = {});
    void Mouse(const QString& type, const QPointF& point, bool held);

    QTemporaryDir m_profile;
    QProcess m_process;
    QByteArray m_received;
    QString m_session;
    int m_lastId = 0;
};

} // namespace kanvix::test
