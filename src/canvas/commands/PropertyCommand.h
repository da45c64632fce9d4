#pragma once

#include "canvas/commands/PageCommand.h"

#include <optional>

namespace kanvix {

/// Sets one property of the selected elements that have it.
///
/// The Property names the Carrier (Object, a mixin or a kind) and the Value, and has Get(carrier) and
/// Set(carrier, value). With Effect::Refit the elements fit themselves to the new value.
template <class Property, Effect effect = Effect::Repaint>
class PropertyCommand : public PageCommand
{
public:
    using Carrier = typename Property::Carrier;
    using Value = typename Property::Value;

    PropertyCommand(MainDoc& doc, Value value, const Property& property = {})
        : PropertyCommand(doc, std::move(value), doc.SelectedObjects(), property)
    {
    }

    /// For other elements than the selected ones.
    PropertyCommand(MainDoc& doc, Value value, const ObjectList& objects, const Property& property = {})
        : PageCommand(doc, Filtered(objects, CarrierOf), effect), m_property(property),
          m_value(std::move(value))
    {
    }

    /// The element's present value; nothing when it lacks the property.
    static std::optional<Value> Get(const Object& object, const Property& property = {})
    {
        const auto* carrier = dynamic_cast<const Carrier*>(&object);
        return carrier ? std::optional<Value>(property.Get(*carrier)) : std::nullopt;
    }

    bool Changes() const override
    {
        return std::ranges::any_of(Objects(), [this](const ObjectPtr& object) {
            const Value old = m_property.Get(*CarrierOf(object));
            return !(NewValue(old) == old);
        });
    }

protected:
    /// The value that the command was built with.
    const Value& Given() const { return m_value; }

private:
    static Carrier* CarrierOf(const ObjectPtr& object) { return dynamic_cast<Carrier*>(object.get()); }

    virtual Value NewValue(const Value& /*old*/) const { return m_value; }
    virtual bool FitsItself(const Object& /*object*/) const { return effect == Effect::Refit; }

    void Apply() final
    {
        m_oldValues.clear();
        for (const ObjectPtr& object : Objects()) {
            m_oldValues.append(m_property.Get(*CarrierOf(object)));
            Set(object, NewValue(m_oldValues.last()));
        }
    }

    void Revert() final
    {
        for (qsizetype i = 0; i < m_oldValues.size(); ++i)
            Set(Objects()[i], m_oldValues[i]);
    }

    void Set(const ObjectPtr& object, const Value& value) const
    {
        m_property.Set(*CarrierOf(object), value);
        if (FitsItself(*object))
            object->AutoSize();
    }

    const Property m_property;
    const Value m_value;
    QList<Value> m_oldValues;
};

/// The property that is a data member. A member function may be named that has to follow each change.
template <auto member, auto after = nullptr>
struct Field;

template <class C, class V, V C::*member, auto after>
struct Field<member, after>
{
    using Carrier = C;
    using Value = V;

    static Value Get(const Carrier& carrier) { return carrier.*member; }

    static void Set(Carrier& carrier, const Value& value)
    {
        carrier.*member = value;
        if constexpr (!std::is_null_pointer_v<decltype(after)>)
            (carrier.*after)();
    }
};

template <auto member, Effect effect = Effect::Repaint, auto after = nullptr>
using FieldCommand = PropertyCommand<Field<member, after>, effect>;

/// A command that sets its property to the empty value.
template <class Command>
struct ClearCommand final : Command
{
    explicit ClearCommand(MainDoc& doc) : Command(doc, {}) {}
};

} // namespace kanvix
