// The replies of the stand-in service, sent over HTTPS and read as the component reads ZUR's.

#include "platform/tables/workspace.h"
#include "standin/service/samples.h"
#include "standin/service/service.h"
#include "tests/support/loopback.h"
#include "tests/support/printing.h"
#include "transport/replies/parse_methods.h"
#include "transport/request.h"
#include "transport/senders.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace samples = standin::samples;

// Shared by all requests here; the namespace is the one the parse methods find on the elements of
// the replies.
const Settings settings{.zur_namespace = "urn:zur", .schema_base = "http://xsd/"};

// Runs a whole exchange for each test: a request is built, sent to a service on this machine, and
// its reply parsed into the workspace. The tables stay in that workspace after ask returns, so a
// test can read them while it holds just the Reply, and a later request of the same test meets the
// tables of the earlier ones.
class PacketAndCaseServiceReplies : public testing::Test {
protected:
    /// The reply to one request, parsed by the operation's method.
    Reply ask(const ServletOperation& operation, const WriteData& data)
    {
        // The sender and the time are fixed, so requests differ by operation and data alone.
        const Request request =
            servlet_request({settings, {"CZE", "260", "CZ", "20417", "A1"}, {2024, 7, 2, 8, 30, 15}}, operation, data);
        // The callback for the stages does nothing, so no archive is written. The order below
        // matters: odeslat fills the reply, and the method chosen by the operation's name then
        // reads it.
        Reply reply{workspace, [](const QString&, char) {}};
        Senders{http, certificates, route}.odeslat(request.text, reply);
        parse_method(request.operation)(reply);
        return reply;
    }

    Reply ask_about(const ServletOperation& operation, const QString& element, const QString& vin)
    {
        return ask(operation, [&](XmlWriter& xml) { xml.empty(element, {{"VIN", vin}}); });
    }

    /// The fields of a table that no row fills: what a window would show empty.
    QStringList unfilled(const QString& name, const QStringList& may_be_empty = {}) const
    {
        // A field counts as filled when at least one row has a value in it. A table without rows
        // therefore reports all its fields that are not in may_be_empty, so an empty result also
        // proves that the table has a row.
        const Table table = workspace.table(name);
        QStringList fields;
        for (const Field& field : table.layout().fields()) {
            const bool filled =
                table.find_if([&](const TableRow& row) { return !row[field.name].empty(); }).has_value();
            if (!filled && !may_be_empty.contains(field.name))
                fields.append(field.name);
        }
        return fields;
    }

    std::vector<QString> column(const QString& name, const QString& field) const
    {
        std::vector<QString> values;
        for (const TableRow& row : workspace.table(name).rows())
            values.push_back(row[field].text());
        return values;
    }

    // Members are built in the order of their declaration, and this order is needed: make_pki is
    // given the folder, the client and the certificate store take their paths from it, and the
    // route asks the running service for its port. Destruction goes the other way, so the folder
    // outlives its users.
    QTemporaryDir folder;
    standin::Service service{make_pki(standin::Authority{}, folder, "store/dealer.pem", "Prodejce Říčky")};
    HttpClient http{folder.filePath("pki/ca.pem")};
    CertificateStore certificates{folder.filePath("store")};
    // Certificat holds just the beginning of the name given to make_pki above.
    Route route{.Server = QString{"https://localhost:%1/zur/cdbservice"}.arg(service.production_port()),
                .Certificat = "Prodejce"};
    Workspace workspace;
};

TEST_F(PacketAndCaseServiceReplies, TheServicePacketsOfACarFillEveryField)
{
    const Reply reply =
        ask_about(operations::GetCarServicePacketSet, "Zur:CarServicePacketSet", samples::persons_car.vin);
    ASSERT_EQ(reply.lcchyba, "");
    ASSERT_EQ(reply.rcval, "0");
    // This loop would pass on an empty list of tables; the exact list checked after it rules that
    // out.
    for (const QString& table : reply.UsedCursor)
        EXPECT_THAT(unfilled(table), IsEmpty()) << table.toStdString();
    EXPECT_THAT(reply.UsedCursor,
                ElementsAre("x_GetCarSerPacSet", "x_SerPac", "x_SerPacPos", "x_SerPacRes", "x_SerPacResPRN"));
}

TEST_F(PacketAndCaseServiceReplies, TheCataloguesFillEveryField)
{
    // The empty WriteData adds no element of its own to the request.
    const Reply versions = ask(operations::GetCarServicePacketCatalogVersionsSet, {});
    EXPECT_THAT(versions.UsedCursor, ElementsAre("x_PacketCatalogueVersion"));
    EXPECT_THAT(unfilled("x_PacketCatalogueVersion"), IsEmpty());
    EXPECT_EQ(workspace.table("x_PacketCatalogueVersion").count(), static_cast<int>(samples::packet_groups.size()));

    const Reply catalogue = ask(operations::GetCarServicePacketCatalogSet, [](XmlWriter& xml) {
        xml.empty("Zur:CarServicePacketCatalogSet", {{"Code", samples::packet_groups.front()}});
    });
    EXPECT_THAT(catalogue.UsedCursor, ElementsAre("x_PacketCatalogSet", "x_PacketCatalogItem"));
    // The only catalogue of the reply is the first one.
    EXPECT_THAT(unfilled("x_PacketCatalogSet", {"ID"}), IsEmpty());
    EXPECT_THAT(unfilled("x_PacketCatalogItem", {"ID"}), IsEmpty());
    // Each would also hold for a column without rows, but the check of unfilled fields above has
    // already shown that there is one.
    EXPECT_THAT(column("x_PacketCatalogItem", "Code"), testing::Each(QString{samples::packet_groups.front()}));
}

