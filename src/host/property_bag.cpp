/*
 * Implements a tree of properties: a bag holds named entries in order, and each entry is a plain
 * value, a nested bag or a collection. A Property owns its nested part, so copying it copies the
 * whole subtree, and kind_ tells which member counts. The bag's lookups all go through the const
 * find, which ignores case. Asking a Property for the wrong nested kind throws, while the bag's
 * own accessors answer null.
 */
#include "host/property_bag.h"

#include "platform/core/error.h"

#include <algorithm>

namespace zur {

Property::Property(Value value) : value_{std::move(value)} {}

Property::Property(PropertyBag object) : kind_{Kind::object}, object_{std::make_unique<PropertyBag>(std::move(object))}
{
}

Property::Property(Collection items) : kind_{Kind::collection}, items_{std::make_unique<Collection>(std::move(items))}
{
}

Property::Property(const Property& other)
    : kind_{other.kind_},
      value_{other.value_},
      object_{other.object_ ? std::make_unique<PropertyBag>(*other.object_) : nullptr},
      items_{other.items_ ? std::make_unique<Collection>(*other.items_) : nullptr}
{
}

Property::Property(Property&& other) noexcept = default;

Property& Property::operator=(const Property& other)
{
    // The copy is complete before the old content is released. A property can therefore be
    // assigned from inside its own subtree, and a failed copy leaves this one unchanged.
    if (this != &other)
        *this = Property{other};
    return *this;
}

Property& Property::operator=(Property&& other) noexcept = default;

Property::~Property() = default;

const Value& Property::value() const
{
    // The result is a reference, so the empty value has to outlive the call. An object or a
    // collection reads as nothing here instead of throwing.
    static const Value nothing;
    return kind_ == Kind::value ? value_ : nothing;
}

const PropertyBag& Property::object() const
{
    if (!object_)
        throw Error{errors::invalid_argument, "The property holds no object"};
    return *object_;
}

PropertyBag& Property::object()
{
    // Reuses the check of the const overload; casting const away is allowed because this object is
    // not const itself.
    return const_cast<PropertyBag&>(std::as_const(*this).object());
}

const Collection& Property::items() const
{
    if (!items_)
        throw Error{errors::invalid_argument, "The property holds no collection"};
    return *items_;
}

Collection& Property::items()
{
    return const_cast<Collection&>(std::as_const(*this).items());
}

bool Property::operator==(const Property& other) const
{
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::value:
        // Values of different kinds differ, and so do an empty text and nothing.
        return value_ == other.value_ && value_.is_nothing() == other.value_.is_nothing();
    case Kind::object:
        return *object_ == *other.object_;
    case Kind::collection:
        return *items_ == *other.items_;
    }
    return false;
}

const Property* PropertyBag::find(const QString& name) const
{
    const auto entry = std::ranges::find_if(
        entries_, [&](const Entry& candidate) { return candidate.name.compare(name, Qt::CaseInsensitive) == 0; });
    return entry == entries_.end() ? nullptr : &entry->property;
}

Property* PropertyBag::find(const QString& name)
{
    return const_cast<Property*>(std::as_const(*this).find(name));
}

Value PropertyBag::operator[](const QString& name) const
{
    // A missing name, a stored nothing and a nested object all read as nothing here; find tells
    // them apart.
    const Property* property = find(name);
    return property ? property->value() : Value{};
}

const PropertyBag* PropertyBag::object(const QString& name) const
{
    const Property* property = find(name);
    return property && property->is_object() ? &property->object() : nullptr;
}

const Collection* PropertyBag::items(const QString& name) const
{
    const Property* property = find(name);
    return property && property->is_collection() ? &property->items() : nullptr;
}

PropertyBag& PropertyBag::set(const QString& name, Property property)
{
    // A replaced entry keeps its position and its first spelling: after setting "VIN" and then
    // "vin" there is one entry, still named "VIN", with the new property.
    if (Property* existing = find(name))
        *existing = std::move(property);
    else
        entries_.push_back({name, std::move(property)});
    return *this;
}

void PropertyBag::remove(const QString& name)
{
    std::erase_if(entries_,
                  [&](const Entry& candidate) { return candidate.name.compare(name, Qt::CaseInsensitive) == 0; });
}

bool PropertyBag::operator==(const PropertyBag& other) const
{
    // Order counts, the case of names does not: entries A, B equal a, b but differ from B, A.
    return std::ranges::equal(entries_, other.entries_, [](const Entry& a, const Entry& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.property == b.property;
    });
}

} // namespace zur
