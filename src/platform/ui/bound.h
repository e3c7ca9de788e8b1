#pragma once

// What boxes and grids show: a table's current row, a variable, or a getter.

#include "platform/tables/workspace.h"

#include <QString>

#include <concepts>
#include <functional>
#include <optional>

namespace zur {

class Bound;

/// Where a box or a grid finds its table: a table itself, or whatever table a workspace holds under an alias. The
/// alias is looked up anew at every refresh, so that a result table which a later reply replaces is shown too, and
/// nothing is shown until the alias is open.
///
///     const RecordSource car{workspace, "x_GetCarDetail"};
///     box("txtVIN", "VIN", car["VIN"])
class RecordSource {
public:
    RecordSource(Table table) : table_{std::move(table)} {}
    RecordSource(const Workspace& workspace, QString alias) : workspace_{&workspace}, alias_{std::move(alias)} {}

    /// None while the alias is not open.
    std::optional<Table> table() const;
    /// The field of the current row. At the end of the table, or without a table, it is empty.
    Bound operator[](const QString& field) const;

private:
    std::optional<Table> table_;
    const Workspace* workspace_ = nullptr;
    QString alias_;
};

/// Types a box can be bound to by reference.
template <typename T>
concept Bindable = std::same_as<std::remove_const_t<T>, QString> || std::same_as < std::remove_const_t<T>,
int > || std::same_as<std::remove_const_t<T>, qint64> || std::same_as<std::remove_const_t<T>, Decimal> ||
    std::same_as<std::remove_const_t<T>, bool> || std::same_as<std::remove_const_t<T>, Date> ||
    std::same_as<std::remove_const_t<T>, DateTime> || std::same_as<std::remove_const_t<T>, Value>;

/// A value that a box reads at every refresh and, where it can, writes when the user has changed it: the field of a
/// table's current row, a variable (`box("txtCustId", "ZUR ID", ZUR_CustID)`; a `const` one is only read), or a
/// function, which is only read (`box("txtProdej", [&] { return sale_total; })`). What it refers to must live as
/// long as the box.
class Bound {
public:
    template <Bindable T>
    Bound(T& variable) : read_{[&variable] { return Value{variable}; }}, field_{shape_of<std::remove_const_t<T>>()}
    {
        if constexpr (!std::is_const_v<T>)
            write_ = [&variable](const Value& value) { assign(variable, value); };
    }
    template <std::invocable Getter>
    requires std::convertible_to<std::invoke_result_t<Getter>, Value> Bound(Getter getter)
        : read_{[getter = std::move(getter)] { return Value{getter()}; }}
    {
    }
    /// The field of the current row of the source's table.
    Bound(RecordSource source, QString field);

    Value read() const { return read_(); }
    bool writable() const { return static_cast<bool>(write_); }
    /// Converts the value to the variable's or the field's type. A field is written into the current row.
    void write(const Value& value) const { write_(value); }
    /// What the value is: the field, or a field that stands for the variable's type. None for a getter, whose values
    /// speak for themselves, and for a field that the table does not have, which `read` raises as an error.
    std::optional<Field> field() const;

private:
    template <typename T>
    static Field shape_of()
    {
        if constexpr (std::same_as<T, QString> || std::same_as<T, Value>)
            return fields::text({}, 0);
        else if constexpr (std::same_as<T, Decimal>)
            return fields::numeric({}, 20, Decimal::places);
        else if constexpr (std::same_as<T, bool>)
            return fields::logical({});
        else if constexpr (std::same_as<T, Date>)
            return fields::date({});
        else if constexpr (std::same_as<T, DateTime>)
            return fields::date_time({});
        else
            return fields::integer({});
    }
    static void assign(QString& variable, const Value& value) { variable = value.text(); }
    static void assign(int& variable, const Value& value) { variable = static_cast<int>(value.integer()); }
    static void assign(qint64& variable, const Value& value) { variable = value.integer(); }
    static void assign(Decimal& variable, const Value& value) { variable = value.number(); }
    static void assign(bool& variable, const Value& value) { variable = value.logical(); }
    static void assign(Date& variable, const Value& value) { variable = value.date(); }
    static void assign(DateTime& variable, const Value& value) { variable = value.date_time(); }
    static void assign(Value& variable, const Value& value) { variable = value; }

    std::function<Value()> read_;
    std::function<void(const Value&)> write_;
    std::optional<Field> field_;
    std::function<std::optional<Field>()> field_of_table_;
};

} // namespace zur
