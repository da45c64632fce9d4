#pragma once

#include "app/Actions.h"

#include <QString>

namespace kanvix {

/// Puts the path, unless it is empty, at the head of the list in the settings, and shows the list in the
/// menu. Each entry's data is its path. Files that are gone are left out.
void UpdateRecentFiles(const Actions& actions, const QString& path = {});

} // namespace kanvix
