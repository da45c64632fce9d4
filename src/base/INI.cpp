#include "base/INI.h"

#include "base/Files.h"
#include "base/Globals.h"
#include "base/Limits.h"

#include <QFileInfo>
#include <QSettings>

namespace kanvix {
namespace {

std::optional<Result<QString>> g_setAside;
/// The settings file of this run is one that could not be set aside.
bool g_unusable = false;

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
    return !g_unusable ? Store().value(Address(setting), setting.fallback).toString() : setting.fallback;
}

int INI::IntValue(const Setting& setting)
{
    return Value(setting).toInt();
}

void INI::SetValue(const Setting& setting, const QString& value)
{
    if (!g_unusable)
        Store().setValue(Address(setting), value);
}

void INI::SetValue(const Setting& setting, int value)
{
    SetValue(setting, QString::number(value));
}

void INI::Remove(const Setting& setting)
{
    if (!g_unusable)
        Store().remove(Address(setting));
}

void INI::SetAsideOversized()
{
    g_unusable = false;
    if (QFileInfo(g_SettingPath).size() <= kMaxSettingsBytes)
        return;
    const QFileInfo file(g_SettingPath);
    const QString kept = FreeFileName(file.path() + '/' + file.completeBaseName() + ".damaged", ".ini");
    g_unusable = !QFile::rename(g_SettingPath, kept);
    g_setAside = g_unusable ? Result<QString>(CannotWrite(file.fileName(), "It cannot be renamed."))
                            : Result<QString>(kept);
}

std::optional<Result<QString>> INI::TakeSetAside()
{
    return std::exchange(g_setAside, std::nullopt);
}

} // namespace kanvix
