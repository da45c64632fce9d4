#pragma once

// The commands for the properties that belong to a single kind.

#include "canvas/commands/PropertyCommand.h"
#include "elements/containers/Canvas.h"
#include "elements/containers/Window.h"
#include "elements/controls/ButtonOnOff.h"
#include "elements/controls/Progress.h"
#include "elements/graphics/Arrow.h"
#include "elements/graphics/IconName.h"
#include "elements/graphics/Shape.h"
#include "elements/graphics/ToolTip.h"
#include "elements/phone/ButtonIPhone.h"
#include "elements/phone/IPhone.h"
#include "elements/phone/Keyboard.h"

namespace kanvix {

using WinMinCommand = FieldCommand<&Window::showMin>;
using WinMaxCommand = FieldCommand<&Window::showMax>;
using WinCloseCommand = FieldCommand<&Window::showClose>;
using WinSizeGripCommand = FieldCommand<&Window::showSizeGrip>;
using WinTopValueCommand = FieldCommand<&Window::topPos>;
using WinBottomValueCommand = FieldCommand<&Window::bottomPos>;

using BorderStyleCommand = FieldCommand<&Canvas::borderStyle>;
using PointCommand = FieldCommand<&ButtonIPhone::point>;
using ToolTipCommand = FieldCommand<&ToolTip::orientation>;
using ShapeCommand = FieldCommand<&Shape::shapeType>;
using ProcessCommand = FieldCommand<&Progress::texturePattern>;
using OnOffCommand = FieldCommand<&ButtonOnOff::off>;
using KeyboardCommand = FieldCommand<&Keyboard::keyboardHori, Effect::Refit>;
using LabelPosCommand = FieldCommand<&IconName::labelPosition, Effect::Refit>;

using ShowTitleCommand = FieldCommand<&IPhone::showTitle>;
using ScreenStyleCommand = FieldCommand<&IPhone::screenStyle>;
using TopBarCommand = FieldCommand<&IPhone::topBar>;
using BottomBarCommand = FieldCommand<&IPhone::bottomBar>;
using IPhoneHoriCommand = FieldCommand<&IPhone::landscape, Effect::Refit>;
using IPhoneGenerationCommand = FieldCommand<&IPhone::generation, Effect::Refit>;

using ArrowSquareCommand = FieldCommand<&Arrow::square>;
using ArrowPosCommand = FieldCommand<&Arrow::TRtoBL>;
using ArrowValueCommand = FieldCommand<&Arrow::value>;

struct ArrowCap
{
    using Carrier = Arrow;
    using Value = bool;

    bool Get(const Arrow& arrow) const { return end ? arrow.showEndCap : arrow.showStartCap; }
    void Set(Arrow& arrow, bool shown) const { (end ? arrow.showEndCap : arrow.showStartCap) = shown; }

    bool end = false;
};

struct ArrowTypeCommand final : PropertyCommand<ArrowCap>
{
    ArrowTypeCommand(MainDoc& doc, bool end, bool shown) : PropertyCommand(doc, shown, ArrowCap{end}) {}
};

} // namespace kanvix
