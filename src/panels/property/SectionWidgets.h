#pragma once

// The rows of the property panel that hold the many controls of one topic.

#include <Qt>

#include <array>

namespace kanvix {

class PropertySection;

/// The alignments for which signal_TextAlign and signal_TextAlignV send their index.
using Alignments = std::array<int, 3>;
inline constexpr Alignments kTextAligns{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
inline constexpr Alignments kTextAlignsV{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

void BuildAlignWidget(PropertySection& s);
void BuildArrowWidget(PropertySection& s);
void BuildIPhoneWidget(PropertySection& s);
void BuildListWidget(PropertySection& s);
void BuildWinWidget(PropertySection& s);
void BuildTextWidget(PropertySection& s);

} // namespace kanvix
