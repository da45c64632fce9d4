#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Identity.h"
#include "base/Preferences.h"
#include "base/picture/PictureHelper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using Application = QApplication;
#else
#include <QGuiApplication>
using Application = QGuiApplication;
#endif

namespace {

// Gives every test an empty data folder and the default settings.
class FreshAccount : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        m_home.emplace();
        kanvix::g_AppDir = m_home->filePath("app");
        kanvix::InitFolders(m_home->filePath("data"));
        kanvix::LoadSettings();
        kanvix::g_LastDir = m_home->path();
        kanvix::g_ShowLinks = kanvix::g_MarkupVisible = true;
    }

    void OnTestEnd(const testing::TestInfo&) override { m_home.reset(); }

    std::optional<QTemporaryDir> m_home;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KANVIX_TEST_PLATFORM", "offscreen").toUtf8());
    const Application application(argc, argv);
    kanvix::RegisterIdentity();
    // Pictures are decoded by the program's own helper, as in the program.
    kanvix::PictureHelpers::Instance().SetProgram(KANVIX_PICTURE_HELPER);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshAccount);
    return RUN_ALL_TESTS();
}
