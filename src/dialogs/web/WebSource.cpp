#include "dialogs/web/WebSource.h"

#include "base/SafeXml.h"

#include <QFileInfo>
#include <QImageWriter>

namespace kanvix {
namespace {

// How many tokens behind its marker a thumbnail may stand.
constexpr int kClipArtReach = 41;
constexpr int kPhotoFeedReach = 11;

bool IsStartOf(const SafeXml& xml, QStringView name)
{
    return xml.Reader().isStartElement() && xml.Reader().name() == name;
}

// Whether the reader stands at the beginning of a result. If so, it is left on the result's marker.
bool EnterResult(SafeXml& xml, WebSource source)
{
    if (source == WebSource::ClipArt)
        return IsStartOf(xml, u"item");
    if (!IsStartOf(xml, u"group"))
        return false;
    xml.ReadNext();
    return IsStartOf(xml, u"content");
}

bool SeekThumbnail(SafeXml& xml, int reach)
{
    for (int read = 0; read < reach && xml.Reader().name() != u"thumbnail"; ++read)
        xml.ReadNext();
    return IsStartOf(xml, u"thumbnail");
}

} // namespace

QUrl SearchUrl(WebSource source, const QString& query)
{
    const QString encoded = QUrl::toPercentEncoding(query);
    if (source == WebSource::ClipArt)
        return QString("http://%1/api/search/?query=%2").arg(INI::Value(settings::kClipArtHost), encoded);
    return QString("http://%1/data/feed/api/all?kind=photo&start-index=1&max-results=30&q=%2")
        .arg(INI::Value(settings::kPhotoFeedHost), encoded);
}

QStringList ThumbnailUrls(WebSource source, const QByteArray& reply)
{
    const int reach = source == WebSource::ClipArt ? kClipArtReach : kPhotoFeedReach;
    QStringList urls;
    SafeXml xml(reply);
    while (!xml.AtEnd()) {
        xml.ReadNext();
        if (EnterResult(xml, source) && SeekThumbnail(xml, reach))
            urls.append(xml.Reader().attributes().value("url").toString());
    }
    return urls;
}

QUrl PictureUrl(WebSource source, QString thumbnailUrl, int clipArtSize)
{
    if (source == WebSource::ClipArt)
        return thumbnailUrl.replace("90px/svg_to_png/", QString("%1px/svg_to_png/").arg(clipArtSize));
    return thumbnailUrl.remove("s72/");
}

QString PictureFileName(WebSource source, const QUrl& pictureUrl)
{
    const QString suffix = QFileInfo(pictureUrl.fileName()).suffix().toLower();
    const bool writable = QImageWriter::supportedImageFormats().contains(suffix.toUtf8());
    return (source == WebSource::ClipArt ? "openclipart." : "picasa.") + (writable ? suffix : "png");
}

} // namespace kanvix
