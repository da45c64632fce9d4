#pragma once

// Pieces of XML text for tests of its readers.

#include <QByteArray>

namespace kanvix::test {

/// So many attributes " a0='' a1='' ...", named after the prefix, with the value.
inline QByteArray ManyAttributes(int count, const QByteArray& prefix = "a", const QByteArray& value = {})
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += ' ' + prefix + QByteArray::number(i) + "='" + value + '\'';
    return attributes;
}

} // namespace kanvix::test
