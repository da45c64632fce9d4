#pragma once

#include <QByteArray>
#include <QString>

namespace kanvix::test {

/// The text in UTF-7 with all but letters, digits and blanks in base 64, so that "<" is "+ADw-". Qt's encoder
/// writes markup as it is.
inline QByteArray Utf7(const QString& text)
{
    const auto direct = [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == ' ' || c == '\n';
    };
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size();) {
        if (direct(text[at])) {
            bytes += char(text[at++].unicode());
            continue;
        }
        QByteArray run;
        for (; at < text.size() && !direct(text[at]); ++at)
            run += char(text[at].unicode() >> 8), run += char(text[at].unicode() & 0xff);
        bytes += '+' + run.toBase64(QByteArray::OmitTrailingEquals) + '-';
    }
    return bytes;
}

} // namespace kanvix::test
