#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Lang.h"
#include "base/Limits.h"
#include "base/Preferences.h"
#include "base/Theme.h"
#include "support/Support.h"

#include <QRandomGenerator>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <future>
#include <iostream>

namespace kanvix::test {
namespace {

// Of the name itself, not of what a link names.
ino_t InodeOf(const QString& path)
{
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

TEST(Settings, ValuesReachTheFileAtOnce)
{
    const Setting spacing{"Grid", "XSpacing", "36"};
    EXPECT_EQ(INI::Value(spacing), "36");
    INI::SetValue(spacing, 24);
    EXPECT_EQ(ContentOf(g_SettingPath), "[Grid]\nXSpacing=24\n");
    INI::Remove(spacing);
    EXPECT_EQ(INI::IntValue(spacing), 36);
}

TEST(Settings, AreReadFromAFileThatAnotherProgramWrote)
{
    MakeFile("data/Setting.ini",
             "[UIColor]\r\nUIColor=Green\r\n[Kanvix]\r\nDockLeft=1\r\n[Snap]\r\nValue=2.5\r\n");
    LoadSettings();
    EXPECT_EQ(g_UIColorSet.uiColor3, QColor(50, 80, 70));
    EXPECT_FALSE(g_DockRight);
    EXPECT_EQ(g_SnapRange, 0);
    EXPECT_EQ(g_ObjectFont, "Comic Sans MS");
}

// Qt reads the whole file for each value and writes it whole for each change: one of 100 MiB took gigabytes.
TEST(Settings, AFilePastItsBoundIsSetAsideOnceAndTheDefaultsServe)
{
    const Setting spacing{"Grid", "XSpacing", "36"};
    const QByteArray head = "[Grid]\nXSpacing=24\n[Unknown]\n";
    const QByteArray within = head + ';' + QByteArray(kMaxSettingsBytes - head.size() - 2, 'x') + '\n';
    const QString first = g_DataDir + "/Setting.damaged.ini";
    const struct
    {
        QByteArray content;
        const char* value;
        QString kept;
    } cases[] = {
        {within, "24", ""},
        {within + "y\n", "36", first},
        {within + "z\n", "36", g_DataDir + "/Setting.damaged-2.ini"},
    };
    for (const auto& [content, value, kept] : cases) {
        ASSERT_TRUE(WriteFile(g_SettingPath, content));
        InitFolders(g_DataDir);
        EXPECT_EQ(INI::Value(spacing), value);
        const std::optional<INI::Notice> setAside = INI::TakeNotice();
        EXPECT_EQ(setAside ? **setAside->kept : "", kept);
        EXPECT_FALSE(INI::TakeNotice());
        if (!kept.isEmpty()) {
            EXPECT_EQ(ContentOf(kept), content);
            INI::SetValue(spacing, 12);
            EXPECT_EQ(ContentOf(g_SettingPath), "[Grid]\nXSpacing=12\n");
        }
    }
}

// Qt takes the bytes of a damaged file for settings and writes them back, escaped and so larger, at the first
// change: 900 kB of noise came back past the bound, and the next start set it aside.
TEST(Settings, ADamagedFileIsSetAsideAtOnce)
{
    QByteArray noise(900'000, Qt::Uninitialized);
    QRandomGenerator random(38);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    ASSERT_TRUE(WriteFile(g_SettingPath, noise));
    InitFolders(g_DataDir);
    const std::optional<INI::Notice> notice = INI::TakeNotice();
    ASSERT_TRUE(notice && notice->kept && *notice->kept);
    EXPECT_EQ(notice->fault, INI::Notice::Damaged);
    EXPECT_EQ(ContentOf(**notice->kept), noise);
    const Setting spacing{"Grid", "XSpacing", "36"};
    EXPECT_EQ(INI::Value(spacing), "36");
    INI::SetValue(spacing, 12);
    EXPECT_EQ(ContentOf(g_SettingPath), "[Grid]\nXSpacing=12\n");
}

// People keep their settings in a folder of their own: the file a link names is read, and replaced whole,
// the link kept. A damaged one is set aside beside it.
TEST(Settings, ALinkToAFileIsReadAndWrittenThrough)
{
    const QString target = MakeFile("mine/kanvix.ini", "[Grid]\nXSpacing=24\n");
    ASSERT_TRUE(QFile::remove(g_SettingPath));
    ASSERT_TRUE(QFile::link(target, g_SettingPath));
    InitFolders(g_DataDir);
    EXPECT_FALSE(INI::TakeNotice());
    const Setting spacing{"Grid", "XSpacing", "36"};
    EXPECT_EQ(INI::Value(spacing), "24");
    const ino_t inode = InodeOf(target);
    INI::SetValue(spacing, 12);
    EXPECT_EQ(QFileInfo(g_SettingPath).symLinkTarget(), target);
    EXPECT_EQ(ContentOf(target), "[Grid]\nXSpacing=12\n");
    EXPECT_NE(InodeOf(target), inode);

    ASSERT_TRUE(WriteFile(target, "[Grid\n"));
    InitFolders(g_DataDir);
    const std::optional<INI::Notice> notice = INI::TakeNotice();
    ASSERT_TRUE(notice && notice->kept);
    EXPECT_EQ(**notice->kept, QFileInfo(target).path() + "/kanvix.damaged.ini");
    INI::SetValue(spacing, 10);
    EXPECT_EQ(QFileInfo(g_SettingPath).symLinkTarget(), target);
    EXPECT_EQ(ContentOf(target), "[Grid]\nXSpacing=10\n");
}

// Opening a pipe waits for a writer, for good; a device written at quit was replaced by a file.
TEST(Settings, AnythingButAFileIsNeitherReadNorWritten)
{
    const QString elsewhere = TempPath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QByteArray device = QFile::encodeName(elsewhere + "/zero");
    const bool hasDevice = mknod(device.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    const struct
    {
        const char* name;
        std::function<bool(const QString& path)> make;
    } cases[] = {
        {"a pipe",
         [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a link to a folder", [&](const QString& path) { return QFile::link(elsewhere, path); }},
        {"a link to a device",
         [&](const QString& path) { return hasDevice && QFile::link(QFile::decodeName(device), path); }},
    };
    const Setting spacing{"Grid", "XSpacing", "36"};
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(g_SettingPath);
        QDir(g_SettingPath).removeRecursively();
        if (!make(g_SettingPath)) {
            std::cout << "[  SKIPPED ] " << name << ": it cannot be made here\n";
            continue;
        }
        const ino_t before = InodeOf(g_SettingPath);
        auto checked = std::async(std::launch::async, [] { InitFolders(g_DataDir); });
        if (checked.wait_for(std::chrono::milliseconds(kHangMs)) != std::future_status::ready) {
            ADD_FAILURE() << "the start waits on the settings file";
            QFile(g_SettingPath).open(QIODevice::WriteOnly); // Lets a waiting reader of a pipe go on.
            continue;
        }
        EXPECT_EQ(INI::Value(spacing), "36");
        INI::SetValue(spacing, 12);
        INI::Remove(spacing);
        EXPECT_EQ(InodeOf(g_SettingPath), before);
        EXPECT_FALSE(QFileInfo(g_SettingPath).isFile());
        const std::optional<INI::Notice> notice = INI::TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->fault, INI::Notice::NotAFile);
        EXPECT_FALSE(notice->kept);
        EXPECT_FALSE(INI::TakeNotice());
    }
    if (hasDevice) {
        struct stat status = {};
        EXPECT_TRUE(lstat(device.constData(), &status) == 0 && S_ISCHR(status.st_mode));
    }
}

TEST(Lang, FollowsTheLanguageAndFallsBackToTheKey)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "确定"}, {"en_GB", "OK"}, {"zh_TW", "確定"}, {"xx", "OK"}};
    for (const auto& [language, text] : cases) {
        g_Language = language;
        EXPECT_EQ(Lang::Get(Lang::MessageBox, "OK"), text);
        EXPECT_EQ(Lang::Get(Lang::MessageBox, "ok"), "ok");
    }
    ASSERT_EQ(Lang::Languages().size(), 3);
    EXPECT_EQ(Lang::Languages().last().name, "English");
}

} // namespace kanvix::test
