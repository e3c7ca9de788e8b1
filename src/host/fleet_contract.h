#pragma once

#include "platform/tables/record.h"

#include <optional>
#include <vector>

namespace zur {

/// `oSmlouva`: the fleet contract the user chose, with the one model chosen. Each member is a row of its mirror table,
/// named like the table. The host reads it as `oZUR_FLEET_Smlouva` of its system object.
struct FleetContract {
    /// The head.
    Record gfcdd;
    /// The leasing company, when the contract names one (its IČ is not empty).
    std::optional<Record> gfcdl;
    /// The end customer, likewise.
    std::optional<Record> gfcda;
    /// The model terms chosen in "Vozidla".
    Record gfcdm;
    /// That model's extra equipment, each with its name `E_nazev`, and its accessories.
    std::vector<Record> gfcde;
    std::vector<Record> gfcdz;
};

} // namespace zur
