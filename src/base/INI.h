#pragma once

#include "base/Status.h"

#include <QString>

#include <optional>

namespace kanvix {

/// The address of a value in "Setting.ini", and what stands for it while it is absent.
struct Setting
{
    QString group;
    QString key;
    QString fallback = {};
};

/// The settings store. Every value is text; each call reads or writes the file at once, and none reports
/// a failure.
class INI
{
public:
    static QString Value(const Setting& setting);
    /// 0 for a text that is not a decimal integer.
    static int IntValue(const Setting& setting);

    static void SetValue(const Setting& setting, const QString& value);
    static void SetValue(const Setting& setting, int value);
    static void Remove(const Setting& setting);

    /// Sets a file past kMaxSettingsBytes aside under a free name beside it, so that the run starts with the
    /// defaults and writes a new one. Should the file stay where it is, this run neither reads nor writes it.
    static void SetAsideOversized();
    /// Once after SetAsideOversized() found such a file: the name it was kept under, or why it could not be.
    static std::optional<Result<QString>> TakeSetAside();
};

} // namespace kanvix
