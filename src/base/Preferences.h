#pragma once

#include "base/INI.h"

namespace kanvix {

/// The settings behind the variables of Globals.h and Theme.h. A setting with one user is declared there.
namespace settings {

inline const Setting kLanguage{"Language", "Language", "en_GB"};
inline const Setting kUIColor{"UIColor", "UIColor", "Black"};
inline const Setting kUIFont{"UIFont", "UIFont", "Microsoft JhengHei"};
inline const Setting kObjectFont{"ObjectFont", "ObjectFont", "Comic Sans MS"};
inline const Setting kDockLeft{"Kanvix", "DockLeft", "0"};
inline const Setting kPresentationWheel{"Kanvix", "PresentationWheelScrollZoom", "1"};
inline const Setting kPresentationHandCursor{"Kanvix", "PresentationHandCursor", "1"};
inline const Setting kSnapType{"Snap", "Type", "0"};
inline const Setting kSnapValue{"Snap", "Value", "4"};

} // namespace settings

/// Sets the process-wide preferences from the settings store and the primary screen.
void LoadSettings();

} // namespace kanvix
