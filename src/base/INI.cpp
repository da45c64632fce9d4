#include "base/INI.h"

#include "base/Files.h"
#include "base/Globals.h"
#include "base/Limits.h"

#include <QFileInfo>
#include <QSettings>

namespace kanvix {
namespace {

std::optional<INI::Notice> g_notice;
/// The settings file of this run is one that could not be set aside, or is not a file.
bool g_unusable = false;

// A stat, which follows links and opens nothing: opening a pipe would wait for a writer. A link that names
// nothing yet counts as absent, and the first write makes the file it names.
bool IsFileOrAbsent(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() || !file.exists();
}

bool Usable()
{
    return !g_unusable && IsFileOrAbsent(g_SettingPath);
}

// Reads the file when it has changed, and writes it on destruction.
QSettings Store()
{
    return QSettings(g_SettingPath, QSettings::IniFormat);
}

QString Address(const Setting& setting)
{
    return setting.group + '/' + setting.key;
}

} // namespace

QString INI::Value(const Setting& setting)
{
    return Usable() ? Store().value(Address(setting), setting.fallback).toString() : setting.fallback;
}

int INI::IntValue(const Setting& setting)
{
    return Value(setting).toInt();
}

void INI::SetValue(const Setting& setting, const QString& value)
{
    if (Usable())
        Store().setValue(Address(setting), value);
}

void INI::SetValue(const Setting& setting, int value)
{
    SetValue(setting, QString::number(value));
}

void INI::Remove(const Setting& setting)
{
    if (Usable())
        Store().remove(Address(setting));
}

void INI::CheckFile()
{
    g_unusable = false;
    g_notice.reset();
    if (!IsFileOrAbsent(g_SettingPath)) {
        g_unusable = true;
        g_notice = Notice{Notice::NotAFile, std::nullopt};
        return;
    }
    if (!QFileInfo::exists(g_SettingPath))
        return;
    // Qt would read a damaged file's bytes as settings and write them back, larger, at the first change.
    Notice::Fault fault = Notice::TooLarge;
    if (QFileInfo(g_SettingPath).size() <= kMaxSettingsBytes) {
        if (Store().status() != QSettings::FormatError)
            return;
        fault = Notice::Damaged;
    }
    const QFileInfo file(QFileInfo(g_SettingPath).canonicalFilePath());
    const QString kept = FreeFileName(file.path() + '/' + file.completeBaseName() + ".damaged", ".ini");
    g_unusable = !QFile::rename(file.filePath(), kept);
    g_notice =
        Notice{fault, g_unusable ? Result<QString>(CannotWrite(file.fileName(), "It cannot be renamed."))
                                 : Result<QString>(kept)};
}

std::optional<INI::Notice> INI::TakeNotice()
{
    return std::exchange(g_notice, std::nullopt);
}

} // namespace kanvix
