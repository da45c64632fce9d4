#pragma once

// What /proc tells of the picture helpers that a process started, for tests and benchmarks that watch them
// from outside.

#include "base/platform/HelperProcess.h"

#include <QDir>
#include <QFile>

namespace kanvix::test {

/// The fields of /proc/<pid>/stat after the name, which is in parentheses and may hold blanks: the state
/// first, then the parent's id. Empty once the process is gone.
inline QList<QByteArray> StatFields(qint64 pid, QByteArray* name = nullptr)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return {};
    if (name)
        *name = line.mid(open + 1, close - open - 1);
    return line.mid(close + 2).split(' ');
}

/// The picture helpers that the process started and that still run.
inline QList<qint64> PictureHelpersOf(qint64 parent)
{
    QList<qint64> helpers;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QByteArray name;
        const QList<QByteArray> fields = number ? StatFields(pid, &name) : QList<QByteArray>();
        if (name == "kanvix-picture" && fields.value(1).toLongLong() == parent && fields.value(0) != "Z")
            helpers += pid;
    }
    return helpers;
}

/// Whether the process runs, and has not only ended unreaped.
inline bool Runs(qint64 pid)
{
    const QList<QByteArray> fields = StatFields(pid);
    return !fields.isEmpty() && fields[0] != "Z";
}

/// The most memory that the process has held resident since its start or the last ResetPeakResident().
inline qint64 PeakResidentBytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

inline void ResetPeakResident(qint64 pid)
{
    QFile clear(QString("/proc/%1/clear_refs").arg(pid));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace kanvix::test
