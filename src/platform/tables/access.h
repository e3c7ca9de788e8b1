#pragma once

// The terms on which a table file is opened and written.

#include "platform/core/clock.h"
#include "platform/tables/layout.h"

#include <memory>
#include <optional>
#include <vector>

namespace zur {

namespace storage {
class File;
}

enum class Sharing { shared, exclusive };

enum class Durability {
    /// Every process sees the write at once, and it outlives its own process.
    cached,
    /// It is also on the disk before the call returns.
    synced,
};

struct OpenOptions {
    /// Files hold no tags. Those not named like their one field are given here, usually as `layout.tags()`.
    std::vector<Tag> tags;
    /// Without it the workspace's default applies, and outside a workspace `shared`.
    std::optional<Sharing> sharing;
    /// In a workspace: the work area, whose present table is closed first; 0 for the lowest free one.
    int area = 0;
    /// In a workspace: whether the file may be open there already, under another alias.
    bool again = true;
};

/// How long a read or write waits for another process's write to end, before it raises `errors::table_locked`, and a
/// write of a row for another opening's claim on it, before it raises `errors::row_locked`.
constexpr Duration default_patience = 10s;

/// A claim on one row that no other opening, in any process, can have at the same time. It hinders no read, keeps the
/// writes of other openings to the row waiting, outlasts the closing of the table, and ends with its last copy or with
/// its process.
class RowLock {
private:
    friend class Table;

    explicit RowLock(std::shared_ptr<storage::File> holder) : holder_{std::move(holder)} {}

    std::shared_ptr<storage::File> holder_;
};

} // namespace zur
