#include "elements/Factory.h"

#include "elements/text/Label.h"

namespace kanvix {
namespace {

struct Maker
{
    KindId id;
    ObjectPtr (*make)();
};

template <KindId id, class T>
constexpr Maker Row()
{
    return {id, []() -> ObjectPtr {
                if constexpr (std::is_constructible_v<T, KindId>)
                    return std::make_shared<T>(id);
                else
                    return std::make_shared<T>();
            }};
}

// clang-format off
constexpr Maker kMakers[] = {
    Row<KindId::Label, Label>(),
};
// clang-format on

} // namespace

ObjectPtr CreateObject(KindId id, const QPointF& position)
{
    const ObjectPtr object = CreateUnfitted(id);
    if (object) {
        object->Move(position);
        object->AfterCreate();
    }
    return object;
}

ObjectPtr CreateUnfitted(KindId id)
{
    const auto maker = std::ranges::find(kMakers, id, &Maker::id);
    return maker == std::end(kMakers) ? nullptr : maker->make();
}

} // namespace kanvix
