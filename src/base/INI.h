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

    /// What the start found wrong with the settings file, and so why this run leaves it alone.
    struct Notice
    {
        enum Fault { TooLarge, Damaged, NotAFile } fault;
        /// Of a file set aside, the name it was kept under or why it could not be; none for one left alone.
        std::optional<Result<QString>> kept;
    };

    /// Decides at start whether this run reads and writes the file. Only a regular file, or a link to one, is
    /// ever opened; anything else (a pipe, a device, a folder) is left alone and neither read nor written. A
    /// file past kMaxSettingsBytes, or one that is not in the settings' format, is set aside under a free
    /// name beside it (beside the file a link names, keeping the link), so that the run starts with the
    /// defaults and writes a new one. Should the file stay where it is, this run neither reads nor writes it.
    static void CheckFile();
    /// Once after CheckFile() found such a file.
    static std::optional<Notice> TakeNotice();
};

} // namespace kanvix
