#pragma once

// The requests and replies of the two picture services.

#include "base/INI.h"

#include <QStringList>
#include <QUrl>

namespace kanvix {

enum class WebSource { PhotoFeed, ClipArt };

namespace settings {

/// A host, or host:port. No service is preset: names under ".invalid" never resolve.
inline const Setting kPhotoFeedHost{"WebSearch", "PhotoFeedHost", "photo-feed.invalid"};
inline const Setting kClipArtHost{"WebSearch", "ClipArtHost", "clip-art.invalid"};

} // namespace settings

QUrl SearchUrl(WebSource source, const QString& query);

/// The addresses that a search reply names, in order, as far as it is well-formed.
QStringList ThumbnailUrls(WebSource source, const QByteArray& reply);

/// Where the full picture of a thumbnail is. Clip art is rendered to the size, in pixels.
QUrl PictureUrl(WebSource source, QString thumbnailUrl, int clipArtSize);

/// The name to save that picture under. Its suffix is a format that Qt can write.
QString PictureFileName(WebSource source, const QUrl& pictureUrl);

} // namespace kanvix
