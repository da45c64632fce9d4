#pragma once

#include "model/Mixins.h"

#include <functional>

class QXmlStreamAttributes;

namespace kanvix {

struct LoadContext;
struct SaveContext;

/// Visits the attributes of a "properties" element, to write them or to read them.
///
/// A missing attribute reads as 0, false, empty or an invalid colour. The element is left out of the file
/// when nothing is visited.
class Attributes
{
public:
    virtual bool IsReading() const = 0;
    /// Whether the file has the attribute; always true while writing.
    virtual bool Has(const char* name) const = 0;

    virtual void operator()(const char* name, QString& value) = 0;
    virtual void operator()(const char* name, QColor& value) = 0;
    virtual void operator()(const char* name, bool& value) = 0;
    virtual void operator()(const char* name, int& value) = 0;
    virtual void operator()(const char* name, float& value) = 0;

    /// An 8-bit number or an enumeration, stored as an integer. Reading keeps the bits that fit.
    template <class T>
    requires std::is_enum_v<T> || std::is_same_v<T, qint8> || std::is_same_v<T, quint8>
    void operator()(const char* name, T& value)
    {
        int number = int(value);
        (*this)(name, number);
        if (IsReading())
            value = T(number);
    }

    /// An attribute whose absence leaves the value as it is.
    template <class T>
    void IfPresent(const char* name, T& value)
    {
        if (Has(name))
            (*this)(name, value);
    }

    /// "link"
    virtual void Links(LinkTo& linkTo) = 0;
    /// Links(), for a kind that writes no "properties" at all while its link list is empty.
    void LinksIfAny(LinkTo& linkTo);
    /// "icon", "iconSize", "iconRotate"
    void Icon(A_Icon& icon);
    /// "image", "sketch"
    void Image(A_Image& image);

protected:
    ~Attributes() = default;

    /// The path of a picture in the work folder, which the file knows by its name alone.
    virtual void Attachment(const char* name, QString& path, bool mayBeResource) = 0;
};

using AttributeList = std::function<void(Attributes&)>;

void WriteProperties(SaveContext& context, const AttributeList& list);
void ReadProperties(const QXmlStreamAttributes& attributes, LoadContext& context, const AttributeList& list);

} // namespace kanvix