TEST_F(PacketAndCaseServiceReplies, TheDescriptionAndContractsOfACarFillEveryField)
{
    const Reply description =
        ask_about(operations::GetCarDescriptionSet, "Zur:CarDescriptionSet", samples::persons_car.vin);
    // Stops the test here if tables are lacking, since the loop below checks only those that are
    // listed.
    ASSERT_EQ(description.UsedCursor.size(), 6);
    for (const QString& table : description.UsedCursor)
        EXPECT_THAT(unfilled(table), IsEmpty()) << table.toStdString();
    EXPECT_THAT(column("x_GetCarDescriptionSet", "Type"), ElementsAre("TechnicalColour", "CertificateNumber"));

    const Reply contracts = ask_about(operations::GetCarOrderInfoSet, "Zur:CarOrderInfoSet", samples::persons_car.vin);
    EXPECT_THAT(contracts.UsedCursor, ElementsAre("x_GetCarOrdInfSet"));
    // Number is exempt, so it may be empty in all the contracts; every other field needs a value
    // in at least one.
    EXPECT_THAT(unfilled("x_GetCarOrdInfSet", {"Number"}), IsEmpty());
}

TEST_F(PacketAndCaseServiceReplies, ACaseIsInsertedAndDeletedAndAnAnswerWithoutDocumentCountsOnlyFromZur)
{
    const Reply inserted = ask(operations::InsertBusinessCase2, [](XmlWriter& xml) {
        const auto business_case = xml.open("Zur:BusinessCase");
        {
            // The inner block ends the life of header before the car and the customer are written,
            // which makes them its siblings within the business case and not its children.
            const auto header = xml.open("Zur:BusinessCaseHeader");
            xml.element("Zur:CaseType", "3");
            xml.element("Zur:LocaleOrderId", "4711");
        }
        xml.empty("Zur:Car", {{"VIN", samples::unknown_vin}});
        xml.empty("Zur:Customer", {{"LastName", "Nováková"}});
    });
    ASSERT_EQ(inserted.lcchyba, "");
    EXPECT_THAT(inserted.UsedCursor, ElementsAre("x_InsBusCase2", "x_InsUpdCar", "x_InsUpdCus"));
    // The service numbers from fixed first values, so the identifiers are known beforehand; a
    // second insertion ahead of these checks would shift them.
    EXPECT_THAT(column("x_InsBusCase2", "BCI"), ElementsAre(QString::number(samples::first_case_id)));
    EXPECT_THAT(column("x_InsUpdCar", "CarId"), ElementsAre(QString::number(samples::first_car_id)));
    EXPECT_THAT(column("x_InsUpdCus", "CustId"), ElementsAre(QString::number(samples::first_customer_id)));
    EXPECT_FALSE(workspace.table("x_InsUpdCus").row(1)["Version"].empty());

    // The same request is sent three times; what differs is the answer that the service has been
    // told to give.
    const auto delete_case = [&] {
        return ask(operations::DeleteBusinessCase2, [](XmlWriter& xml) {
            xml.empty("Zur:DeleteBusinessCase2", {{"BusinessCaseId", QString::number(samples::first_case_id)}});
        });
    };
    const Reply deleted = delete_case();
    EXPECT_EQ(deleted.rcval, "0");
    EXPECT_THAT(column("x_DelBusCase2", "OrderId"), ElementsAre(QString::number(samples::first_case_id)));

    // An answer with no content at all is taken as a confirmation: no error, the message OK, and
    // one row numbered 999. That row stands alone in the column, so the row of the first deletion
    // has been replaced.
    service.script("DeleteBusinessCase2", standin::Response::empty());
    const Reply confirmed = delete_case();
    EXPECT_EQ(confirmed.lnchyba, 0);
    EXPECT_EQ(confirmed.rcmsg, "OK");
    EXPECT_THAT(column("x_DelBusCase2", "Number"), ElementsAre("999"));

    // A page from a gateway also lacks ZUR's document but does not confirm anything: it gives -99
    // and no table. The check is on UsedCursor, as the workspace may still hold the table of the
    // earlier deletion.
    service.script("DeleteBusinessCase2", standin::Response::gateway_page());
    const Reply lost = delete_case();
    EXPECT_EQ(lost.lnchyba, -99);
    EXPECT_THAT(lost.UsedCursor, IsEmpty());
}

} // namespace
} // namespace zur
