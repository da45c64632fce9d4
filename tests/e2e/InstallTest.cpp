#include "e2e/Desktop.h"

namespace kanvix::test {

TEST_F(Desktop, TheInstalledProgramRunsFromAnyFolderWithItsFiles)
{
    const QDir prefix(TempPath("prefix"));
    ASSERT_TRUE(RunProgram(KANVIX_CMAKE, {"--install", KANVIX_BUILD_DIR, "--prefix", prefix.path()}));

    const QDir home = QFileInfo(QFileInfo(prefix.filePath("bin/kanvix")).canonicalFilePath()).dir();
    EXPECT_TRUE(home.exists("readme.pdf"));
    EXPECT_TRUE(prefix.exists("share/icons/hicolor/scalable/apps/kanvix.svg"));
    EXPECT_TRUE(RunProgram("desktop-file-validate", {prefix.filePath("share/applications/kanvix.desktop")}));
    EXPECT_TRUE(ContentOf(prefix.filePath("share/mime/globs2")).contains("application/x-kanvix:*.kanvix"));
    EXPECT_TRUE(ContentOf(prefix.filePath("share/applications/mimeinfo.cache"))
                    .contains("application/x-kanvix=kanvix.desktop"));

    Spawn(prefix.filePath("bin/kanvix"), {"Web Site.kanvix"}, home.filePath("samples"));
    WaitForWindow("Web Site - ");
}

} // namespace kanvix::test
