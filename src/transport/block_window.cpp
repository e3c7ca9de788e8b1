/*
 * Decides whether sending is blocked by comparing the current time, as a number, with those in two
 * files, and clears the files away once the block is over.
 */
#include "transport/block_window.h"

#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

namespace zur {
namespace {

/// Nothing when the file is not there. Another workstation may delete it at any moment.
std::optional<qint64> time_in(const QString& file)
{
    std::optional<qint64> time;
    guarded([&] { time = leading_integer(read_text_file(file)); });
    return time;
}

} // namespace

std::optional<qint64> sending_blocked_until(const QString& system_root, DateTime now)
{
    const QString start_file = join_path(system_root, "Service\\CDBLOCK_OD.TXT");
    const QString end_file = join_path(system_root, "Service\\CDBLOCK_DO.TXT");
    const qint64 time = leading_integer(digits(now));

    // The start itself is not yet blocked, and a block still ahead keeps its files.
    if (const auto start = time_in(start_file); !start || time <= *start)
        return std::nullopt;
    if (const auto end = time_in(end_file); end && time < *end)
        return end;
    // Reached at the end time exactly, after it, or when no end could be read: a start alone
    // blocks nothing.
    remove_file(start_file);
    remove_file(end_file);
    return std::nullopt;
}

} // namespace zur
