#include "model/PageFile.h"

#include "support/Support.h"

#include <bit>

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

} // namespace kanvix::test
