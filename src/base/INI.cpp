#include "base/INI.h"

#include "base/Globals.h"

#include <QSettings>

namespace kanvix {
namespace {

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
    return Store().value(Address(setting), setting.fallback).toString();
}

int INI::IntValue(const Setting& setting)
{
    return Value(setting).toInt();
}

void INI::SetValue(const Setting& setting, const QString& value)
{
    Store().setValue(Address(setting), value);
}

void INI::SetValue(const Setting& setting, int value)
{
    SetValue(setting, QString::number(value));
}

void INI::Remove(const Setting& setting)
{
    Store().remove(Address(setting));
}

} // namespace kanvix
