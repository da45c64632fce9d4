// Makes a template from a folder of page files, page0.xml and onward. It is named after the folder.

#include "../RunTool.h"
#include "storage/PageXmlReader.h"
#include "storage/Templates.h"

#include <QDir>

using namespace kanvix;

namespace {

// Stricter than opening a package, which would drop a broken page or link in silence.
Status ReadPages(const QDir& folder, MainDoc& doc)
{
    LoadContext context{folder.path() + '/'};
    PageList pages;
    for (qsizetype i = 0, count = folder.entryList({"*.xml"}).size(); i < count; ++i) {
        PageXmlReader reader(folder.filePath(PageFileName(int(i))), context);
        pages.push_back(reader.ReadPage());
        if (const Status outcome = reader.Outcome(); !outcome)
            return outcome;
    }
    if (pages.empty())
        return CannotFind(folder.filePath(PageFileName(0)));

    for (const auto& page : pages) {
        ResolveLinks(page->objects, [&](int number) {
            if (number >= 1 && number <= std::ssize(pages))
                return pages[number - 1]->pageId;
            context.errors.append(
                QString("\"%1\" links to the missing page %2.").arg(page->title).arg(number));
            return 0;
        });
    }
    doc.ReplacePages(std::move(pages), {});
    doc.SetCurrentPage(0);
    return context.errors.isEmpty() ? Status() : Status::Failure(context.errors.join('\n'));
}

Status MakeSample(const QStringList& arguments)
{
    const QDir source(arguments[0]);
    g_ShowLinks = false; // Their markers would clutter the preview.
    MainDoc doc;
    const Status read = ReadPages(source, doc);
    return read ? WriteTemplate(doc, arguments[1] + '/', source.dirName()) : read;
}

} // namespace

int main(int argc, char** argv)
{
    return RunTool(argc, argv, 2, "make_sample <folder of pages> <folder of templates>", MakeSample);
}
