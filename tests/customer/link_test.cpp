/*
 * Checks how the link between a host customer and a ZUR customer is kept as two relation records,
 * one for the id and one for the version. write_link, read_link and unlink run against a relations
 * table in a temporary folder, and a CustomerLink carried through the calls shows which record ids
 * they leave in it. Some tests set a fault that makes a host call do nothing, to see what the link
 * and the result then say.
 */
#include "customer/customer_link.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/customers.h"
#include "standin/host/tables.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

using standin::Fault;

/// The host's relations table, empty, under a data root of its own.
class Relations : public testing::Test {
protected:
    // Runs after the members are built, so relations gets the folder's path before the file
    // exists; it must open the table on use, not on construction.
    Relations()
    {
        for (const standin::TableFile& file : standin::data_tables())
            if (QString{file.path} == standin::table_paths::relations)
                create_table_file(native_path(join_path(folder.path(), file.path)), file.layout);
    }

    /// Every relation of a type that the customer has.
    std::vector<CustomerRelation> of(qint64 Z_ID, int type) { return relations._get_relat_id(Z_ID, type); }

    QTemporaryDir folder;
    standin::Faults faults;
    standin::TableCustomerRelations relations{folder.path(), faults};
};

const DateTime version{2024, 7, 2, 8, 30, 15};

TEST(CustomerVersion, CountsWallClockSecondsSince2010)
{
    EXPECT_EQ(_prev_d_version(DateTime{2010, 1, 1, 0, 0, 0}), 0);
    // Summer time makes no difference: 2024-07-02 is counted as 457,605,015 seconds of the wall clock.
    EXPECT_EQ(_prev_d_version(version), 457'605'015);
    // The sum is 5,296 days of 86,400 seconds, 457,574,400, plus 30,615 for 8:30:15.
    EXPECT_EQ(version_of_seconds(457'605'015), version);
    // An empty time gives 0 as well, so 0 does not tell it from the start of 2010.
    EXPECT_EQ(_prev_d_version(DateTime{}), 0);
}

TEST_F(Relations, WriteCreatesBothRelationsAndReadsThemBack)
{
    CustomerLink link;
    const LinkWrite written = write_link(relations, 1, link, 700101, version);
    EXPECT_TRUE(written.stored());
    EXPECT_FALSE(written.id.existed);
    EXPECT_FALSE(written.version.existed);
    EXPECT_EQ(read_link(relations, 1), link);
    EXPECT_EQ(link.Dunel_CustId, 700101);
    EXPECT_EQ(link.Dunel_Version, version);
    EXPECT_NE(link.Dunel_5_ZR_ID, 0);
    EXPECT_NE(link.Dunel_6_ZR_ID, 0);
    EXPECT_TRUE(link.linked());
}

TEST_F(Relations, RewriteReplacesTheExistingRecordsEvenWithAStaleLink)
{
    CustomerLink first;
    write_link(relations, 1, first, 700101, version);

    // A window that loaded before the first write still thinks there are no records.
    CustomerLink stale;
    // The id is the same and the version moves on by a minute, so id.changed stays false while
    // both records count as existing.
    const LinkWrite same_id = write_link(relations, 1, stale, 700101, version + 60s);
    EXPECT_TRUE(same_id.id.existed);
    EXPECT_FALSE(same_id.id.changed);
    EXPECT_TRUE(same_id.version.existed);
    EXPECT_TRUE(same_id.stored());

    const LinkWrite other_id = write_link(relations, 1, stale, 700199, version + 120s);
    EXPECT_TRUE(other_id.id.changed);
    EXPECT_EQ(of(1, relation_types::zur_customer_id).size(), 1u);
    EXPECT_EQ(of(1, relation_types::zur_version).size(), 1u);
    EXPECT_EQ(read_link(relations, 1), stale);
    // The record was rewritten in place: its id is still the one from the first write.
    EXPECT_EQ(stale.Dunel_5_ZR_ID, first.Dunel_5_ZR_ID);
}

TEST_F(Relations, NoIdAboveZeroIsEverWritten)
{
    // A refused id leaves the link as it was, with 700101 in it, and no version is written without
    // its id.
    for (const qint64 id : {qint64{0}, unavailable_link, qint64{-1}}) {
        CustomerLink link{.Dunel_CustId = 700101};
        EXPECT_FALSE(write_link(relations, 1, link, id, version).stored()) << id;
        EXPECT_EQ(link.Dunel_CustId, 700101);
    }
    EXPECT_TRUE(of(1, relation_types::zur_customer_id).empty());
    EXPECT_TRUE(of(1, relation_types::zur_version).empty());
}

TEST_F(Relations, AVersionWithoutAnIdCountsAsNoLink)
{
    relations._set_relat_id(1, relation_types::zur_version, 457'605'015);
    EXPECT_EQ(read_link(relations, 1), CustomerLink{});
    // Nor is the marker of a failed service a link.
    EXPECT_FALSE((CustomerLink{.Dunel_CustId = unavailable_link, .Dunel_Version = version}).linked());
    EXPECT_EQ((CustomerLink{.Dunel_CustId = unavailable_link}).known_id(), 0);
}

TEST_F(Relations, AWriteThatTheHostDropsIsNotStored)
{
    faults.set("_set_relat_id", Fault::nothing);
    CustomerLink link;
    const LinkWrite written = write_link(relations, 1, link, 700101, version);
    EXPECT_FALSE(written.id.stored);
    EXPECT_FALSE(written.stored());
    // With no record written, the link names none.
    EXPECT_EQ(link.Dunel_5_ZR_ID, 0);
}

TEST_F(Relations, UnlinkDeletesBothRecordsAndKeepsTheIds)
{
    CustomerLink link;
    write_link(relations, 1, link, 700101, version);
    unlink(relations, link);
    EXPECT_EQ(link.Dunel_5_ZR_ID, 0);
    EXPECT_EQ(link.Dunel_6_ZR_ID, 0);
    EXPECT_EQ(link.Dunel_CustId, 700101);
    // linked() goes by the ZUR id, not by the records, so the object still counts as linked while
    // the table, read next, has no link.
    EXPECT_TRUE(link.linked());
    EXPECT_EQ(read_link(relations, 1), CustomerLink{});

    // A delete that the host refuses keeps the record named.
    write_link(relations, 2, link, 700101, version);
    faults.set("_delete_relat_id", Fault::nothing);
    unlink(relations, link);
    EXPECT_NE(link.Dunel_5_ZR_ID, 0);
}

} // namespace
} // namespace zur
