#include "model/GridSettings.h"

#include "base/INI.h"

namespace kanvix {
namespace {

const struct
{
    Setting setting;
    QColor GridSettings::*field;
} kColors[] = {
    {{"Grid", "Color", "#dcdcdc"}, &GridSettings::gridColor},
    {{"Grid", "960Color", "#c86464"}, &GridSettings::columnColor},
};

const struct
{
    Setting setting;
    int GridSettings::*field;
    bool mustBePositive = false;
} kNumbers[] = {
    {{"Grid", "XSpacing", "36"}, &GridSettings::gridStepX, true},
    {{"Grid", "YSpacing", "36"}, &GridSettings::gridStepY, true},
    {{"Grid", "960ColumnCount", "12"}, &GridSettings::columnCount},
    {{"Grid", "960Margin", "10"}, &GridSettings::columnMargin},
    {{"Grid", "960ColumnWidth", "60"}, &GridSettings::columnWidth},
    {{"Grid", "960Gutter", "20"}, &GridSettings::columnGutter},
};

const Setting kColumnsOnTop{"Grid", "960Topmost", "0"};

} // namespace

void GridSettings::LoadGrid()
{
    for (const auto& [setting, field] : kColors) {
        const QColor color(INI::Value(setting));
        this->*field = color.isValid() ? color : QColor(setting.fallback);
    }
    for (const auto& [setting, field, mustBePositive] : kNumbers) {
        const int number = INI::IntValue(setting);
        this->*field = mustBePositive && number < 1 ? setting.fallback.toInt() : number;
    }
    columnsOnTop = INI::IntValue(kColumnsOnTop) != 0;
}

void GridSettings::SaveGrid() const
{
    for (const auto& row : kColors)
        INI::SetValue(row.setting, (this->*row.field).name());
    for (const auto& row : kNumbers)
        INI::SetValue(row.setting, this->*row.field);
    INI::SetValue(kColumnsOnTop, columnsOnTop);
}

} // namespace kanvix
