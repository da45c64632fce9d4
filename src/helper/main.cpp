// The program's picture helper: decodes and renders the pictures that the program asks for over its socket,
// so that a picture whose work goes past its budget costs a process that the program can kill.

#include "base/picture/PictureHelper.h"
#include "base/platform/HelperProcess.h"

#include <QGuiApplication>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv)
{
    kanvix::HelperProcess::EndWithParent();
    // Texts of drawings need fonts, which need a platform; the helper shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    const QGuiApplication application(argc, argv);
    return kanvix::ServePictureRequests(kanvix::HelperProcess::kHelperSocket);
}
