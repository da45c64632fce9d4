#include "canvas/commands/PropertyCommands.h"

namespace kanvix {
namespace {

ObjectList FirstOf(const ObjectList& objects)
{
    return objects.empty() ? ObjectList() : ObjectList{objects.front()};
}

} // namespace

bool TextStyle::Get(const Object& object) const
{
    return style == Bold     ? object.font.bold()
           : style == Italic ? object.font.italic()
                             : object.font.underline();
}

void TextStyle::Set(Object& object, bool on) const
{
    if (style == Bold)
        object.font.setBold(on);
    else if (style == Italic)
        object.font.setItalic(on);
    else if (style == Underline)
        object.font.setUnderline(on);
}

void IconAndSize::Set(A_Icon& icon, const Value& value)
{
    std::tie(icon.iconFile, icon.iconSize) = value;
    icon.MakeIconImage();
}

LinkCommand::LinkCommand(MainDoc& doc, const QList<int>& pageIds)
    : PropertyCommand(doc, pageIds, FirstOf(doc.SelectedObjects()))
{
}

} // namespace kanvix
