#pragma once

// How one field's value is written in the `field.width` bytes that it has in a record. A memo has only the number of
// its block there, so memos are the store's business; here they are always blank.

#include "platform/tables/layout.h"
#include "platform/tables/value.h"

#include <optional>
#include <string_view>

namespace zur::storage {

/// `value` as the kind that a field of this type holds, neither cut nor rounded.
Value converted(FieldType type, const Value& value);

/// Converts, cuts and rounds. A number that does not fit raises `errors::numeric_overflow`.
void encode(const Field& field, const Value& value, char* bytes);

/// Nothing when the bytes are no value of the field's type.
std::optional<Value> decode(const Field& field, const char* bytes);

/// The part of the bytes that is the same however a program has spelt the value.
std::string_view significant_bytes(const Field& field, const char* bytes);

} // namespace zur::storage
