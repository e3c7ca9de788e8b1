#pragma once

// The request queue ZUR.DBF: every event that is to reach ZUR is first a row of it, shared by all workstations of the
// dealer. This file holds its layouts, the retry rule, the service codes and the ordering guards, as functions of
// values; the panel (panel/panel_base.h) opens the table and writes it.

#include "platform/tables/table.h"

#include <functional>
#include <optional>
#include <vector>

namespace zur {

class PanelBase;

/// The queue table under the data root.
inline constexpr QStringView queue_file = u"016\\FREE\\ZUR.DBF";

/// The layout in which the host's installation makes ZUR.DBF. The component relies on the names, not on the order or
/// the widths, and `cesta_dat` may be missing.
extern const Layout queue_layout;

/// Whether a field of type `present` can hold every value that the component writes where the queue's layout has a
/// field of type `wanted`: a text also fits a long text, a number any numeric type, and the rest only their own type.
bool can_hold(FieldType present, FieldType wanted);

/// Why rows of the queue table `queue` cannot be written, closed and failed on this workstation: the table layer
/// refuses to write it (it is open only for reading, another program keeps an index file beside it, or it is damaged),
/// or it lacks a field of `queue_layout` that one of them uses, or has one of a type that cannot hold its values, or
/// one too narrow for them: a code of three letters, 21 attempts, ids and error codes of ten digits or of a minus and
/// nine. Only `cesta_dat` may be missing. Nothing when the rows can be recorded; never raises.
std::optional<Error> recording_refusal(const Table& queue);

/// `test`, made false for a row that raises while it is judged: one damaged row of the queue holds no other back.
RowTest unless_unreadable(RowTest test);

/// Raises when the code, the document or the data folder of `row`, a row to be appended to `queue`, is longer than its
/// field: cut, it would name another case, or none, and the row would never find its way.
void require_keys_fit(const Table& queue, const Record& row);

/// The finish flag and the attempt count of a queue row as the ordering checks judge them. A row whose state cannot be
/// read counts as open, with fewer than 20 attempts: its code and case keys, when they can be read, still hold the
/// later rows of its case back. So does a record whose deletion mark is neither a blank nor a star: the checks read
/// its code and keys with `TableRow::salvage`, but nothing of it says whether it is finished. Never raises.
struct RowState {
    bool isOK = false;
    qint64 Poradi = 0;
};
RowState state_for_order(const TableRow& row);

/// What a snapshot of the queue takes of `row`, of the queue's `layout`, when not all its values can be read: those
/// that can. Of a record whose deletion mark is damaged, that is the values that its bytes hold, but for the finish
/// flag and the attempt count, so that it counts as open with no attempt. Never raises.
Record readable_values(const TableRow& row, const Layout& layout);

/// Whether a queue row is open as far as can be known, to be sent again: its finish flag is false, or cannot be read
/// (also for a damaged deletion mark) while its code and case keys can. Raises for a row of which none of that can be
/// read.
bool unfinished(const TableRow& row);

/// `unfinished`, as the runner takes the rows it sends: raises also for an open row whose code or case keys cannot be
/// read. Such a row cannot take the outcome of a send, and the runner's ordering guard, which judges the case by its
/// snapshot, would take its blank keys for a case's.
bool unfinished_with_keys(const TableRow& row);

/// `error` as the user is told it of queue row `recno`, which it names; 0 names none.
Error of_queue_row(int recno, const Error& error);

/// `c_ZUR`: a snapshot of queue rows, with every field of the queue table `queue`, the row's record number `Radek`
/// and its display label `cSluzba`.
Layout snapshot_layout(const Layout& queue);

/// The attempt count and the finish flag of a row after a failed attempt with `ErrorCode`. -99 (no reply) counts no
/// attempt; a row that fails with 20 or more counted attempts is given up.
struct Attempt {
    int Poradi = 0;
    bool isOK = false;

    bool operator==(const Attempt&) const = default;
};
Attempt after_failure(Attempt before, qint64 ErrorCode);

/// The kinds of business case, as the ordering guards number them.
namespace case_kinds {
constexpr int newcar = 0;
constexpr int order = 3;
constexpr int usedcar = 11;
constexpr int counter_sale = 12;
constexpr int rental = 13;
constexpr int newcar2 = 20;
constexpr int order2 = 23;
} // namespace case_kinds

/// How the panel sends one kind of queue row.
struct ServiceCode {
    /// The three letters in `Sluzba`.
    QString code;
    /// `cSluzba`: what the viewers show.
    QString label;
    /// The business-case kind whose ordering guard is asked before a send; none for the other codes.
    std::optional<int> kind;
    /// The panel's send method, which closes or fails the row. A code without one cannot be sent: an attempt counts as
    /// failed.
    std::function<void(PanelBase&)> send;
};

/// Every code that the component writes or sends, with its send method.
std::vector<ServiceCode> service_codes();

/// The entry of `code` (trimmed); null when the table has none.
const ServiceCode* find_code(const std::vector<ServiceCode>& codes, const QString& code);

/// The keys of the row whose send the ordering guard judges.
struct CaseKeys {
    int Radek = 0;
    qint64 Z_ID = 0;
    qint64 V_ID = 0;
    QString CZAK;
};

/// Whose guard judges: the runner's counts only rows with fewer than 20 attempts and knows a new car of interface
/// version 2 by its car and customer; the viewer's counts every open row and knows it by its document.
enum class GuardRule { runner, viewer };

/// `kontrola_idbc` as a question: whether an open row of the same case and of the kind's two codes stands before
/// the row of `keys` in `snapshot`, so that it must wait.
bool earlier_case_open(const Table& snapshot, int kind, const CaseKeys& keys, GuardRule rule);

/// The VIN that a row's payload names: that of a location update or cancel, or of a business case of interface
/// version 1; empty for any other payload. Raises an `Error` when the payload is no readable document.
QString payload_vin(const QString& AddParam);

/// Whether `queue`, the queue table itself, holds an open location update ("UCL") of the same car before the cancel in
/// row `Radek`, so that the cancel must wait: sent first, it would reach ZUR before the move that it withdraws. The
/// car is the same when the rows' non-zero `V_ID` is, or, for a vehicle id of 0, the VIN of their payloads. An update
/// whose code or car cannot be read holds no cancel back; one whose state alone cannot be read, or whose deletion mark
/// is damaged, is open.
bool earlier_location_open(const Table& queue, int Radek, qint64 V_ID, const QString& AddParam);

/// The run-time stamp CDBtime.log holds the time of the last run as YYYYMMDDhhmmss: a run may start when `now`,
/// written the same way, differs from it by 1800 or more as numbers (18 minutes within one clock hour, any time in
/// another hour).
bool stamp_allows_run(const QString& stamp, DateTime now);

/// The date of the last reference-data update, ZUR_UPG.LOG, is stale when it reads as 0, or as a number that plus 90
/// is less than `today` written YYYYMMDD.
bool reference_data_stale(const QString& stored, Date today);

} // namespace zur
