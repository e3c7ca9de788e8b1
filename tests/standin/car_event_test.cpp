// A car saved in the host the whole way, with the real programs: `dunel call` performs the car hook in a process of its
// own, and `zur-service` answers over TLS in another.

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/service/samples.h"
#include "tests/standin/end_to_end.h"
#include "tests/support/printing.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::SizeIs;

using CarEvent = EndToEnd;

TEST_F(CarEvent, ASavedCarReachesZurAndTakesItsZurId)
{
    start_service();

    ASSERT_THAT(call("2024-07-02T08:30:15", {"_after_edit_car=1", "_assigncartocustomer=1"}), SizeIs(2));

    const Table rows = table(table_paths::queue);
    ASSERT_EQ(rows.count(), 2);
    const TableRow row = rows.row(1);
    EXPECT_EQ(row["Sluzba"].trimmed(), "IUV");
    EXPECT_EQ(row["V_ID"].integer(), sample::car);
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["ErrorCode"].integer(), 0);
    EXPECT_EQ(row["ZUR_CarID"].integer(), samples::persons_car.id);
    // The service knows the sample customer's car by its VIN.
    const std::optional<TableRow> car = table(table_paths::cars).find("V_ID", sample::car);
    ASSERT_TRUE(car);
    EXPECT_EQ((*car)["V_KEY"].trimmed(), QString::number(samples::persons_car.id));

    // Her holder is not linked to ZUR yet, so the assignment waits for her.
    const TableRow assignment = rows.row(2);
    EXPECT_EQ(assignment["Sluzba"].trimmed(), "ACC");
    EXPECT_FALSE(assignment["isOK"].logical());
    EXPECT_EQ(assignment["ErrorCode"].integer(), -96);
    EXPECT_EQ(assignment["ErrorMess"].trimmed(), "Není identifikován držitel");
}

} // namespace
} // namespace zur::standin

namespace zur::standin {
namespace {

TEST_F(CarEvent, TheHostPanelsQueriesAnswerByNameWithTheirResultTables)
{
    start_service();

    const QString vin = sample::customers_car.vin;
    const std::vector<QJsonObject> steps = call("2024-07-02T08:30:15", {"get_car_det=" + vin, "close_usedcursor"});
    ASSERT_THAT(steps, SizeIs(2));
    EXPECT_EQ(steps[0]["rcval"].toString(), "0");
    const QJsonArray detail = steps[0]["tables"]["x_GetCarDetail"].toArray();
    ASSERT_THAT(detail, SizeIs(1));
    EXPECT_EQ(detail[0]["VIN"].toString().trimmed(), vin);
    EXPECT_FALSE(steps[1]["tables"].toObject().contains("x_GetCarDetail")) << "closed by close_usedcursor";
}

} // namespace
} // namespace zur::standin
