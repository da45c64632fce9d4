#pragma once

#include <QComboBox>

namespace kanvix {

class MainDoc;

/// A choice of "None" or one of the open pages. An entry's index is its page's number.
class Editor : public QComboBox
{
public:
    explicit Editor(const MainDoc& doc, QWidget* parent = nullptr);

    /// 0 for "None".
    int PageId() const { return currentData().toInt(); }

private:
    void FillPages(const MainDoc& doc);
};

} // namespace kanvix
