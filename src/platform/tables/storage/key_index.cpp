/*
 * Finds the records whose key has a given hash, by a plain scan at first and through a sorted set
 * once searches become frequent. From then on `set` keeps both in step.
 */
#include "platform/tables/storage/key_index.h"

#include <algorithm>

namespace zur::storage {
namespace {

/// About as many searches of the unsorted hashes as one sort costs.
constexpr int look_ups_before_sorting = 50;

} // namespace

void KeyIndex::set(int recno, KeyHash hash)
{
    // Adds a single entry, so a new record number must be the next one after the last.
    if (recno > std::ssize(hashes_))
        hashes_.push_back(hash);
    const KeyHash before = std::exchange(hashes_[recno - 1], hash);
    if (sorted_.empty())
        return;
    sorted_.insert({hash, recno});
    // With an unchanged hash the pair is the one just inserted and must stay.
    if (before != hash)
        sorted_.erase({before, recno});
}

int KeyIndex::next(KeyHash hash, int after)
{
    // Only a search from the start counts, not its continuations; the 51st sorts.
    if (sorted_.empty() && after == 0 && ++look_ups_ > look_ups_before_sorting)
        sort();
    if (sorted_.empty()) {
        const auto found =
            std::find(hashes_.begin() + std::min<qint64>(after, std::ssize(hashes_)), hashes_.end(), hash);
        return found == hashes_.end() ? 0 : static_cast<int>(found - hashes_.begin()) + 1;
    }
    // Pairs are ordered by hash and then record number, so searching behind {h, 3} finds {h, 7} if
    // that is the next match. The caller passes each result back as `after` until it gets 0.
    const auto found = sorted_.upper_bound({hash, after});
    return found != sorted_.end() && found->first == hash ? found->second : 0;
}

void KeyIndex::sort()
{
    std::vector<std::pair<KeyHash, int>> entries;
    entries.reserve(hashes_.size());
    for (const KeyHash hash : hashes_)
        entries.emplace_back(hash, static_cast<int>(entries.size()) + 1);
    std::ranges::sort(entries);
    sorted_.insert(entries.begin(), entries.end());
}

} // namespace zur::storage
