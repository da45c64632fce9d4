#pragma once

class QBoxLayout;
class QLineEdit;

namespace kanvix {

/// Appends a stretch, a lens and a line edit to the row, and returns the line edit.
QLineEdit* AddSearchField(QBoxLayout& row);

} // namespace kanvix
