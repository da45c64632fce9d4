#include "dialogs/GridDlg.h"

#include "base/Lang.h"
#include "dialogs/ColorButton.h"
#include "widgets/DlgTitleWidget.h"
#include "widgets/OptionSeparator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace kanvix {

GridDlg::GridDlg(GridSettings& grid, QWidget* parent) : MainDialog(parent), m_grid(grid), m_original(grid)
{
    setWindowTitle(Lang::Get(Lang::Grid, "Grid and Grid960 Option"));
    auto* banner = new DlgTitleWidget(this);

    auto* cells = new QGridLayout;
    cells->setContentsMargins(10, 10, 10, 10);
    const auto add = [&](int row, int column, const QString& label, QWidget* control) {
        cells->addWidget(new QLabel(label, this), row, column);
        cells->addWidget(control, row, column + 1);
    };
    cells->addWidget(new QLabel(Lang::Get(Lang::Grid, "Grid:"), this), 0, 0);
    add(0, 2, Lang::Get(Lang::Grid, "Color:"), ColorControl(&GridSettings::gridColor));
    add(1, 0, Lang::Get(Lang::Grid, "X Spacing:"), NumberControl(&GridSettings::gridStepX));
    add(1, 2, Lang::Get(Lang::Grid, "Y Spacing:"), NumberControl(&GridSettings::gridStepY));
    cells->addWidget(new OptionSeparator(this), 2, 0, 1, 4);
    add(3, 0, Lang::Get(Lang::Grid, "Grid960:"), TopmostControl());
    add(3, 2, Lang::Get(Lang::Grid, "Color:"), ColorControl(&GridSettings::columnColor));
    add(4, 0, Lang::Get(Lang::Grid, "Column Count:"), NumberControl(&GridSettings::columnCount));
    add(4, 2, Lang::Get(Lang::Grid, "Margin:"), NumberControl(&GridSettings::columnMargin));
    add(5, 0, Lang::Get(Lang::Grid, "Column Width:"), NumberControl(&GridSettings::columnWidth));
    add(5, 2, Lang::Get(Lang::Grid, "Gutter:"), NumberControl(&GridSettings::columnGutter));
    cells->addWidget(new OptionSeparator(this), 6, 0, 1, 4);
    AddButtons(cells, 7);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(banner);
    box->addLayout(cells);
    setFixedSize(sizeHint());
    banner->setFocus();
}

QWidget* GridDlg::ColorControl(QColor GridSettings::*field)
{
    auto* button = new ColorButton(Qt::black, this);
    button->SetColor(m_grid.*field);
    connect(button, &ColorButton::signal_Color, this, [=, this](const QColor& color) { Set(field, color); });
    return button;
}

QWidget* GridDlg::NumberControl(int GridSettings::*field)
{
    auto* box = new QSpinBox(this);
    box->setRange(1, 1024);
    box->setValue(m_grid.*field);
    connect(box, &QSpinBox::valueChanged, this, [=, this](int value) { Set(field, value); });
    return box;
}

QWidget* GridDlg::TopmostControl()
{
    auto* box = new QCheckBox(Lang::Get(Lang::Grid, "Topmost"), this);
    box->setChecked(m_grid.columnsOnTop);
    connect(box, &QCheckBox::clicked, this, [this](bool on) { Set(&GridSettings::columnsOnTop, on); });
    return box;
}

void GridDlg::AddButtons(QGridLayout* cells, int row)
{
    auto* reset = new QPushButton(Lang::Get(Lang::Grid, "Default"), this);
    connect(reset, &QPushButton::clicked, this, &GridDlg::slot_Default);
    cells->addWidget(reset, row, 0);
    cells->addWidget(MakeButtonBox(Lang::Get(Lang::Grid, "OK"), Lang::Get(Lang::Grid, "Cancel")), row, 1, 1,
                     3);
}

void GridDlg::slot_Default()
{
    // The gutter is the one value whose default in the settings is not that of a new document.
    m_grid = {.gridShown = m_grid.gridShown, .columnsShown = m_grid.columnsShown, .columnGutter = 20};
    emit signal_Changed();
    accept();
}

void GridDlg::accept()
{
    m_grid.SaveGrid();
    MainDialog::accept();
}

void GridDlg::reject()
{
    m_grid = m_original;
    emit signal_Changed();
    MainDialog::reject();
}

} // namespace kanvix
