#pragma once

#include "model/GridSettings.h"
#include "widgets/MainDialog.h"

class QGridLayout;

namespace kanvix {

/// Edits the grid and the column bands in place, so that the canvas shows each change at once. OK stores the
/// values in the settings; Cancel puts back those of the opening.
class GridDlg : public MainDialog
{
    Q_OBJECT

public:
    GridDlg(GridSettings& grid, QWidget* parent);

    void accept() override;
    void reject() override;

signals:
    /// The canvas needs repainting.
    void signal_Changed();

private:
    void slot_Default();

    QWidget* ColorControl(QColor GridSettings::*field);
    QWidget* NumberControl(int GridSettings::*field);
    QWidget* TopmostControl();
    void AddButtons(QGridLayout* cells, int row);

    template <class T>
    void Set(T GridSettings::*field, const T& value)
    {
        m_grid.*field = value;
        emit signal_Changed();
    }

    GridSettings& m_grid;
    const GridSettings m_original;
};

} // namespace kanvix
