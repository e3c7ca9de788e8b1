/*
 * Builds field descriptions and layouts, and turns names of fields and tags into positions.
 * `tagged` and `+` return changed copies, so a layout can be shared and extended freely. Lookups
 * by name rest on `find`, with `position` and `key_fields` turning a miss into an `Error`.
 */
#include "platform/tables/layout.h"

#include "platform/core/text.h"
#include "platform/tables/errors.h"

#include <algorithm>

namespace zur {

Field fields::text(QString name, int width)
{
    return {std::move(name), FieldType::text, width};
}

Field fields::numeric(QString name, int width, int decimals)
{
    return {std::move(name), FieldType::numeric, width, decimals};
}

Field fields::integer(QString name)
{
    return {std::move(name), FieldType::integer, 4};
}

Field fields::auto_id(QString name)
{
    // The 0 for decimals is there only to reach `assigns_ids`, as the values follow the order of
    // the members in `Field`.
    return {std::move(name), FieldType::integer, 4, 0, true};
}

Field fields::currency(QString name)
{
    return {std::move(name), FieldType::currency, 8, 4};
}

Field fields::date(QString name)
{
    return {std::move(name), FieldType::date, 8};
}

Field fields::date_time(QString name)
{
    return {std::move(name), FieldType::date_time, 8};
}

Field fields::logical(QString name)
{
    return {std::move(name), FieldType::logical, 1};
}

Field fields::memo(QString name)
{
    return {std::move(name), FieldType::memo, 4};
}

Layout Layout::stored(std::vector<Field> fields, std::vector<Tag> tags)
{
    Layout layout{std::move(fields)};
    layout.tags_ = std::move(tags);
    layout.cut_names_ = true;
    return layout;
}

Layout Layout::tagged(QString name, QStringList fields) const
{
    Layout layout = *this;
    layout.tags_.push_back({std::move(name), std::move(fields)});
    return layout;
}

Layout Layout::operator+(const Layout& more) const
{
    Layout layout = *this;
    // A field of `more` moves up by the size of this layout: position 1 after three fields becomes
    // 4. Where both have a field of the same name, `find` gives the one from this layout.
    std::ranges::copy(more.fields_, std::back_inserter(layout.fields_));
    std::ranges::copy(more.tags_, std::back_inserter(layout.tags_));
    layout.cut_names_ |= more.cut_names_;
    return layout;
}

std::optional<int> Layout::find(const QString& name) const
{
    for (int position = 0; position < size(); ++position) {
        if (same_name(fields_[position].name, name))
            return position;
    }
    // The whole name is tried first, then its first 10 characters: "ContractNumber" finds
    // "ContractNu". The cut name is no longer than the limit, so the recursion ends after one more
    // round.
    return cut_names_ && name.size() > stored_name_length ? find(name.left(stored_name_length)) : std::nullopt;
}

int Layout::position(const QString& name) const
{
    if (const auto position = find(name))
        return *position;
    throw Error{errors::no_such_field, "Tabulka nemá pole " + name};
}

std::vector<int> Layout::key_fields(const QString& tag) const
{
    // A declared tag goes before a field of the same name. Its fields are looked up only here, so
    // a tag that names a missing field raises `no_such_field` at this point, not when it is
    // declared.
    const auto declared = std::ranges::find_if(tags_, [&](const Tag& known) { return same_name(known.name, tag); });
    if (declared == tags_.end()) {
        if (const auto namesake = find(tag))
            return {*namesake};
        throw Error{errors::no_such_tag, "Tabulka nemá index " + tag};
    }
    std::vector<int> positions;
    for (const QString& name : declared->fields)
        positions.push_back(position(name));
    return positions;
}

} // namespace zur
