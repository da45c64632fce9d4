#pragma once

// The commands for the properties of Object and its mixins. KindCommands.h has those of single kinds.

#include "canvas/commands/PropertyCommand.h"
#include "model/Mixins.h"

namespace kanvix {

using Color1Command = FieldCommand<&Color1::color1>;
using Color2Command = FieldCommand<&Color2::color2>;
using OpacityCommand = FieldCommand<&Opacity::opacity>;
using ValueCommand = FieldCommand<&Value::position>;
using SelectionCommand = FieldCommand<&Selection::selectedIndex>;
using StateCommand = FieldCommand<&State::state>;
using ShowBorderCommand = FieldCommand<&Border::border>;
using ShowScrollCommand = FieldCommand<&Scroll::verticalScrollbar>;
using MirrorLRCommand = FieldCommand<&Mirror::mirrorLR>;
using MirrorTBCommand = FieldCommand<&Mirror::mirrorTB>;
using PenWidthCommand = FieldCommand<&PenWidth::penWidth>;
using ShowHeaderCommand = FieldCommand<&A_List::header>;
using ShowGridVCommand = FieldCommand<&A_List::gridV>;
using ShowGridHCommand = FieldCommand<&A_List::gridH>;
using NewDefineNameCommand = FieldCommand<&ObjectGroup::name, Effect::Unseen>;

/// A table's data rows are at least the item spacing high, so a table that sizes itself refits. A list keeps
/// its size.
class ItemSpacingCommand final : public FieldCommand<&A_List::itemSpacing, Effect::Refit>
{
public:
    using PropertyCommand::PropertyCommand;

private:
    bool FitsItself(const Object& object) const override { return object.Kind() == KindId::Table; }
};

/// A label's box turns with its text. Other kinds keep their size, which fitting would reset.
class DirectionCommand final : public FieldCommand<&Direction::direction, Effect::Refit>
{
public:
    using PropertyCommand::PropertyCommand;

private:
    bool FitsItself(const Object& object) const override { return object.Kind() == KindId::Label; }
};

// The caption.

struct EditCommand final : FieldCommand<&Object::caption, Effect::Refit>
{
    EditCommand(MainDoc& doc, const QString& caption, const ObjectPtr& object)
        : PropertyCommand(doc, caption, ObjectList{object})
    {
    }
};

struct TextSizeProperty
{
    using Carrier = Object;
    using Value = int;

    static int Get(const Object& object) { return object.FontSize(); }
    static void Set(Object& object, int size) { object.SetFontSize(size); }
};

struct TextStyle
{
    using Carrier = Object;
    using Value = bool;
    enum : int { Bold, Italic, Underline };

    bool Get(const Object& object) const;
    void Set(Object& object, bool on) const;

    int style = Bold;
};

struct TextStyleCommand final : PropertyCommand<TextStyle, Effect::Refit>
{
    TextStyleCommand(MainDoc& doc, int style, bool on) : PropertyCommand(doc, on, TextStyle{style}) {}
};

using TextSizeCommand = PropertyCommand<TextSizeProperty, Effect::Refit>;
using TextAlignCommand = FieldCommand<&Object::align>;
using TextAlignVCommand = FieldCommand<&Object::alignV>;

// Pictures, icons and links. A file has to be in the work folder already.

using ImageCommand = FieldCommand<&A_Image::imageFile, Effect::Refit, &A_Image::LoadPicture>;
using ImageDelCommand = ClearCommand<ImageCommand>;
using ImageSketchCommand = FieldCommand<&A_Image::sketch, Effect::Repaint, &A_Image::LoadPicture>;

struct IconAndSize
{
    using Carrier = A_Icon;
    using Value = std::pair<QString, int>;

    static Value Get(const A_Icon& icon) { return {icon.iconFile, icon.iconSize}; }
    static void Set(A_Icon& icon, const Value& value);
};

struct IconCommand final : PropertyCommand<IconAndSize, Effect::Refit>
{
    IconCommand(MainDoc& doc, const QString& file, int size) : PropertyCommand(doc, {file, size}) {}
};

using IconDelCommand = ClearCommand<FieldCommand<&A_Icon::iconFile, Effect::Refit, &A_Icon::MakeIconImage>>;
using IconSizeCommand = FieldCommand<&A_Icon::iconSize, Effect::Refit>;

/// Turns each icon a quarter further.
class IconRotateCommand final : public FieldCommand<&A_Icon::iconRotate>
{
public:
    explicit IconRotateCommand(MainDoc& doc) : PropertyCommand(doc, 0) {}

private:
    int NewValue(const int& turns) const override { return ((turns & 3) + 1) % 4; }
};

/// Acts on the first selected element alone.
struct LinkCommand final : FieldCommand<&LinkTo::links>
{
    LinkCommand(MainDoc& doc, const QList<int>& pageIds);
};

} // namespace kanvix
