#pragma once

#include "platform/tables/value.h"

#include <concepts>
#include <memory>
#include <vector>

namespace zur {

class PropertyBag;

/// An ordered list of bags. The host counts its items from 1; here they count from 0, as anywhere in C++.
using Collection = std::vector<PropertyBag>;

/// What one property of a bag holds: a plain value (a number, a text, a date, a date and time, a logical value or
/// nothing), a bag of its own, or a collection of bags. It is a value: a copy is a deep one.
class Property {
public:
    enum class Kind { value, object, collection };

    Property(Value value = {});
    /// Whatever makes a plain value: `bag.set("z_id", 12)`.
    // NOLINTBEGIN(bugprone-forwarding-reference-overload): no Value is made from a Property, so the constraint keeps
    // copies and moves away from this constructor
    template <typename Plain>
    requires(std::constructible_from<Value, Plain> && !std::same_as<std::remove_cvref_t<Plain>, Value>)
        Property(Plain&& plain)
        : Property{Value{std::forward<Plain>(plain)}}
    {
    }
    // NOLINTEND(bugprone-forwarding-reference-overload)
    Property(PropertyBag object);
    Property(Collection items);
    Property(const Property& other);
    Property(Property&& other) noexcept;
    Property& operator=(const Property& other);
    Property& operator=(Property&& other) noexcept;
    ~Property();

    Kind kind() const { return kind_; }
    bool is_value() const { return kind_ == Kind::value; }
    bool is_object() const { return kind_ == Kind::object; }
    bool is_collection() const { return kind_ == Kind::collection; }

    /// Nothing unless it is a plain value.
    const Value& value() const;
    /// An `Error` unless it is a bag, or a collection.
    const PropertyBag& object() const;
    PropertyBag& object();
    const Collection& items() const;
    Collection& items();

    bool operator==(const Property& other) const;

private:
    Kind kind_ = Kind::value;
    Value value_;
    std::unique_ptr<PropertyBag> object_;
    std::unique_ptr<Collection> items_;
};

/// The host's property bag: an object whose named properties are added as it is filled. Names ignore case and keep
/// the spelling under which they were first set; properties stay in that order.
///
///     PropertyBag order;
///     order.set("CZAK", "Z1");
///     order.set("Invoice", Collection{invoice});
///     if (const Property* invoices = order.find("invoice"); invoices && invoices->is_collection()) ...
class PropertyBag {
public:
    struct Entry {
        QString name;
        Property property;
    };

    bool has(const QString& name) const { return find(name) != nullptr; }
    /// Null when it has no such property.
    const Property* find(const QString& name) const;
    Property* find(const QString& name);
    /// The plain value of the property; nothing when it is missing or no plain value.
    Value operator[](const QString& name) const;
    /// The bag of the property; none when it is missing or no bag.
    const PropertyBag* object(const QString& name) const;
    /// The collection of the property; none when it is missing or no collection.
    const Collection* items(const QString& name) const;

    /// Replaces the property of that name, or adds it at the end.
    PropertyBag& set(const QString& name, Property property);
    void remove(const QString& name);

    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    /// The same names, kinds and values in the same order; names compare without regard to case.
    bool operator==(const PropertyBag& other) const;

private:
    std::vector<Entry> entries_;
};

} // namespace zur
