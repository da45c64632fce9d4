#pragma once

// What reading a file may cost, whatever the file claims. Real documents stay far below each limit: 100,000
// elements make about 45 MB of page XML, and a caption of 50 MB in a million lines about 75 MB.

#include <QtGlobal>

namespace kanvix {

/// Bytes that one entry of an archive may inflate to.
inline constexpr qint64 kMaxEntryBytes = qint64(128) << 20;
/// Bytes that all the entries of an archive may inflate to together.
inline constexpr qint64 kMaxArchiveBytes = qint64(1) << 30;
/// Entries that an archive may hold.
inline constexpr int kMaxArchiveEntries = 10'000;
/// Megabytes that a picture may take once decoded, counted as QImageReader::setAllocationLimit() does: Qt's
/// own default.
inline constexpr int kMaxPictureMegabytes = 256;
/// Megabytes that the renderings of all pictures of files may take together. The least recently drawn make
/// room, and are decoded again when they are drawn again.
inline constexpr int kMaxRenderedPictureMegabytes = 256;
/// Megabytes that the decodes running at one time may take. A picture that takes more decodes alone.
inline constexpr int kMaxDecodingMegabytes = 256;

} // namespace kanvix
