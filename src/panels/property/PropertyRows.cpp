#include "panels/property/PropertyRows.h"

#include "canvas/commands/KindCommands.h"
#include "canvas/commands/PropertyCommands.h"
#include "dialogs/ColorButton.h"
#include "panels/property/BoundsField.h"
#include "panels/property/ComboBox_ReadOnly.h"
#include "panels/property/NameField.h"
#include "panels/property/Property.h"
#include "panels/property/PropertySection.h"
#include "panels/property/SectionWidgets.h"
#include "widgets/Slider.h"

namespace kanvix {
namespace {

using Controls = PropertySection::Controls;

// Rows that differ only in their property.

template <class Command>
auto Choice(const char* icon, int count, void (Property::*signal)(int))
{
    return [=](PropertySection& s) { s.AddLine(s.Choice(icon, count, ValueOf<Command>, signal)); };
}

// Two sides for the horizontal kind, and two for the vertical one.
auto Sides(const char* icon)
{
    return [=](PropertySection& s) {
        const Controls sides = s.Choice(icon, 4, ValueOf<DirectionCommand>, &Property::signal_Direction);
        s.AddLine(s.OnlyWith(row::Horizontal, sides.first(2)) + s.OnlyWith(row::Vertical, sides.last(2)));
    };
}

// Controls that several rows use.

Controls PositionSlider(PropertySection& s)
{
    return s.Slide(0, 100, ValueOf<ValueCommand>, &Property::signal_Value);
}

template <class Command>
Controls Swatch(PropertySection& s, void (Property::*signal)(const QColor&))
{
    auto* button = new ColorButton(Qt::darkGray, &s);
    button->setFocusPolicy(
        Qt::StrongFocus); // A click gives it the keys, as it gives them to the other controls.
    s.OnFill([button](const Object& object) { button->SetColor(Command::Get(object).value_or(QColor())); });
    QObject::connect(button, &ColorButton::signal_Color, &s.Panel(), signal);
    return {button};
}

ComboBox_ReadOnly* AddCombo(PropertySection& s)
{
    auto* combo = new ComboBox_ReadOnly(&s);
    combo->setMaximumWidth(150);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    s.AddLine({combo});
    return combo;
}

// The other rows.

void BuildBounds(PropertySection& s)
{
    auto* field = new BoundsField(&s);
    s.OnFill(std::bind_front(&BoundsField::FillXYWH, field));
    QObject::connect(field, &BoundsField::signal_XYWH, &s.Panel(), &Property::signal_XYWH);
    s.AddLine({field});
}

void BuildAutoSize(PropertySection& s)
{
    s.AddLine(s.Button("Resize", &Property::signal_AutoSize));
}

void BuildIcon(PropertySection& s)
{
    s.AddLine(s.TextButton({Lang::Property, "Load..."}, &Property::slot_LoadIcon) + s.kGap
              + s.Steps(3, 60, ValueOf<IconSizeCommand>, &Property::signal_IconSize) + s.kGap
              + s.Button("Rotate", &Property::signal_IconRotate)
              + s.Button("Delete16", &Property::signal_IconDel));
}

void BuildImage(PropertySection& s)
{
    s.AddLine(s.TextButton({Lang::Property, "Load..."}, &Property::slot_LoadImage) + s.kGap
              + s.CheckBox({Lang::Property, "Sketch it!"}, ValueOf<ImageSketchCommand>,
                           &Property::signal_ImageSketch)
              + s.kGap + s.Button("Delete16", &Property::signal_ImageDel));
}

void BuildState(PropertySection& s)
{
    ComboBox_ReadOnly* combo = AddCombo(s);
    s.OnFill([combo](const Object& object) {
        const auto* carrier = dynamic_cast<const State*>(&object);
        if (!carrier)
            return;
        QStringList names;
        for (const int state : carrier->OfferedStates())
            names += State::StateName(state);
        combo->SetItems(names);
        const QString name = State::StateName(carrier->state);
        combo->setCurrentIndex(name.isEmpty() ? 0 : int(names.indexOf(name)));
    });
    QObject::connect(combo, &QComboBox::textActivated, &s.Panel(), &Property::signal_State);
}

void BuildScrollBar(PropertySection& s)
{
    s.AddLine(s.Toggle("Scrollbar", ValueOf<ShowScrollCommand>, &Property::signal_ShowScroll),
              PositionSlider(s));
}

void BuildBorder(PropertySection& s)
{
    s.AddLine(s.CheckBox({Lang::Property, "Show Border"}, ValueOf<ShowBorderCommand>,
                         &Property::signal_ShowBorder));
}

void BuildColor(PropertySection& s)
{
    s.AddLine(Swatch<Color1Command>(s, &Property::signal_Color1)
              + s.OnlyWith(row::SecondColor, Swatch<Color2Command>(s, &Property::signal_Color2)));
}

void BuildOpacity(PropertySection& s)
{
    s.AddLine(s.Slide(0, 100, ValueOf<OpacityCommand>, &Property::signal_Opacity));
}

void BuildSelection(PropertySection& s)
{
    ComboBox_ReadOnly* combo = AddCombo(s);
    s.OnFill([combo](const Object& object) {
        if (const auto* linkTo = dynamic_cast<const LinkTo*>(&object))
            combo->SetItems(QStringList("None") + linkTo->Items());
        combo->setCurrentIndex(ValueOf<SelectionCommand>(object).value_or(0));
    });
    QObject::connect(combo, &QComboBox::activated, &s.Panel(), &Property::signal_Selection);
}

QIcon ShapeIcon(int type)
{
    constexpr QRect kArea(0, 0, 16, 16);
    Shape shape;
    shape.SetRect(kArea.adjusted(1, 1, -1, -1));
    shape.shapeType = type;
    QIcon icon;
    for (const int ratio : {1, 2}) {
        QPixmap pixmap(kArea.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        shape.Paint(painter, kArea);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void BuildShape(PropertySection& s)
{
    static constexpr const char* kNames[] = {
        "Eillipse",       "Rect",           "Roundrect", "Rhombus", "Star5",     "Parallelrect",
        "Triangle",       "Right Triangle", "Pentagon",  "Hexagon", "Trapezoid", "Horizontal Arrow",
        "Vertical Arrow", "Check",          "Delete",    "Star4",   "Star6",
    };
    static_assert(std::size(kNames) == Shape::TypeCount);

    ComboBox_ReadOnly* combo = AddCombo(s);
    for (int type = 0; type < Shape::TypeCount; ++type)
        combo->addItem(ShapeIcon(type), kNames[type]);
    s.OnFill([combo](const Object& object) {
        combo->setCurrentIndex(ValueOf<ShapeCommand>(object).value_or(-1));
    });
    QObject::connect(combo, &QComboBox::activated, &s.Panel(), &Property::signal_Shape);
}

void BuildWidth(PropertySection& s)
{
    auto* slider = new Slider(&s);
    s.OnFill([slider](const Object& object) {
        if (const auto* pen = dynamic_cast<const PenWidth*>(&object))
            slider->setRange(pen->MinWidth(), pen->MaxWidth());
    });
    s.AddLine(s.Slide(slider, ValueOf<PenWidthCommand>, &Property::signal_PenWidth));
}

void BuildMirror(PropertySection& s)
{
    s.AddLine(s.Toggle("MirrorLR", ValueOf<MirrorLRCommand>, &Property::signal_MirrorLR)
              + s.Toggle("MirrorTB", ValueOf<MirrorTBCommand>, &Property::signal_MirrorTB));
}

void BuildValue(PropertySection& s)
{
    s.AddLine(PositionSlider(s));
}

void BuildOnOff(PropertySection& s)
{
    s.AddLine(s.TextChoice({"On", "Off"}, ValueOf<OnOffCommand>, &Property::signal_OnOff));
}

void BuildProgress(PropertySection& s)
{
    s.AddLine(s.Choice("Progress", 2, ValueOf<ProcessCommand>, &Property::signal_Progress)
              + PositionSlider(s));
}

void BuildLink(PropertySection& s)
{
    s.AddLine(s.TextButton({Lang::Property, "Link to..."}, &Property::slot_Link));
}

void BuildName(PropertySection& s)
{
    auto* field = new NameField(&s);
    s.OnFill(std::bind_front(&NameField::ShowName, field));
    QObject::connect(field, &NameField::signal_NewDefineName, &s.Panel(), &Property::signal_NewDefineName);
    const auto customize = [field](Property& panel) {
        field->Apply();
        emit panel.signal_Customize();
    };
    s.AddLine(
        Controls{field}
        + s.Button("Customize", customize, LangText{Lang::Property, "Add selected object to customize tab"}));
}

} // namespace

std::span<const PropertyRow> PropertyRows()
{
    static const PropertyRow rows[] = {
        {row::Bounds, {Lang::Property, "Bounds:"}, BuildBounds},
        {row::AutoSize, {Lang::Property, "Auto-Size:"}, BuildAutoSize},
        {row::Icon, {Lang::Property, "Icon:"}, BuildIcon},
        {row::Image, {Lang::Property, "Image:"}, BuildImage},
        {row::State, {Lang::Property, "State:"}, BuildState},
        {row::ScrollBar, {Lang::Property, "ScrollBar:"}, BuildScrollBar},
        {row::Border, {Lang::Property, "Border:"}, BuildBorder},
        {row::Color, {Lang::Property, "Color:"}, BuildColor},
        {row::Opacity, {Lang::Property, "Opacity:"}, BuildOpacity},
        {row::Selection, {Lang::Property, "Selection:"}, BuildSelection},
        {row::Arrow, {Lang::Property, "Arrow:"}, BuildArrowWidget},
        {row::Shape, {Lang::Property, "Shape:"}, BuildShape},
        {row::Width, {Lang::Property, "Width:"}, BuildWidth},
        {row::Mirror, {Lang::Property, "Mirror:"}, BuildMirror},
        {row::Direction,
         {Lang::Property, "Direction:"},
         Choice<ToolTipCommand>("Tooltip", 4, &Property::signal_ToolTip)},
        {row::Value, {Lang::Property, "Value:"}, BuildValue},
        {row::LabelPosition,
         {Lang::Property, "Label Position:"},
         Choice<LabelPosCommand>("LabelPos", 3, &Property::signal_LabelPos)},
        {row::Keyboard,
         {Lang::Property, "Keyboard:"},
         Choice<KeyboardCommand>("Keyboard", 2, &Property::signal_Keyboard)},
        {row::IPhone, {Lang::Property, "iPhone:"}, BuildIPhoneWidget},
        {row::OnOff, {Lang::Property, "On/Off:"}, BuildOnOff},
        {row::Point, {Lang::Property, "Point:"}, Choice<PointCommand>("Point", 3, &Property::signal_Point)},
        {row::Progress, {Lang::Property, "Progress:"}, BuildProgress},
        {row::Orientation,
         {Lang::Property, "Orientation:"},
         Choice<DirectionCommand>("Text", 4, &Property::signal_Direction)},
        {row::TabPosition, {Lang::Property, "Tab Position:"}, Sides("Tab")},
        {row::Curly, {Lang::Property, "Curly:"}, Sides("Curly")},
        {row::BorderStyle,
         {Lang::Property, "Border Style:"},
         Choice<BorderStyleCommand>("BorderStyle", 4, &Property::signal_BorderStyle)},
        {row::Link, {Lang::Property, "Link:"}, BuildLink},
        {row::List, {Lang::Property, "List:"}, BuildListWidget},
        {row::Window, {Lang::Property, "Window:"}, BuildWinWidget},
        {row::Text, {Lang::Property, "Text:"}, BuildTextWidget},
        {row::Name, {Lang::Property, "Name:"}, BuildName},
    };
    return rows;
}

} // namespace kanvix
