// The first event the whole way, with the real programs: `dunel call` performs a location hook in a process of its
// own, and `zur-service` answers over TLS in another.

#include "platform/core/files.h"
#include "platform/tables/row_document.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/tables.h"
#include "tests/standin/end_to_end.h"
#include "tests/support/printing.h"
#include "transport/archive.h"

#include <QDir>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::SizeIs;

constexpr auto location_hook = "_after_change_location=12,TMBJJ7NE8L0123456,7001,260,SVK,,1";

class FirstEvent : public EndToEnd {
protected:
    Table queue() const { return table(table_paths::queue); }

    QStringList archive() const
    {
        const QString path = native_path(
            join_path(installation().system_root(), "Service\\ArchXML\\" + convloguppe("UpdateCarLocation")));
        return QDir{path}.entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(FirstEvent, ALocationChangeReachesZurAndClosesItsRow)
{
    start_service();
    const std::vector<QJsonObject> steps = call("2024-07-02T08:30:15", {location_hook});
    ASSERT_THAT(steps, SizeIs(1));
    EXPECT_EQ(steps[0]["step"].toString(), "_after_change_location");

    const Table rows = queue();
    ASSERT_EQ(rows.count(), 1);
    const TableRow row = rows.row(1);
    EXPECT_EQ(row["Sluzba"].trimmed(), "UCL");
    EXPECT_EQ(row["V_ID"].integer(), 12);
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 1);
    EXPECT_EQ(row["dt_OK"].date_time().date(), (Date{2024, 7, 2}));
    const std::optional<Record> payload = read_row_document(row["AddParam"].text());
    ASSERT_TRUE(payload);
    EXPECT_EQ((*payload)["vin"].text(), "TMBJJ7NE8L0123456");
    EXPECT_EQ((*payload)["countrynew"].text(), "SVK");
    EXPECT_EQ((*payload)["stamp"].text(), "2024-07-02");

    // The request as it was sent, and the reply as it came.
    const QStringList archived = archive();
    EXPECT_TRUE(std::ranges::any_of(archived, [](const QString& name) { return name.startsWith("S_20240702083015"); }))
        << archived.join(' ').toStdString();
    EXPECT_GE(archived.size(), 2);
}

TEST_F(FirstEvent, WithTheServiceDownTheRowStaysOpenAndALaterRefreshSendsIt)
{
    call("2024-07-02T08:30:15", {location_hook});
    TableRow row = queue().row(1);
    EXPECT_FALSE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 1);
    EXPECT_EQ(row["ErrorCode"].integer(), 1429);

    start_service();
    // The panel looks at its queue at the 31st tick.
    call("2024-07-02T09:30:00", QStringList(31, "_refresh"));
    row = queue().row(1);
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 2);
    EXPECT_EQ(row["dt_OK"].date_time().date(), (Date{2024, 7, 2}));
    EXPECT_EQ(queue().count(), 1) << "no row more";
}

} // namespace
} // namespace zur::standin
