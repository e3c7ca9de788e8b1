// A customer saved in the host, the whole way with the real programs: `dunel call` performs the card hook in a process
// of its own, and `zur-service` answers over TLS in another.

#include "customer/customer_link.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "tests/support/free_ports.h"
#include "tests/support/printing.h"
#include "transport/archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The sample installation's services listen on this port and the one after it.
const int port = free_port_pair();

class CustomerEvent : public testing::Test {
protected:
    CustomerEvent() { Installation::create(folder.filePath("sample"), port); }

    ~CustomerEvent() override
    {
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            service.waitForFinished();
        }
    }

    Installation installation() const { return Installation{folder.filePath("sample")}; }

    void start_service()
    {
        service.start(QCoreApplication::applicationDirPath() + "/zur-service", {installation().folder()});
        ASSERT_TRUE(service.waitForReadyRead(10000)) << service.readAllStandardError().toStdString();
        ASSERT_THAT(service.readLine().toStdString(), testing::HasSubstr("listening"));
    }

    /// `dunel call` with these steps; the JSON line of each step.
    std::vector<QJsonObject> call(const QString& now, const QStringList& steps) const
    {
        QProcess dunel;
        dunel.start(QCoreApplication::applicationDirPath() + "/dunel",
                    QStringList{"call", installation().folder(), "--fast", "--now", now} + steps);
        EXPECT_TRUE(dunel.waitForFinished(60000));
        EXPECT_EQ(dunel.exitCode(), 0) << dunel.readAllStandardError().toStdString();
        std::vector<QJsonObject> performed;
        for (const QByteArray& line : dunel.readAllStandardOutput().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.contains("step"))
                performed.push_back(object);
        }
        return performed;
    }

    Table table(const char* path) const { return open_table(join_path(installation().data_root(), path)); }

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

    QTemporaryDir folder;
    QProcess service;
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
