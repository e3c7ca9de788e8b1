#pragma once

// How the customer import finds the host customer of a ZUR customer, and how it makes one when there is none. These
// work on the host's customer tables as the import window holds them open, and know nothing of the window.
//
//     const Candidates found = has_business_id(detail) ? firm_candidates(tables, ico, dic)
//                                                      : person_candidates(tables, last_name, first_name);

#include "platform/tables/table.h"

#include <vector>

namespace zur {

class SystemObject;

/// The host's customer tables, opened for the import.
struct HostCustomerTables {
    Table customers; ///< `zakaz_EV`
    Table persons;   ///< `zakaz_ko`
    Table addresses; ///< `zakadr_d`
    Table phones;    ///< `zakaz_ts`
    Table relations; ///< `ze_relat`
};

/// What a candidate search found, in the host tables' record order.
struct Candidates {
    /// Rows of `c_ZAKEV_XX` (firms) or `c_ZAKKO_XX` (persons).
    std::vector<Record> rows;
    /// The host customer of each row.
    std::vector<qint64> Z_IDs;
};

/// The firms with the ZUR IČ (or, without one, the DIČ), not merged into another customer and not linked to any ZUR
/// customer. Each row is the customer's row with an empty `ZUR_ID`.
Candidates firm_candidates(const HostCustomerTables& tables, const QString& FirmICO, const QString& FirmDIC);

/// A ZUR name as the person search matches it: trimmed, every character but an ASCII letter as "?", in capitals.
QString name_pattern(const QString& zur_name);
/// Whether a host name, trimmed and in capitals, matches the pattern as a whole: "?" is any one character.
bool matches_pattern(const QString& pattern, const QString& host_name);

/// The contact persons whose surname and first name match the ZUR names, of customers of kind 10 or 30, each with the
/// customer's kind and the street and place of its main address. A customer is listed once for each such contact.
/// Every row is read once, whatever the size of the tables.
Candidates person_candidates(const HostCustomerTables& tables, const QString& LastName, const QString& FirstName);

/// Writes a new host customer from a ZUR customer row of `x_CustDetailSet`: its customer, address, contact person,
/// phones and e-mail, each on the disk as it is added. Returns its `Z_ID`; raises an `Error` when a write fails, and
/// what was written stays.
qint64 create_host_customer(const HostCustomerTables& tables, const Record& detail, const SystemObject& gokh);

/// The host's name of a ZUR person: surname, first name and ", " with the title before the name when there is one.
QString person_name_text(const Record& detail);

} // namespace zur
