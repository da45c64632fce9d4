#include "canvas/commands/OrderCommands.h"

namespace kanvix {

bool OrderCommand::WouldMove(const MainDoc& doc, Step step)
{
    const ObjectList& list = doc.CurrentObjects();
    const auto isSelected = [&](const ObjectPtr& object) { return doc.IsSelected(object); };
    return step == ToBack || step == Backward ? !std::is_partitioned(list.begin(), list.end(), isSelected)
                                              : !std::is_partitioned(list.rbegin(), list.rend(), isSelected);
}

OrderCommand::OrderCommand(MainDoc& doc, Step step)
    : ListCommand(doc, doc.SelectedObjects(), Effect::Repaint), m_step(step)
{
}

ListCommand::Places OrderCommand::Replace(const Places& taken, size_t remaining)
{
    Places places = taken;
    for (size_t rank = 0; rank < places.size(); ++rank) {
        const size_t lowest = rank;
        const size_t highest = remaining + rank;
        size_t& index = places[rank].index;
        switch (m_step) {
        case ToBack:
            index = lowest;
            break;
        case Backward:
            index = index > lowest ? index - 1 : lowest;
            break;
        case Forward:
            index = index < highest ? index + 1 : highest;
            break;
        case ToFront:
            index = highest;
            break;
        }
    }
    return places;
}

} // namespace kanvix
