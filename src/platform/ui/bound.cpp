#include "platform/ui/bound.h"

namespace zur {

std::optional<Table> RecordSource::table() const
{
    return workspace_ ? workspace_->find(alias_) : table_;
}

Bound RecordSource::operator[](const QString& field) const
{
    return {*this, field};
}

Bound::Bound(RecordSource source, QString field)
{
    read_ = [source, field] {
        const std::optional<Table> table = source.table();
        return table && !table->eof() ? (*table)[field] : Value{};
    };
    write_ = [source, field](const Value& value) {
        if (const std::optional<Table> table = source.table())
            table->update({{field, value}});
    };
    field_of_table_ = [source = std::move(source), field = std::move(field)]() -> std::optional<Field> {
        const std::optional<Table> table = source.table();
        const std::optional<int> position = table ? table->layout().find(field) : std::nullopt;
        return position ? std::optional{table->layout().fields()[*position]} : std::nullopt;
    };
}

std::optional<Field> Bound::field() const
{
    return field_of_table_ ? field_of_table_() : field_;
}

} // namespace zur
