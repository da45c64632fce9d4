#pragma once

#include "base/Lang.h"
#include "panels/property/KindRows.h"

#include <functional>
#include <span>

namespace kanvix {

class PropertySection;

struct PropertyRow
{
    RowSet id;
    LangText caption;
    /// Makes the controls behind the caption.
    std::function<void(PropertySection&)> build;
};

/// All captioned rows of the property panel, from top to bottom.
std::span<const PropertyRow> PropertyRows();

} // namespace kanvix
