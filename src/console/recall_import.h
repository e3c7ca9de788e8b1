#pragma once

// The import of recall actions from the maker's delivery files into the host's three recall tables, one brand at a
// time. A delivery may declare, by a marker in its deletions file, that it replaces the brand's whole list of VINs,
// parts, labour operations or actions: the rows of that list which the delivery brings again are kept, the new ones
// are added, and the rest are deleted. Without a marker, every delivered row is added.

#include "platform/core/clock.h"

#include <QString>

#include <functional>

class QWidget;

namespace zur {

class SystemObject;
class Workstation;

/// One of the five recall buttons of the console, and the brand that it imports.
struct RecallBrand {
    const char* button;
    const char* caption;
    /// The brand letter, at the head of the delivery files' names and in their `fabrikant` column.
    char letter;
    /// The host's id of the brand, `Znac_ID`.
    int brand_id;
    /// `Typ` of the brand's rows. Two brands may share an id, and are then told apart by it.
    const char* type;
    /// The brand's own folder under `Import\`.
    const char* brand_folder;

    /// The `Znac_ID` under which an interrupted import of an earlier version left the brand's rows: 900 plus the id.
    int parked_id() const { return 900 + brand_id; }
    /// The delivery file of that kind: `file("def")` is "C_sda_def.da0" for the car maker.
    QString file(const char* kind) const;
    /// "Kmenová data ze souboru C_sda_def.da0".
    QString tip() const;
};

// clang-format off
inline constexpr RecallBrand recall_brands[] = {
    {"cmdAkce",     "Svolávací akce Ferok", 'C', 16, "KD", "016"},
    {"cmdAkceQXV",  "Svolávací akce QX V",  'V', 10, "KV", "010"},
    {"cmdAkceQXN",  "Svolávací akce QX N",  'N', 10, "KN", "010"},
    {"cmdAkceOryn", "Svolávací akce Oryn",  'S', 18, "KD", "018"},
    {"cmdAkcePelm", "Svolávací akce Pelm",  'A', 17, "KD", "017"},
};
// clang-format on

/// How an import ended.
enum class ImportOutcome {
    /// A table would not open: nothing was read, changed or deleted, and the import may be tried again.
    not_run,
    /// A delivery file could not be read, or a write failed. No list was replaced and the files are still there.
    failed,
    /// The folder held no delivery file.
    nothing_delivered,
    /// Every delivered file was imported, and then deleted.
    imported,
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::not_run;
    /// Why it failed.
    QString error;
};

/// The import of one brand's delivery in `folder`, without a window: `progress` is told what is being done. The files
/// are all read before a table changes, and deleted only after the import has succeeded. Rows that an interrupted
/// import of an earlier version left under the parked id are taken into the lists that the delivery replaces, and
/// made active again in the others.
ImportResult import_recall_actions(const SystemObject& gokh, Clock& clock, const RecallBrand& brand,
                                   const QString& folder, const std::function<void(const QString&)>& progress);

/// What the console's recall button runs: the import with its progress box over `console`, and its outcome told to
/// the user while the box still stands (an import also when no delivery file was there); the box goes when the call
/// ends, whatever the outcome. The button is to be disabled unless the outcome is `not_run`.
ImportOutcome import_recalls(Workstation& workstation, QWidget& console, const RecallBrand& brand,
                             const QString& folder);

} // namespace zur
