#pragma once

#include "platform/core/error.h"

namespace zur {

/// What tables raise, besides `file_not_found`, `numeric_overflow` and the failures to read and write.
namespace errors {
/// The file is open in this workspace already, and was not to be opened again.
constexpr int file_in_use = 3;
constexpr int no_such_record = 5;
constexpr int no_such_field = 12;
constexpr int no_such_alias = 13;
constexpr int table_damaged = 15;
constexpr int alias_in_use = 24;
/// Another process has been writing to the table for longer than we wait.
constexpr int table_locked = 108;
/// Another opening holds the record's lock for longer than we wait.
constexpr int row_locked = 109;
constexpr int needs_exclusive = 110;
constexpr int table_read_only = 111;
constexpr int no_such_tag = 1683;
/// The file is held exclusively elsewhere, is wanted exclusively while it is in use, or is not ours to read.
constexpr int access_denied = 1705;
} // namespace errors

inline Error damaged(const QString& path, const QString& why,
                     std::source_location where = std::source_location::current())
{
    return {errors::table_damaged, "Soubor " + path + " je poškozen: " + why, where};
}

} // namespace zur
