// A customer saved in the host, the whole way with the real programs: `dunel call` performs the card hook in a process
// of its own, and `zur-service` answers over TLS in another.

#include "customer/customer_link.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "tests/standin/end_to_end.h"
#include "tests/support/printing.h"
#include "transport/archive.h"

#include <QDir>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class CustomerEvent : public EndToEnd {
protected:
    std::vector<qint64> relations(int type) const
    {
        std::vector<qint64> values;
        for (const TableRow& row : table(table_paths::relations).rows())
            if (row["Z_ID"].integer() == sample::customer && row["R_TYP"].integer() == type)
                values.push_back(row["R_ID"].integer());
        return values;
    }

    /// The requests of InsertUpdateCustomer in the archive, as sent at `stamp` (YYYYMMDDhhmmss).
    QString archived_request(const QString& stamp) const
    {
        const QDir archive{native_path(
            join_path(installation().system_root(), "Service\\ArchXML\\" + convloguppe("InsertUpdateCustomer")))};
        for (const QString& name : archive.entryList(QDir::Files, QDir::Name))
            if (name.startsWith("S_" + stamp))
                return QString::fromLatin1(read_file(archive.filePath(name)));
        return {};
    }
};

TEST_F(CustomerEvent, ASavedCustomerIsLinkedAndItsNextSaveGoesAsAnUpdate)
{
    start_service();
    ASSERT_THAT(call("2024-07-02T08:30:15", {"_after_edit_custcards=1"}), SizeIs(1));

    const Table rows = table(table_paths::queue);
    ASSERT_EQ(rows.count(), 1);
    const TableRow row = rows.row(1);
    EXPECT_EQ(row["Sluzba"].trimmed(), "IUC");
    EXPECT_EQ(row["Z_ID"].integer(), sample::customer);
    EXPECT_TRUE(row["isOK"].logical());
    const std::vector<qint64> ids = relations(relation_types::zur_customer_id);
    ASSERT_THAT(ids, SizeIs(1));
    EXPECT_GT(ids[0], 0);
    EXPECT_EQ(row["ZUR_CustID"].integer(), ids[0]);
    const std::vector<qint64> versions = relations(relation_types::zur_version);
    ASSERT_THAT(versions, SizeIs(1));
    // The service stamps its version with the time of the request.
    EXPECT_EQ(version_of_seconds(versions[0]), (DateTime{2024, 7, 2, 8, 30, 15}));

    // The second save: an update of the same ZUR customer, whose version moves on.
    EXPECT_THAT(archived_request("20240702083015").toStdString(), testing::HasSubstr(R"(ActionId="2")"));
    call("2024-07-02T09:00:00", {"_after_edit_custcards=1"});
    const std::string update = archived_request("20240702090000").toStdString();
    EXPECT_THAT(update, testing::HasSubstr(R"(ActionId="0")"));
    EXPECT_THAT(update, testing::HasSubstr(QString{R"(CustId="%1")"}.arg(ids[0]).toStdString()));
    const Table after = table(table_paths::queue);
    ASSERT_EQ(after.count(), 2);
    EXPECT_TRUE(after.row(2)["isOK"].logical());
    EXPECT_THAT(relations(relation_types::zur_customer_id), ElementsAre(ids[0]));
    EXPECT_THAT(relations(relation_types::zur_version), ElementsAre(_prev_d_version(DateTime{2024, 7, 2, 9, 0, 0})));
}

} // namespace
} // namespace zur::standin
