#pragma once

#include "base/Lang.h"
#include "model/Kinds.h"

#include <span>
#include <vector>

namespace kanvix {

struct PaletteCategory
{
    LangText caption;
    /// In the order in which they are shown.
    std::vector<KindId> kinds;
};

inline constexpr int kAllCategory = 0;
/// Shows the customize library in place of kinds.
inline constexpr int kCustomizeCategory = 9;

/// Indexed by the category's id.
std::span<const PaletteCategory> PaletteCategories();

} // namespace kanvix
