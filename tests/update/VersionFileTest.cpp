#include "update/VersionFile.h"

#include "support/Support.h"
#include "update/UpdateSite.h"

namespace kanvix {

TEST(VersionFile, ComparesNumberByNumber)
{
    for (const char* newer : {"1.2.1", "1.3", "2", "2.0", "1.10.0", "1.2.0.1"})
        EXPECT_TRUE(IsNewerVersion(newer, "1.2.0.406")) << newer;
    for (const char* other : {"1.2.0", "1.2", "1.2.0.0", "1.1.10", "0.999", "", "2.0beta", "v2", "2..0", "2.",
                              "-2", "99999999999999999999"})
        EXPECT_FALSE(IsNewerVersion(other, "1.2.0.406")) << other;
    EXPECT_FALSE(IsNewerVersion("3", "3"));
}

TEST(VersionFile, TakesTheLastHeaderAndAllNotesUpToAnyDamage)
{
    const auto file =
        VersionFile::Read("<all><mainDoc version='2' filename='a' sha256='00'><title>T</title>"
                          "<x>no<item>a &lt;b&gt;</item></x></mainDoc><mainDoc version='3' filename='b'/>"
                          "<item>c</item><date>D</date></broken><item>lost</item>");
    EXPECT_EQ(file.version, "3");
    EXPECT_EQ(file.fileName, "b");
    EXPECT_FALSE(file.HasInstaller());
    EXPECT_EQ(file.notes, "T\n\na <b>\nc\n\nD\n");
}

TEST(VersionFile, OneThatDeclaresADocumentTypeIsReadAsEmpty)
{
    // As an empty file, before any entity is expanded.
    const QByteArray entity = "<!ENTITY a '" + QByteArray(4000, 'x') + "'>";
    const auto file =
        VersionFile::Read("<?xml version='1.0'?><!DOCTYPE all [<!ENTITY % p \"" + entity + "\">"
                          + QByteArray("%p;").repeated(100'000) + "]><all><mainDoc version='2'/><item>"
                          + QByteArray("&a;").repeated(100'000) + "</item></all>");
    EXPECT_EQ(file.version, "");
    EXPECT_EQ(file.notes, "");
}

TEST(UpdateSite, AllowsPlainHttpOnlyWithinThisComputer)
{
    const struct
    {
        const char* site;
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://a.invalid", "https://b.invalid/x", true},
        {"https://a.invalid", "http://a.invalid/x", false},
        {"https://a.invalid", "http://127.0.0.1/x", false},
        {"https://a.invalid", "file:///etc/passwd", false},
        {"http://a.invalid", "http://a.invalid/x", false},
        {"http://localhost:8", "http://[::1]:9/x", true},
        {"http://127.0.0.1:8", "http://127.0.0.1.a.invalid/x", false},
    };
    for (const auto& [site, url, allowed] : cases)
        EXPECT_EQ(UpdateSite{site}.Allows(QUrl(url)), allowed) << site << ' ' << url;
}

} // namespace kanvix
