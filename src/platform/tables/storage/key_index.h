#pragma once

#include <QtGlobal>

#include <set>
#include <utility>
#include <vector>

namespace zur::storage {

using KeyHash = quint32;

/// The hash of one key in every record of a table, and the way back from a hash to its records. It holds no keys, so
/// it stays small; whoever asks compares the key of each record it names.
class KeyIndex {
public:
    /// For a record that is known, or the one after the last.
    void set(int recno, KeyHash hash);
    /// The first record after `after` that has this hash; 0 when there is none.
    int next(KeyHash hash, int after);

private:
    void sort();

    /// By record number, less one.
    std::vector<KeyHash> hashes_;
    /// Hash and record number. Most openings serve a look-up or two, for which searching `hashes_` is far cheaper than
    /// sorting them, so this stays empty until more have come.
    std::set<std::pair<KeyHash, int>> sorted_;
    int look_ups_ = 0;
};

} // namespace zur::storage
