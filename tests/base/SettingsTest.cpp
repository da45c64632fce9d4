#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Lang.h"
#include "base/Limits.h"
#include "base/Preferences.h"
#include "base/Theme.h"
#include "support/Support.h"

namespace kanvix::test {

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
    const QByteArray within = head + QByteArray(kMaxSettingsBytes - head.size() - 1, 'x') + '\n';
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
        const std::optional<Result<QString>> setAside = INI::TakeSetAside();
        EXPECT_EQ(setAside ? **setAside : "", kept);
        EXPECT_FALSE(INI::TakeSetAside());
        if (!kept.isEmpty()) {
            EXPECT_EQ(ContentOf(kept), content);
            INI::SetValue(spacing, 12);
            EXPECT_EQ(ContentOf(g_SettingPath), "[Grid]\nXSpacing=12\n");
        }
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
