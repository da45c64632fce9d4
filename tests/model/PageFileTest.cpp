#include "model/PageFile.h"

#include "support/Support.h"

#include <bit>

using namespace Qt::StringLiterals;

namespace kanvix::test {

TEST(PageFile, ReadsEveryNumberAsQtDoes)
{
    // Plain decimals take a quicker way, which must land on the very same float, sign of zero included.
    const char* const texts[] = {
        "0",
        "-0",
        "10",
        "007",
        "62.6094",
        "-3.5",
        "0.1",
        "0.3",
        "16777217",
        "-16777219.5",
        "123456789012345",
        "12345678901.2345",
        "0.0000001",
        "9007199254740993",
        "1234567890123456",
        "1e3",
        "2.5e-3",
        " 5",
        "5 ",
        "5.",
        ".5",
        "+5",
        "-",
        "1.2.3",
        "nan",
        "inf",
        "1e39",
        "abc",
        "",
        "\xd9\xa3",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const float qt = QString::fromUtf8(text).toFloat();
        EXPECT_EQ(std::bit_cast<quint32>(ParseReal(QString::fromUtf8(text))),
                  std::bit_cast<quint32>(std::isfinite(qt) ? qt : 0.0f));
    }
}

// A caption is refused where its saved text would pass what the reader takes, so the count must be what the
// writer writes: for every character alone, and for the halves of a surrogate pair together, apart and alone.
TEST(PageFile, CountsTheBytesOfATextAsTheWriterWritesThem)
{
    const auto written = [](const QString& text) {
        return XmlDocument([&](QXmlStreamWriter& xml) { xml.writeTextElement(u"p"_s, text); }).size();
    };
    const qint64 empty = written({});
    const auto check = [&](const QString& text) {
        ASSERT_EQ(SavedTextBytes(text), written(text) - empty)
            << QString::number(text[0].unicode(), 16).toStdString();
    };
    for (char32_t unit = 0; unit <= 0xffff; ++unit)
        check(QString(2, QChar(unit)));
    const QString high(QChar(0xd83d));
    const QString low(QChar(0xde00));
    for (const QString& text : {high + low, low + high, high + high + low, 'a' + low, high + 'a', high})
        check(text);
}

} // namespace kanvix::test
