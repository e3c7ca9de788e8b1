/*
 * Keeps the link between a host customer and a ZUR customer in two relation records. read_link
 * gathers both into a CustomerLink, write_link sends each value through write_relation, and unlink
 * deletes by the record ids that the link remembers. Versions pass through the two conversion
 * functions, since a relation holds only a number.
 */
#include "customer/customer_link.h"

namespace zur {
namespace {

const DateTime version_epoch{2010, 1, 1, 0, 0, 0};

// When the customer has several relations of the type, the first one returned counts, for reading
// and writing alike; the rest stay untouched.
std::optional<CustomerRelation> first_relation(CustomerRelations& relations, qint64 Z_ID, int type)
{
    const std::vector<CustomerRelation> found = relations._get_relat_id(Z_ID, type);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

} // namespace

// A version of 2010-01-02 00:00:00 gives 86400. An empty one gives 0, which version_of_seconds
// turns into the epoch itself and not back into an empty version.
qint64 _prev_d_version(DateTime version)
{
    if (version.empty())
        return 0;
    return (version - version_epoch).count();
}

DateTime version_of_seconds(qint64 seconds)
{
    return version_epoch + std::chrono::seconds{seconds};
}

CustomerLink read_link(CustomerRelations& relations, qint64 Z_ID)
{
    CustomerLink link;
    const std::optional<CustomerRelation> id = first_relation(relations, Z_ID, relation_types::zur_customer_id);
    if (!id)
        return link;
    link.Dunel_CustId = id->R_ID;
    link.Dunel_5_ZR_ID = id->ZR_ID;
    if (const auto version = first_relation(relations, Z_ID, relation_types::zur_version)) {
        link.Dunel_Version = version_of_seconds(version->R_ID);
        link.Dunel_6_ZR_ID = version->ZR_ID;
    }
    return link;
}

RelationWrite write_relation(CustomerRelations& relations, qint64 Z_ID, int type, qint64 value)
{
    RelationWrite write;
    if (const std::optional<CustomerRelation> before = first_relation(relations, Z_ID, type)) {
        write.existed = true;
        write.changed = before->R_ID != value;
        // An equal value is written again too: `changed` only reports the difference and does not
        // decide the write.
        relations._update_relat_id(before->ZR_ID, value);
    } else {
        relations._set_relat_id(Z_ID, type, value);
    }
    if (const std::optional<CustomerRelation> after = first_relation(relations, Z_ID, type)) {
        write.ZR_ID = after->ZR_ID;
        write.stored = after->R_ID == value;
    }
    return write;
}

LinkWrite write_link(CustomerRelations& relations, qint64 Z_ID, CustomerLink& link, qint64 id, DateTime version)
{
    if (id <= 0 || Z_ID == 0)
        return {};
    LinkWrite write;
    write.id = write_relation(relations, Z_ID, relation_types::zur_customer_id, id);
    link.Dunel_5_ZR_ID = write.id.ZR_ID;
    write.version = write_relation(relations, Z_ID, relation_types::zur_version, _prev_d_version(version));
    link.Dunel_6_ZR_ID = write.version.ZR_ID;
    link.Dunel_CustId = id;
    link.Dunel_Version = version;
    return write;
}

void unlink(CustomerRelations& relations, CustomerLink& link)
{
    // A record id is cleared only once its delete has answered 1, so a failed delete can be
    // repeated with the same link.
    if (link.Dunel_5_ZR_ID != 0 && relations._delete_relat_id(link.Dunel_5_ZR_ID) == 1)
        link.Dunel_5_ZR_ID = 0;
    if (link.Dunel_6_ZR_ID != 0 && relations._delete_relat_id(link.Dunel_6_ZR_ID) == 1)
        link.Dunel_6_ZR_ID = 0;
}

} // namespace zur
