#include "panels/property/SectionWidgets.h"

#include "canvas/commands/KindCommands.h"
#include "canvas/commands/PropertyCommands.h"
#include "panels/property/ComboBox_ReadOnly.h"
#include "panels/property/Property.h"
#include "panels/property/PropertySection.h"

namespace kanvix {
namespace {

using Controls = PropertySection::Controls;

constexpr int kMinSpacing = 16;
constexpr int kMaxSpacing = 80;

// One of several toggles that share a signal, which says by the id which of them it is.
PropertySection::Sender<bool> WithId(void (Property::*signal)(int, bool), int id)
{
    return [=](Property& panel, bool checked) { emit(panel.*signal)(id, checked); };
}

Controls StyleToggle(PropertySection& s, const QString& icon, int style)
{
    return s.Toggle(
        icon, [style](const Object& object) { return TextStyle{style}.Get(object); },
        WithId(&Property::signal_TextStye, style));
}

// Past the last button for any other alignment.
PropertySection::Reader IndexIn(const Alignments& alignments, int Object::*field)
{
    return [=](const Object& object) {
        return int(std::ranges::find(alignments, object.*field) - alignments.begin());
    };
}

Controls SizeCombo(PropertySection& s)
{
    auto* combo = new ComboBox_ReadOnly(&s);
    for (const int size : {6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 30, 32, 40, 60, 72})
        combo->addItem(QString::number(size));
    s.OnFill([combo](const Object& object) {
        combo->setCurrentIndex(combo->findText(QString::number(object.FontSize())));
    });
    QObject::connect(combo, &QComboBox::textActivated, &s.Panel(), &Property::signal_TextSize);
    return {combo};
}

} // namespace

void BuildAlignWidget(PropertySection& s)
{
    // In the order of AlignCommand::Mode.
    static constexpr LangText kTips[] = {
        {Lang::Property, "Align Left"},
        {Lang::Property, "Align Center Horizontally"},
        {Lang::Property, "Align Right"},
        {Lang::Property, "Align Top"},
        {Lang::Property, "Align Center Vertically"},
        {Lang::Property, "Align Bottom"},
        {Lang::Property, "Distribute Centers Horizontally"},
        {Lang::Property, "Distribute Centers Vertically"},
        {Lang::Property, "Space Out Horizontally"},
        {Lang::Property, "Space Out Vertically"},
    };
    Controls buttons;
    for (int mode = 0; mode < std::ssize(kTips); ++mode) {
        buttons += s.Button(
            "Align" + QString::number(mode), [mode](Property& panel) { emit panel.signal_Align(mode); },
            kTips[mode]);
    }
    s.AddLine(s.kGap + buttons + s.kGap);
}

void BuildArrowWidget(PropertySection& s)
{
    const Controls square =
        s.Toggle("Arrow_Square", ValueOf<ArrowSquareCommand>, &Property::signal_ArrowSquare);
    const Controls diagonal = s.Choice("ArrowPos", 2, ValueOf<ArrowPosCommand>, &Property::signal_ArrowPos);
    const Controls course = s.Steps(2, 40, ValueOf<ArrowValueCommand>, &Property::signal_ArrowValue);
    const Controls startCap = s.Toggle("ArrowType0", ValueOf<FieldCommand<&Arrow::showStartCap>>,
                                       WithId(&Property::signal_ArrowType, 0));
    const Controls endCap = s.Toggle("ArrowType1", ValueOf<FieldCommand<&Arrow::showEndCap>>,
                                     WithId(&Property::signal_ArrowType, 1));
    s.AddLine(square + s.kGap + diagonal + s.kGap + course + s.kGap + startCap + endCap);
}

void BuildIPhoneWidget(PropertySection& s)
{
    s.AddLine(s.Choice("IPhone", 2, ValueOf<IPhoneHoriCommand>, &Property::signal_IPhoneHV) + s.kGap
              + s.Toggle("IPhone2", ValueOf<ShowTitleCommand>, &Property::signal_IPhoneTitle)
              + s.Toggle("IPhone9", ValueOf<IPhoneGenerationCommand>, &Property::signal_IPhoneGeneration)
              + s.kGap);
    s.AddLine(s.Choice("IPhone", 6, ValueOf<ScreenStyleCommand>, &Property::signal_IPhoneStyle, 3));
    s.AddLine(s.Caption({Lang::Property, "Top:"}),
              s.Slide(kMinSpacing, kMaxSpacing, ValueOf<TopBarCommand>, &Property::signal_IPhoneTopBar));
    s.AddLine(
        s.Caption({Lang::Property, "Bottom:"}),
        s.Slide(kMinSpacing, kMaxSpacing, ValueOf<BottomBarCommand>, &Property::signal_IPhoneBottomBar));
}

void BuildListWidget(PropertySection& s)
{
    s.AddLine(
        s.CheckBox({Lang::Property, "Header"}, ValueOf<ShowHeaderCommand>, &Property::signal_ShowHeader),
        s.OnlyWith(row::GridLines,
                   s.Toggle("Grid0", ValueOf<ShowGridVCommand>, &Property::signal_GridV)
                       + s.Toggle("Grid1", ValueOf<ShowGridHCommand>, &Property::signal_GridH)));
    s.AddLine(s.Caption({Lang::Property, "Item spacing:"}),
              s.Slide(kMinSpacing, kMaxSpacing, ValueOf<ItemSpacingCommand>, &Property::signal_ListValue));
}

void BuildWinWidget(PropertySection& s)
{
    s.AddLine(s.Caption({Lang::Property, "Buttons:"}),
              s.Toggle("Window0", ValueOf<WinMinCommand>, &Property::signal_WinMin)
                  + s.Toggle("Window1", ValueOf<WinMaxCommand>, &Property::signal_WinMax)
                  + s.Toggle("Window2", ValueOf<WinCloseCommand>, &Property::signal_WinClose)
                  + s.Toggle("Window3", ValueOf<WinSizeGripCommand>, &Property::signal_WinSizeGrip));
    s.AddLine(s.Caption({Lang::Property, "Top:"}),
              s.Slide(0, kMaxSpacing, ValueOf<WinTopValueCommand>, &Property::signal_WinTopValue));
    s.AddLine(s.Caption({Lang::Property, "Bottom:"}),
              s.Slide(0, kMaxSpacing, ValueOf<WinBottomValueCommand>, &Property::signal_WinBottomValue));
}

void BuildTextWidget(PropertySection& s)
{
    s.AddLine(StyleToggle(s, "Bold", TextStyle::Bold) + StyleToggle(s, "Italic", TextStyle::Italic)
              + StyleToggle(s, "Underline", TextStyle::Underline) + s.kGap + SizeCombo(s) + s.kGap);
    const Controls align =
        s.Choice("TextAlign", 3, IndexIn(kTextAligns, &Object::align), &Property::signal_TextAlign);
    const Controls alignV =
        s.Choice("TextAlignV", 3, IndexIn(kTextAlignsV, &Object::alignV), &Property::signal_TextAlignV);
    s.AddLine(s.OnlyWith(row::TextAlign, align) + s.OnlyWith(row::TextAlignV, alignV));
}

} // namespace kanvix
