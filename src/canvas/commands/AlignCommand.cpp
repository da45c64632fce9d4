#include "canvas/commands/AlignCommand.h"

#include "canvas/Span.h"

namespace kanvix {
namespace {

struct Item : Span
{
    size_t index; // In the command's elements.
};

using Items = std::vector<Item>;

// Each of these leaves the items' starts where the elements are to go.

void AlignStarts(Items& items)
{
    const qreal start = std::ranges::min(items, {}, &Span::Start).Start();
    for (Item& item : items)
        item.start = start;
}

void AlignCenters(Items& items)
{
    const qreal center = items.front().Center();
    for (Item& item : items)
        item.start += center - item.Center();
}

void AlignEnds(Items& items)
{
    const qreal end = std::ranges::max(items, {}, &Span::End).End();
    for (Item& item : items)
        item.start += end - item.End();
}

void SpreadCenters(Items& items)
{
    std::ranges::stable_sort(items, {}, &Span::Center);
    const auto step = float((items.back().Center() - items.front().Center()) / qreal(items.size() - 1));
    auto center = float(items.front().Center());
    for (size_t i = 1; i + 1 < items.size(); ++i) {
        center += step;
        items[i].start += center - items[i].Center();
    }
}

void SpreadGaps(Items& items)
{
    std::ranges::stable_sort(items, {}, &Span::Center);
    qreal room = items.back().End() - items.front().Start();
    for (const Item& item : items)
        room -= item.length;
    const auto gap = float(room / qreal(items.size() - 1));
    for (size_t i = 1; i + 1 < items.size(); ++i)
        items[i].start = float(items[i - 1].End()) + gap;
}

// In the order of AlignCommand::Mode.
constexpr std::pair<Qt::Orientation, void (*)(Items&)> kModes[] = {
    {Qt::Horizontal, AlignStarts},   {Qt::Horizontal, AlignCenters}, {Qt::Horizontal, AlignEnds},
    {Qt::Vertical, AlignStarts},     {Qt::Vertical, AlignCenters},   {Qt::Vertical, AlignEnds},
    {Qt::Horizontal, SpreadCenters}, {Qt::Vertical, SpreadCenters},  {Qt::Horizontal, SpreadGaps},
    {Qt::Vertical, SpreadGaps},
};

} // namespace

AlignCommand::AlignCommand(MainDoc& doc, int mode)
    : PageCommand(doc, doc.SelectedObjects(), Effect::RefitAll), m_mode(mode)
{
}

std::vector<QPointF> AlignCommand::Offsets() const
{
    if (Objects().size() < 2 || m_mode < 0 || m_mode >= std::ssize(kModes))
        return {};
    const auto [axis, arrange] = kModes[m_mode];
    Items items;
    for (size_t i = 0; i < Objects().size(); ++i)
        items.push_back({Span(Objects()[i]->Rect(), axis), i});
    arrange(items);
    std::vector<QPointF> offsets(items.size());
    for (const Item& item : items)
        offsets[item.index] = OffsetAlong(axis, item.start - Span(Objects()[item.index]->Rect(), axis).start);
    return offsets;
}

bool AlignCommand::Changes() const
{
    return std::ranges::any_of(Offsets(), [](const QPointF& offset) { return !offset.isNull(); });
}

void AlignCommand::Apply()
{
    const std::vector<QPointF> offsets = Offsets();
    for (size_t i = 0; i < offsets.size(); ++i)
        Objects()[i]->Move(offsets[i]);
}

} // namespace kanvix
