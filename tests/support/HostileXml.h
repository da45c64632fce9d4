#pragma once

// Builds documents whose reading would cost far more than their size: many attributes on one element, many
// namespaces, one token as long as the reader takes.

#include "support/HostileFiles.h"
#include "support/XmlText.h"

namespace kanvix::test {

/// A page of one label with so many attributes.
inline QByteArray PageOfManyAttributes(int count)
{
    return "<kanvix><objects>\n<object objectID='0'" + ManyAttributes(count) + "/></objects></kanvix>";
}

/// A page whose root declares so many namespaces, the first of which so many unknown elements use: Qt's
/// reader looks each up among all the others.
inline QByteArray PageOfManyNamespaces(int declared, qint64 used)
{
    return "<kanvix" + ManyAttributes(declared, "xmlns:p", "u") + ">\n<objects>"
           + QByteArray("<p0:x/>").repeated(used) + "</objects></kanvix>";
}

/// An entry of the unit after the head, written as often as one token of a document may hold.
inline Entry FillingAToken(const QByteArray& name, const QByteArray& head, const QByteArray& unit,
                           const QByteArray& tail)
{
    return Repeated(name, head, unit, kMaxXmlTokenBytes / unit.size(), tail);
}

} // namespace kanvix::test
