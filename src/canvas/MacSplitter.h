#pragma once

#include <QSplitter>

namespace kanvix {

/// A splitter whose handles are a flat line of one pixel in the theme's colour.
class MacSplitter final : public QSplitter
{
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace kanvix
