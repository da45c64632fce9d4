#pragma once

#include "canvas/commands/PageCommand.h"

namespace kanvix {

/// Aligns or distributes the selection.
class AlignCommand final : public PageCommand
{
public:
    /// Edges go to the outermost one, centres to that of the first selected element. Distributing leaves the
    /// first and the last element where they are.
    enum Mode {
        Left,
        CenterX,
        Right,
        Top,
        CenterY,
        Bottom,
        EvenCentersX,
        EvenCentersY,
        EqualGapsX,
        EqualGapsY,
    };

    AlignCommand(MainDoc& doc, int mode);

    bool Changes() const override;

private:
    /// How far each element moves, in the order of Objects().
    std::vector<QPointF> Offsets() const;
    void Apply() override;

    const int m_mode;
};

} // namespace kanvix
