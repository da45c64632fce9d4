#pragma once

#include "base/Globals.h"

namespace kanvix {

/// Page units to the inch, in files and on paper.
inline constexpr int kUnitsPerInch = 96;

/// The logical resolution that a device must have for captions to take as many units as on the canvas.
inline int CaptionDpi()
{
    return qRound(kUnitsPerInch / g_FontScale);
}

} // namespace kanvix
