/*
 * Keeps named values in the order they were first set and looks them up without regard to case.
 * Reading, setting and removing all go through `find`, which answers `size()` for a name that is
 * absent.
 */
#include "platform/tables/record.h"

#include "platform/core/text.h"
#include "platform/tables/layout.h"

namespace zur {

bool Record::Entry::operator==(const Entry& other) const
{
    return same_name(name, other.name) && value == other.value;
}

const Value Record::operator[](const QString& name) const
{
    const int position = find(name);
    // An absent name reads like an entry that holds a default `Value`.
    return position < size() ? entries_[position].value : Value{};
}

Record& Record::set(const QString& name, Value value)
{
    if (const int position = find(name); position < size())
        entries_[position].value = std::move(value);
    else
        entries_.push_back({name, std::move(value)});
    return *this;
}

Record& Record::merge(const Record& changes)
{
    // Entries that `changes` lacks stay as they are.
    for (const auto& [name, value] : changes)
        set(name, value);
    return *this;
}

Record& Record::remove(const QString& name)
{
    if (const int position = find(name); position < size())
        entries_.erase(entries_.begin() + position);
    return *this;
}

int Record::find(const QString& name) const
{
    for (int position = 0; position < size(); ++position) {
        if (same_name(entries_[position].name, name))
            return position;
    }
    // With cut names, setting "ContractNumber" overwrites an entry "ContractNu" and keeps its
    // short name.
    return cut_names_ && name.size() > stored_name_length ? find(name.left(stored_name_length)) : size();
}

} // namespace zur
