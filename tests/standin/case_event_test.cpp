// A business case the whole way, with the real programs: `dunel call` closes and then cancels the sample workshop
// order in a process of its own, and `zur-service` answers over TLS in another.

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "tests/standin/end_to_end.h"
#include "tests/support/printing.h"

#include <QJsonObject>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::SizeIs;

using CaseEvent = EndToEnd;

TEST_F(CaseEvent, AClosedOrderIsReportedAndItsCancellationDeletesIt)
{
    start_service();

    const QString order = sample::order;
    ASSERT_THAT(call("2024-07-02T08:30:15", {"_after_close_order=" + order, "_after_delete_order=" + order}),
                SizeIs(2));

    const Table rows = table(table_paths::queue);
    ASSERT_EQ(rows.count(), 2);
    const TableRow inserted = rows.row(1);
    EXPECT_EQ(inserted["Sluzba"].trimmed(), "I23");
    EXPECT_EQ(inserted["CZAK"].trimmed(), order);
    EXPECT_TRUE(inserted["isOK"].logical()) << inserted["ErrorMess"].trimmed().toStdString();
    EXPECT_GT(inserted["ID_Dokl"].integer(), 0) << "the case's id in ZUR";
    EXPECT_GT(inserted["ZUR_CarID"].integer(), 0);
    EXPECT_GT(inserted["ZUR_CustID"].integer(), 0);

    const TableRow deleted = rows.row(2);
    EXPECT_EQ(deleted["Sluzba"].trimmed(), "D23");
    EXPECT_TRUE(deleted["isOK"].logical()) << deleted["ErrorMess"].trimmed().toStdString();

    // What ZUR returned for the customer and the car is in the host.
    const Table cars = table(table_paths::cars);
    ASSERT_TRUE(cars.seek("V_ID", sample::car));
    EXPECT_EQ(cars["V_KEY"].trimmed(), QString::number(inserted["ZUR_CarID"].integer()));
}

} // namespace
} // namespace zur::standin
