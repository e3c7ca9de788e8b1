// The stand-in service's answers, over HTTPS, fill what the windows show from the reference and SOAP replies.

#include "platform/http/client.h"
#include "standin/service/service.h"
#include "tests/support/loopback.h"
#include "tests/support/plain_namespaces.h"
#include "tests/transport/replies/reply_fixture.h"
#include "transport/request.h"

#include <QTemporaryDir>

namespace zur {
namespace {

using testing::ElementsAreArray;

const Settings& settings = plain_namespaces;

// Sends real requests to a local service and parses what comes back. Each ask() makes its own
// Reply, so the fixture's reply member stays unused, but all of them write to the one workspace
// that table() reads.
class ServiceReplies : public ReplyTest {
protected:
    /// The reply that the service gives `request`, read by `method`.
    Reply ask(const Request& request, ParseMethod method)
    {
        // A request that names no service goes to the common servlet path; otherwise the name
        // becomes the last part of the path.
        const QString path = request.service.isEmpty() ? "/zur/cdbservice" : "/zur/" + request.service;
        const HttpReply answer = HttpClient{folder.filePath("pki/ca.pem")}.post(
            {.url = QString{"https://localhost:%1%2"}.arg(service.production_port()).arg(path),
             .headers = {{"Content-Type", "Text/xml"}},
             .body = request.text.toUtf8(),
             .certificate_file = folder.filePath("client.pem")});
        // The archive callback drops its text, so archived() has nothing to show in these tests.
        Reply reply{workspace, [](const QString&, char) {}};
        // receive() has to come first, because the parse method works on what it leaves in the
        // reply.
        receive(answer, reply);
        method(reply);
        return reply;
    }

    Reply ask(const ServletOperation& operation, ParseMethod method, const QString& element,
              const XmlAttributes& attributes = {})
    {
        // The criteria travel as attributes of a single empty element.
        return ask(servlet_request(context, operation, [&](XmlWriter& xml) { xml.empty(element, attributes); }),
                   method);
    }

    Reply ask(const SoapOperation& operation, ParseMethod method, const std::vector<std::pair<QString, QString>>& data)
    {
        return ask(soap_request(context, operation,
                                [&](XmlWriter& xml) {
                                    // Here each pair becomes a child element, written in the order
                                    // given.
                                    for (const auto& [name, value] : data)
                                        xml.element(name, value);
                                }),
                   method);
    }

    /// The fields of a result table that no row fills.
    QStringList unfilled(const QString& name) const
    {
        const Table result = table(name);
        QStringList fields;
        for (const Field& field : result.layout().fields()) {
            const auto rows = result.rows();
            // One row with a value is enough for a field to count as filled. In a table without
            // rows none_of is true for every field, so an empty table reports its whole layout.
            if (std::ranges::none_of(rows, [&](const TableRow& row) { return !row[field.name].empty(); }))
                fields << field.name;
        }
        return fields;
    }

    void expect_filled(const Reply& reply, const QStringList& exempt = {})
    {
        EXPECT_EQ(reply.lcchyba, "");
        // Without this check a reply that listed no table would pass, as the loop below would have
        // nothing to test.
        EXPECT_FALSE(reply.UsedCursor.isEmpty()) << reply.rcval.toStdString();
        // An exemption reads "table.field"; for x_GFCDD, "x_GFCDD.isupd" is cut to "isupd". The
        // match is exact, so an exempt field that does get a value fails too. Entries for a table
        // missing from UsedCursor are not looked at.
        for (const QString& name : reply.UsedCursor)
            EXPECT_THAT(unfilled(name), ElementsAreArray(exempt.filter(name + '.').replaceInStrings(name + '.', "")))
                << name.toStdString();
    }

    // Must stay above service: make_pki needs the folder while service is being initialised, and
    // members are destroyed in reverse order, so the folder outlives the service.
    QTemporaryDir folder;
    standin::Service service{make_pki(standin::Authority{}, folder, "client.pem", "Prodejce Říčky")};
    // The time is fixed, so requests do not depend on the clock.
    const RequestContext context{settings, {.OrgId = "20417", .ClientId = "A1"}, {2024, 7, 2, 8, 30, 15}};
};

TEST_F(ServiceReplies, ConfigurationsFillTheirWindows)
{
    const Reply search = ask(operations::GetConfigOrCommissionSet, getconfigorcommissionset,
                             "Zur:GetConfigOrCommissionSet", {{"IDConfiguration", "K240310457"}});
    ASSERT_EQ(table("x_GetConfigCommissSet").count(), 1);
    expect_filled(search, {"x_GetConfigCommissSet.Number"});

    const Reply detail = ask(operations::GetConfigOrCommissionDetail, getconfigorcommissiondetail,
                             "Zur:GetConfigOrCommissionDetail", {{"IDConfiguration", "K240310457"}});
    // Packets have no exemption, so at least one must carry a value in Number. Errors and warnings
    // need rows as well, or all their fields would be reported.
    expect_filled(detail, {"x_GetConOrComDet.Number", "x_GetErrors.Number", "x_GetWarnings.Number"});
}

TEST_F(ServiceReplies, ReferenceDataFillsTheConsole)
{
    expect_filled(ask(operations::GetVersionInfo, getversioninfo, "Zur:VersionInfo"), {"x_GetVersionInfo.Number"});
    // No exemptions: every column of the code book needs a value in some row.
    expect_filled(ask(operations::GetCodeBook, getcodebook, "Zur:CodeBook", {{"Language", "CZ"}}));
    expect_filled(ask(operations::GetDealers, getdealers, "Zur:Organization"));
}

TEST_F(ServiceReplies, TheSoapServicesFillTheirTables)
{
    expect_filled(
        ask(operations::GetPrepaidServiceBusinessCase, getprepaidservicebusinesscase, {{"VIN", "TFKAB21L5P0041207"}}));
    expect_filled(ask(operations::GetFleetContractSet, getfleetcontractset, {}), {"x_GFCDS.isupd"});
    // Several tables come from one reply, and each picks out its own isupd entry from this list.
    expect_filled(
        ask(operations::GetFleetContractDetail, getfleetcontractdetail, {{"ContractId", "4101"}}),
        {"x_GFCDD.isupd", "x_GFCDL.isupd", "x_GFCDA.isupd", "x_GFCDM.isupd", "x_GFCDE.isupd", "x_GFCDZ.isupd"});
    expect_filled(ask(operations::InsertUpdateOffer, insertupdateoffer,
                      {{"ContractId", "4101"}, {"OfferIdDMS", "77"}, {"OfferVersion", "2"}}));
    expect_filled(ask(operations::GetOfferState, getofferstate, {{"OfferIdDMS", "77"}}));
    expect_filled(ask(operations::GetCarsOnRoad2, getcarsonroad2, {}));

    const Reply commissions = ask(operations::InsertCommission, insertcommission, {{"CarCount", "2"}});
    expect_filled(commissions);
    // The commissions are also kept on the Reply itself, outside the tables that expect_filled
    // covers; a CarCount of 2 must give two.
    EXPECT_EQ(commissions.commissions.size(), 2U);
}

} // namespace
} // namespace zur
