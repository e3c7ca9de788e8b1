#pragma once

// A host customer is linked to one ZUR customer through two of its relations: type 5 holds the ZUR customer id, type 6
// the ZUR version that the host last agreed with, as whole seconds since 2010-01-01 00:00:00 on the wall clock (no
// summer time). Relation 6 counts only beside relation 5.
//
//     CustomerLink link = read_link(*relations, Z_ID);
//     const LinkWrite written = write_link(*relations, Z_ID, link, reply_id, reply_version);
//     Odeslani_OK = written.stored();

#include "host/customer_services.h"

namespace zur {

/// `Dunel_CustId` when the host's card or relation service failed.
inline constexpr qint64 unavailable_link = -999;

/// The link as the host holds it, with the records that hold it, so that a write replaces a value rather than adding a
/// second record.
struct CustomerLink {
    /// The ZUR customer id of relation 5; 0 none; `unavailable_link` when the service failed.
    qint64 Dunel_CustId = 0;
    /// The record of relation 5; 0 none.
    qint64 Dunel_5_ZR_ID = 0;
    /// The ZUR version of relation 6; empty when none.
    DateTime Dunel_Version;
    /// The record of relation 6; 0 none.
    qint64 Dunel_6_ZR_ID = 0;

    /// ZUR knows the customer by this link: an id above 0 (so never the marker of a failed service) and a version.
    bool linked() const { return Dunel_CustId > 0 && !Dunel_Version.empty(); }
    /// A ZUR customer id to ask ZUR about; 0 when the host holds none.
    qint64 known_id() const { return Dunel_CustId > 0 ? Dunel_CustId : 0; }
    bool operator==(const CustomerLink&) const = default;
};

/// `_prev_d_version`: the version as the whole seconds from 2010-01-01 00:00:00; 0 for an empty one.
qint64 _prev_d_version(DateTime version);
/// The version that relation 6 holds as seconds.
DateTime version_of_seconds(qint64 seconds);

/// Reads relation 5 and, only when it exists, relation 6.
CustomerLink read_link(CustomerRelations& relations, qint64 Z_ID);

/// What became of one relation that was to hold a value.
struct RelationWrite {
    /// The customer had a relation of the type before, which now holds the value.
    bool existed = false;
    /// That relation held another value.
    bool changed = false;
    /// Read back after the write: the relation holds the value.
    bool stored = false;
    /// Its record; 0 when none could be read back.
    qint64 ZR_ID = 0;
};

/// Makes the customer's relation of `type` hold `value`. The relations are read just before writing, so that an
/// existing record is rewritten even when the caller's record id is stale, and read again afterwards.
RelationWrite write_relation(CustomerRelations& relations, qint64 Z_ID, int type, qint64 value);

/// The two relations of one link write.
struct LinkWrite {
    RelationWrite id;
    RelationWrite version;
    /// Both relations now hold the link.
    bool stored() const { return id.stored && version.stored; }
};

/// Links the customer to the ZUR customer `id` of `version`, and updates `link` to what the host now holds. An id that
/// is not above 0 is never written: nothing is written then, and the result stores nothing.
LinkWrite write_link(CustomerRelations& relations, qint64 Z_ID, CustomerLink& link, qint64 id, DateTime version);

/// Deletes the records of relation 5 and then 6 that `link` names; each whose delete answers 1 is forgotten. The ids
/// stay, so that a later send still goes out as linked.
void unlink(CustomerRelations& relations, CustomerLink& link);

} // namespace zur
