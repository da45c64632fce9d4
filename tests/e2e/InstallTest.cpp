#include "e2e/Desktop.h"

#include <QRegularExpression>

namespace kanvix::test {

TEST_F(Desktop, TheInstalledProgramRunsFromAnyFolderWithItsFiles)
{
    // A prefix of one's own, whose bin is not on the PATH, and with a blank that the entry must quote.
    const QDir prefix(TempPath("own prefix"));
    ASSERT_TRUE(RunProgram(KANVIX_CMAKE, {"--install", KANVIX_BUILD_DIR, "--prefix", prefix.path()}));

    const QDir home = QFileInfo(QFileInfo(prefix.filePath("bin/kanvix")).canonicalFilePath()).dir();
    EXPECT_TRUE(home.exists("readme.pdf"));
    // Pictures are decoded by the helper beside the program.
    EXPECT_TRUE(QFileInfo(home.filePath("kanvix-picture")).isExecutable());
    EXPECT_TRUE(prefix.exists("share/icons/hicolor/scalable/apps/kanvix.svg"));
    const QString entry = prefix.filePath("share/applications/kanvix.desktop");
    EXPECT_TRUE(RunProgram("desktop-file-validate", {entry}));
    EXPECT_TRUE(ContentOf(prefix.filePath("share/mime/globs2")).contains("application/x-kanvix:*.kanvix"));
    EXPECT_TRUE(ContentOf(prefix.filePath("share/applications/mimeinfo.cache"))
                    .contains("application/x-kanvix=kanvix.desktop"));

    // Started as the desktop starts it: by the entry's command, in another folder, with a package.
    const QRegularExpressionMatch exec =
        QRegularExpression("^Exec=(.*)$", QRegularExpression::MultilineOption).match(ContentOf(entry));
    ASSERT_TRUE(exec.hasMatch());
    QStringList command = QProcess::splitCommand(exec.captured(1));
    ASSERT_EQ(command.size(), 2);
    EXPECT_EQ(command[1], "%f");
    command[1] = "Web Site.kanvix";
    Spawn(command.takeFirst(), command, home.filePath("samples"));
    WaitForWindow("Web Site - ");
}

} // namespace kanvix::test
