#include "export/HtmlExport.h"

#include "base/Files.h"
#include "base/Lang.h"
#include "export/ImageExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QUrl>

namespace kanvix {
namespace {

// %1 is the asset folder, %2 the lines that add the pages.
constexpr char kViewerPage[] = R"html(<html>
<head>
<title>Talvenord Kanvix</title>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<style type="text/css">
* { margin:0; padding:0; }
html, body { width:100%; height:100%; background:#eeeeee; }
canvas { display:block; background:#ffffff; /*margin:25px auto; border:1px solid #cccccc*/ }
div { position:absolute; top:20px; left:20px; width:200px; }
</style>
<script type="text/javascript" src="%1/kanvix.js" charset="utf-8">
</script>
<script type="text/javascript" charset="utf-8">
function initPage() {
initBar('%1/prev.png', '%1/next.png');
%2}
</script>
</head>
<body>
<canvas id="drawarea" onmousedown="canvas_onmousedown(event)" onmousemove="canvas_onmousemove(event)" onmouseup="canvas_onmouseup(event)" ondblclick="canvas_ondblclick(event)">
Your browser does not support canvas.
</canvas>
</body>
</html>
)html";

constexpr std::pair<const char*, const char*> kAssets[] = {
    {":/Res/Prev", "prev.png"},
    {":/Res/Next", "next.png"},
    {":/Html/kanvix.js", "kanvix.js"},
};

constexpr auto kPictureFormat = "png";

QString PagePicture(const QString& folder, int number)
{
    return QString("%1/page%2.%3").arg(folder, QString::number(number), kPictureFormat);
}

QString LinkLines(const MainDoc& doc, const MainPage& page)
{
    QList<QRectF> areas;
    QList<int> pageIds;
    CollectLinks(page.objects, areas, pageIds);
    const QPointF origin = ImageExport::ContentRect(page).topLeft();
    QString lines;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (const int target = doc.PageNumberById(pageIds[i])) {
            const QRectF area = areas[i].translated(-origin);
            lines += QString::asprintf("page.AddLink(%g,%g,%g,%g,%d);\n", area.x(), area.y(), area.width(),
                                       area.height(), target - 1);
        }
    }
    return lines;
}

QByteArray ViewerPage(const MainDoc& doc, const QString& baseName)
{
    const QString folder = QUrl::toPercentEncoding(baseName);
    QString pages;
    for (int number = 1; number <= doc.PageCount(); ++number) {
        pages += QString(number == 1 ? "var page = addPage('%1', true);\n" : "page = addPage('%1', false);\n")
                     .arg(PagePicture(folder, number));
        pages += LinkLines(doc, *doc.PageAt(number));
    }
    QBuffer text;
    text.open(QIODevice::WriteOnly | QIODevice::Text); // For the line ends of the system.
    text.write(QString(kViewerPage).arg(folder, pages).toUtf8());
    return text.data();
}

// An asset that is there already stays: the user may have adapted it.
Status ProvideAsset(const QString& resource, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return CopyFileContent(resource, path);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner);
    return {};
}

} // namespace

QStringList WriteHtml(const MainDoc& doc, const QString& path, const ProgressHandler& progress)
{
    const QString baseName = QFileInfo(path).baseName();
    if (baseName.isEmpty())
        return {Lang::Get(Lang::MessageBox, "The file name must not begin with a dot.")};
    const QString folder = ImageExport::ExportFolder(path);
    if (const Status made = ImageExport::MakeFolder(folder); !made)
        return {made.Error()};

    QStringList errors;
    for (const auto& [resource, name] : kAssets) {
        if (const Status provided = ProvideAsset(resource, folder + '/' + name); !provided)
            errors.append(provided.Error());
    }
    // Before the pictures, so that a former page that cannot be replaced keeps those that fit its links.
    if (const Status written = WriteFile(path, ViewerPage(doc, baseName)); !written)
        return errors << written.Error();
    return errors
           + ImageExport::WriteEachPage(doc, kPictureFormat, std::bind_front(PagePicture, folder), progress);
}

void PrepareHtml(const MainDoc& doc)
{
    ImageExport::PreparePages(doc, kPictureFormat);
}

} // namespace kanvix
