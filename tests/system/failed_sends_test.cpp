// Sends that fail leave the host as it was: a queue row whose payload is damaged fails with its sender's code and text
// and nothing is sent, and a customer or car that ZUR answers with garbage keeps its relations and its record.

#include "platform/core/files.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "tests/support/printing.h"
#include "tests/system/damage.h"
#include "tests/system/workstations.h"

#include <gmock/gmock.h>

#include <map>

namespace zur::standin {
namespace {

using testing::IsEmpty;

/// The host tables that a send writes ZUR's answer into, with their memo files.
constexpr std::array written_by_sends{table_paths::customers, table_paths::relations, table_paths::cars};

class FailedSends : public Workstations {
protected:
    QString data_file(const QString& path) const { return native_path(join_path(installation().data_root(), path)); }

    /// The bytes of every file of the host tables that sends write into.
    std::map<QString, QByteArray> host_files() const
    {
        std::map<QString, QByteArray> files;
        for (const char* table : written_by_sends) {
            const QString path = data_file(QString::fromUtf8(table));
            for (const QString& file : {path, path.chopped(3) + "fpt", path.chopped(3) + "cdx"})
                if (file_exists(file))
                    files[file] = read_file(file);
        }
        EXPECT_GE(files.size(), written_by_sends.size());
        return files;
    }

    const DateTime now{2024, 7, 2, 8, 0, 0};
};

struct DamagedPayload {
    const char* hook;
    const char* operation;
    qint64 ErrorCode;
    const char* ErrorMess;
};

TEST_F(FailedSends, ARowWithADamagedPayloadFailsWithItsSendersCodeAndSendsNothing)
{
    const MovedCar car{7};
    const DamagedPayload payloads[] = {
        {"_after_change_location=", "UpdateCarLocation", -99, "Není identifikováno vozidlo"},
        {"_after_close_order=", "InsertBusinessCase2", -91, ""},
    };
    for (const DamagedPayload& payload : payloads) {
        SCOPED_TRACE(payload.operation);
        // Written while ZUR is out of reach, the row stays open with its payload.
        service->stop();
        const QString argument = payload.operation == QString{"UpdateCarLocation"} ? car.location() : sample::order;
        call(now, {payload.hook + argument});
        service->start();
        const Table rows = queue();
        const int recno = rows.count();
        const QString whole = rows.row(recno)["AddParam"].text();
        ASSERT_FALSE(whole.isEmpty());

        const QByteArray bytes = whole.toUtf8();
        std::mt19937 random{qHash(whole)};
        for (int copy = 0; copy < 3; ++copy) {
            // Cut well before the end, so that no closing element is left.
            const QString cut = QString::fromUtf8(
                bytes.left(std::uniform_int_distribution<qsizetype>{1, bytes.size() * 9 / 10}(random)));
            rows.update(recno, {{"AddParam", cut}, {"ErrorCode", 0}, {"ErrorMess", ""}});
            const std::map<QString, QByteArray> before = host_files();
            service->clear_received();

            call(now + std::chrono::hours{copy + 1}, queue_run());

            const TableRow row = queue().row(recno);
            EXPECT_FALSE(row["isOK"].logical());
            EXPECT_EQ(row["ErrorCode"].integer(), payload.ErrorCode) << cut.toStdString();
            if (*payload.ErrorMess) {
                EXPECT_EQ(row["ErrorMess"].trimmed(), payload.ErrorMess);
            }
            EXPECT_EQ(row["AddParam"].text(), cut) << "the payload stays as it was";
            EXPECT_THAT(service->received(payload.operation), IsEmpty());
            EXPECT_EQ(host_files(), before);
        }
        rows.update(recno, {{"isOK", true}});
    }
}

TEST_F(FailedSends, ACustomerOrCarThatZurAnswersWithGarbageKeepsItsHostRecords)
{
    const QByteArray garbage = R"(<?xml version="1.0"?><soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/)"
                               R"(soap/envelope/"><soapenv:Body><doServiceResponse><doServiceReturn>&lt;Zur:ROOT )"
                               R"(xmlns:Zur="urn:zur"&gt;&lt;Zur:ReturnCode Val="0" Msg="OK"/&gt;&lt;Zur:Insert)"
                               R"(UpdateCustomer Number="0" CustId="9)"
                               "\x01\xff"
                               R"(</doServiceReturn></doServiceResponse></soapenv:Body></soapenv:Envelope>)";
    for (const auto& [step, operation] : {std::pair{"_after_edit_custcards=1", "InsertUpdateCustomer"},
                                          std::pair{"_after_edit_car=1", "InsertUpdateCar"}}) {
        SCOPED_TRACE(operation);
        for (const QByteArray& answer : std::vector<QByteArray>{garbage, garbage.left(120), "\xde\xad\xbe\xef"}) {
            const std::map<QString, QByteArray> before = host_files();
            service->clear_received();
            service->set_hook([&operation = operation, &answer](const Received& request) -> std::optional<Response> {
                if (request.operation == QString{operation})
                    return Response::raw(answer);
                return std::nullopt;
            });
            call(now, {step});
            EXPECT_THAT(service->received(operation), testing::SizeIs(testing::Ge(1)));
            const Table rows = queue();
            EXPECT_FALSE(rows.row(rows.count())["isOK"].logical()) << "the send failed";
            EXPECT_EQ(host_files(), before);
            rows.update(rows.count(), {{"isOK", true}});
        }
    }
}

} // namespace
} // namespace zur::standin
