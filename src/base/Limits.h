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
/// Megabytes that decoding one picture may take, counted from its headers as PictureDecoder does: what the
/// decoder keeps, what it yields and the rendering made of that. Qt's own bound on what it allocates.
inline constexpr int kMaxPictureMegabytes = 256;
/// Blocks that decoding one picture may visit, counted from its headers: a JPEG's eight-by-eight blocks of
/// all its channels, once for each of its scans, since libjpeg walks every block again in each scan, even in
/// one that holds no data. The most within it decode in about a second; a photo of 50 megapixels in 20 scans
/// visits half as many.
inline constexpr qint64 kMaxPictureBlockScans = 100'000'000;
/// Bytes of a picture's file besides its pixels that a decode reads: its colour profile, transparency and the
/// like. What does not fit is left out, a colour profile whole; text and comments are never read.
inline constexpr qint64 kMaxPictureMetadataBytes = qint64(4) << 20;
/// Megabytes that the renderings of all pictures of files may take together. The least recently drawn make
/// room, and are decoded again when they are drawn again. With the decodes and the window's own memory, all
/// pictures keep the program within 500 MiB.
inline constexpr int kMaxRenderedPictureMegabytes = 96;
/// Megabytes that the decodes running at one time may take.
inline constexpr int kMaxDecodingMegabytes = kMaxPictureMegabytes;

/// Attributes that one element of a document from outside may have. Qt's reader checks each against the
/// others; a page's element has a few dozen, an element of a real drawing fewer.
inline constexpr int kMaxXmlAttributes = 256;
/// Namespaces that one document from outside may declare. Qt's reader looks each prefixed name up among
/// all that are declared; a real drawing declares a few.
inline constexpr int kMaxXmlNamespaces = 128;
/// Bytes of one name, attribute value or run of text in a document from outside. Qt's reader holds such a
/// token whole as it parses it, in two bytes a character, and the model takes a copy: this is what the
/// program can hold twice, above a page title of a hundred million characters.
inline constexpr qint64 kMaxXmlTokenBytes = qint64(96) << 20;
/// Bytes of "Setting.ini". A real one holds a few kilobytes; Qt reads the whole file for every value, and
/// writes it whole again for every change.
inline constexpr qint64 kMaxSettingsBytes = qint64(1) << 20;
/// Bytes of a file name once encoded: no common file system takes a longer one.
inline constexpr qsizetype kMaxFileNameBytes = 255;
/// Links that one element keeps. Each item takes at least a unit of the page and none lies past
/// kMaxCoordinate, so no kind lays out more items than this.
inline constexpr qsizetype kMaxLinks = 1'000'000;

} // namespace kanvix
