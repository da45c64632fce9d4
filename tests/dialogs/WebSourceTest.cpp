#include "dialogs/web/WebSource.h"

#include "dialogs/web/HttpImage.h"
#include "support/Support.h"

namespace kanvix::test {

using enum WebSource;

TEST(WebSource, RequestsCarryTheQueryEncodedToTheHostOfTheSettings)
{
    EXPECT_TRUE(SearchUrl(ClipArt, "a").host().endsWith(".invalid"));
    EXPECT_TRUE(SearchUrl(PhotoFeed, "a").host().endsWith(".invalid"));
    INI::SetValue(settings::kClipArtHost, "art.test:81");
    INI::SetValue(settings::kPhotoFeedHost, "photos.test");
    EXPECT_EQ(SearchUrl(ClipArt, "c++ & é#%1").toEncoded(),
              "http://art.test:81/api/search/?query=c%2B%2B%20%26%20%C3%A9%23%251");
    EXPECT_EQ(SearchUrl(PhotoFeed, "a=b").toEncoded(),
              "http://photos.test/data/feed/api/all?kind=photo&start-index=1&max-results=30&q=a%3Db");
}

TEST(WebSource, ThumbnailsAreReadNearTheirMarkers)
{
    const QByteArray a = "<m:thumbnail url='a'/>";
    const QByteArray b = "<thumbnail url='b'/>";
    const auto tokens = [](int count) { return QByteArray("<!---->").repeated(count); };
    const struct
    {
        WebSource source;
        QByteArray body;
        QStringList urls;
    } cases[] = {
        {ClipArt, b + "<item>" + a + b + "</item><item>" + b + "</item>", {"a", "b"}},
        {ClipArt, "<item>" + tokens(40) + a + "</item><item>" + tokens(41) + b + "</item>", {"a"}},
        {ClipArt, "<item>" + a + "</wrong><item>" + b + "</item>", {"a"}},
        {PhotoFeed, "<m:group><m:content/>" + tokens(9) + a + b + "</m:group>", {"a"}},
        {PhotoFeed, "<group><content/>" + tokens(10) + a + "</group>", {}},
        {PhotoFeed, "<group> <content/>" + a + "</group><item>" + b + "</item>", {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ThumbnailUrls(row.source, "<r xmlns:m='urn:m'>" + row.body + "</r>"), row.urls)
            << row.body.data();
    EXPECT_TRUE(ThumbnailUrls(ClipArt, PngBytes(Qt::red)).isEmpty());
}

TEST(WebSource, PicturesAreNamedAfterThePathOfTheirAddress)
{
    const std::pair<QString, QString> cases[] = {
        {"http://h/a.JPG", "picasa.jpg"},     {"http://h/a.bmp?x=b.jpg", "picasa.bmp"},
        {"http://h/a.gif", "picasa.png"},     {"http://h.jpg", "picasa.png"},
        {"http://h/a.desktop", "picasa.png"},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(PictureFileName(PhotoFeed, url), name);
}

TEST(HttpImage, ADownloadIsDecodedWithinTheBoundOrSaysWhyNot)
{
    const Result<QImage> small = HttpImage::Decode(MonoPngBytes(Qt::black, {20, 10}));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(20, 10));

    // Small as a file, but past the bound once decoded.
    const Result<QImage> large = HttpImage::Decode(MonoPngBytes(Qt::black, {9000, 9000}));
    ASSERT_FALSE(large);
    EXPECT_EQ(large.Error(), "The picture is damaged or too large.");

    // Only a helper looks into the bytes: the window does not ask Qt what they might be.
    const Result<QImage> unknown = HttpImage::Decode(QByteArray("not a picture"));
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.Error(), "The picture is damaged or too large.");
}

} // namespace kanvix::test
