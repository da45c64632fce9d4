// Saves a document to a package again and again until it is killed.
// Usage: keep_saving PACKAGE DATA_FOLDER PAGES ELEMENTS_PER_PAGE
//
// The pages of save n are all titled n, and n is printed once that save has succeeded.

#include "base/Folders.h"
#include "base/Identity.h"
#include "base/Preferences.h"
#include "elements/Factory.h"
#include "storage/Package.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace kanvix;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    RegisterIdentity();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    InitFolders(arguments[2]);
    LoadSettings();

    const int pages = arguments[3].toInt();
    const int elements = arguments[4].toInt();
    MainDoc doc;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            doc.NewPage();
        for (int i = 0; i < elements; ++i)
            doc.CurrentObjects().push_back(CreateObject(KindId(i % kElementKindCount), {i * 3.0, i * 2.0}));
    }
    for (int round = 0;; ++round) {
        for (const auto& page : doc.Pages())
            page->title = QString::number(round);
        if (const Status status = SavePackage(doc, arguments[1]); !status) {
            std::fprintf(stderr, "%s\n", qPrintable(status.Error()));
            return 1;
        }
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
