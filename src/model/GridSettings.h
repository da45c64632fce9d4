#pragma once

#include <QColor>

namespace kanvix {

/// The grid and the column bands behind a page.
struct GridSettings
{
    /// All but the two "shown" switches are kept in the settings store.
    void LoadGrid();
    void SaveGrid() const;

    bool gridShown = true;
    QColor gridColor{220, 220, 220};
    int gridStepX = 36;
    int gridStepY = 36;

    bool columnsShown = false;
    QColor columnColor{200, 100, 100};
    bool columnsOnTop = false;
    int columnCount = 12;
    int columnMargin = 10;
    int columnWidth = 60;
    int columnGutter = 10;
};

} // namespace kanvix
