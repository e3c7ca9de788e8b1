#pragma once

// The business-case object: one deal of the dealer as a property bag, from the builder that reads it out of the
// host's records to the sender that reports it. This file holds what is true of the object whoever built it: the
// one-row work table `c_IBC` that the version-2 sender makes of it, the readers of its optional parts, and the
// payloads that the panel stores in a queue row in its place for a deletion or for interface version 1.
//
// The object's properties (every one optional unless a builder sets it):
//
//     z_id, v_id, VIN, carid, CurrentKm, CustId, PayerId, LeasingStatus, OrderDescr, Price, VAT, VATLowered,
//     DateInitiation, DateExpiry, LocalOrderId, LocalOrderIdRow, DriverFirstName, DriverLastName, DriverPhone,
//     DriverEmail, ServiceAdvisor, OrgId, CreationDate         the flat header, every deal kind
//     Lirn, Fleet, NPC                                         new cars, workshop orders, counter sales
//     ServiceOrderName                                         workshop orders, counter sales
//     RelatedBusinessCases {CZAK}                              new cars, used cars, rentals
//     NewCar, UsedCar                                          the sold car of a new-car or used-car sale
//     RWA, Packets, PlannedOrder, CheckIn, OrderList...        workshop orders
//     Invoice                                                  one invoice, or a collection of them
//     DocumentRecords {..., DocumentBillRef {...}}             the document lines

#include "host/property_bag.h"
#include "platform/tables/table.h"

#include <QStringList>

#include <vector>

namespace zur {

/// The deal kinds, as `TypeOrder` names them.
namespace deal_kinds {
inline constexpr auto newcar = "0";
inline constexpr auto order = "3";
inline constexpr auto usedcar = "11";
inline constexpr auto counter_sale = "12";
inline constexpr auto rental = "13";

/// The kinds that the windows of interface version 1 send, and those of version 2.
inline const QStringList version_1{newcar, order};
inline const QStringList version_2{newcar, order, usedcar, counter_sale, rental};
} // namespace deal_kinds

/// The bases of the local order ids of the deals that have no host id of their own: a new car adds its stock id, a
/// used car its order number, a rental its contract number.
namespace local_order_ids {
inline constexpr qint64 newcar = 800'000'000;
inline constexpr qint64 usedcar = 600'000'000;
inline constexpr qint64 rental = 400'000'000;
} // namespace local_order_ids

/// `c_IBC`: the object's flat header as one row.
extern const Layout work_row_layout;

/// `c_IBC`'s row of the object. Each field takes its property's text (a number with "." as the point, a missing
/// property empty) read as its type: a number field the number the text begins with (0 for none), a text field the
/// text cut to the width, a date field the year, month and day at the places of "YYYY-MM-DD", or no date.
Record work_row(const PropertyBag& object);

/// The collection of that name when it has at least one item; null when it is missing, empty or no collection.
const Collection* listed(const PropertyBag& object, const QString& name);

/// The case's invoices: its `Invoice` as one bag or as a collection, in order; none when it has neither.
std::vector<const PropertyBag*> invoices(const PropertyBag& object);

/// A document line as the builders write one: a single piece ("kus") at `price`, with its one invoice reference to
/// `invoice` at the VAT rate `vat_rate`. A builder adds the members of its kind of line.
PropertyBag one_piece_line(const QString& id, const QString& type, const QString& text, Decimal price, Decimal vat_rate,
                           const QString& invoice);

// The payloads that stand for the object in a queue row. Each is a one-row document with the row `c_UCL`.

/// Which case a deletion of interface version 2 deletes: `z_id`, `v_id`, `vin`, for a new car `carid` and `CustId`,
/// `LocOrdId`, `LocOrdIdRow` and `OrgID` (the case's `OrgId` when it has one, else the dealer code `p_korvel`).
QString deletion_payload(const PropertyBag& object, const QString& p_korvel, bool with_zur_ids);

/// The parameter record of an insert of interface version 1: 23 values of the object and the dealer code as
/// `SubId`, amounts with two places, dates as "YYYY-MM-DD".
QString parameter_record(const PropertyBag& object, const QString& p_korvel);

/// The parameter record of a deletion of interface version 1: `z_id`, `v_id`, `vin`, `carid`, `CustId`,
/// `LocOrdId` and `LocOrdIdRow`.
QString parameter_deletion_record(const PropertyBag& object);

} // namespace zur
