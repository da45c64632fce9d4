#pragma once

// The commands that restack the selection. The selected elements keep their order among themselves.

#include "canvas/commands/ListCommand.h"

namespace kanvix {

class OrderCommand : public ListCommand
{
public:
    enum Step { ToBack, Backward, Forward, ToFront };

    /// False for an empty selection, and for one that already lies at that end of the list.
    static bool WouldMove(const MainDoc& doc, Step step);

protected:
    OrderCommand(MainDoc& doc, Step step);

private:
    Places Replace(const Places& taken, size_t remaining) final;

    const Step m_step;
};

template <OrderCommand::Step step>
class OrderCommandFor final : public OrderCommand
{
public:
    explicit OrderCommandFor(MainDoc& doc) : OrderCommand(doc, step) {}

    static bool WouldMove(const MainDoc& doc) { return OrderCommand::WouldMove(doc, step); }
};

using BackCommand = OrderCommandFor<OrderCommand::ToBack>;
using BackwardCommand = OrderCommandFor<OrderCommand::Backward>;
using ForwardCommand = OrderCommandFor<OrderCommand::Forward>;
using FrontCommand = OrderCommandFor<OrderCommand::ToFront>;

} // namespace kanvix
