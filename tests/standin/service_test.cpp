#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/http/client.h"
#include "standin/service/samples.h"
#include "standin/service/service.h"
#include "tests/support/loopback.h"
#include "tests/support/printing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::ElementsAre;

QString envelope(const QString& content)
{
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">)" + content + "</s:Envelope>";
}

QString servlet_body(const QString& inner)
{
    return envelope("<s:Body><doService><aStream>" + inner.toHtmlEscaped() + "</aStream></doService></s:Body>");
}

QString servlet_request(const QString& operation, const QString& data = {}, const QString& flags = {})
{
    return servlet_body(QString{R"(<?xml version="1.0" encoding="Windows-1250"?><Zur:ROOT xmlns:Zur="zur">
        <Zur:%1 TimeStamp="2024-07-02T08:30:15"><Zur:ClientHdr><Zur:OrgId Val="20417"/><Zur:ClientId Val="A1"/>
        </Zur:ClientHdr><Zur:FAttr>%2</Zur:FAttr><Zur:InData>%3</Zur:InData></Zur:%1></Zur:ROOT>)"}
                            .arg(operation, flags, data));
}

QString soap_request(const QString& content)
{
    return envelope("<s:Header><Client><RequestId>1</RequestId><ClientId>A1</ClientId></Client></s:Header><s:Body>" +
                    content + "</s:Body>");
}

class StandinService : public testing::Test {
protected:
    HttpRequest request_for(const QString& body, const QString& path = "/zur/cdbservice") const
    {
        return {.url = QString{"https://localhost:%1%2"}.arg(service.production_port()).arg(path),
                .headers = {{"Content-Type", "Text/xml"}},
                .body = body.toUtf8(),
                .certificate_file = folder.filePath("client.pem")};
    }

    HttpReply post(const HttpRequest& request) const { return HttpClient{folder.filePath("pki/ca.pem")}.post(request); }
    bool fails(const HttpRequest& request) const
    {
        return guarded([&] { post(request); }).has_value();
    }

    /// The inner document of the servlet's reply.
    Node ask(const QString& operation, const QString& data = {}, const QString& flags = {}) const
    {
        const HttpReply reply = post(request_for(servlet_request(operation, data, flags)));
        return Node::parse(Node::parse(reply.body).value().first("doServiceReturn").text).value();
    }

    QString code_of(const QString& operation, const QString& data = {}) const
    {
        return ask(operation, data).first("ReturnCode")["Val"];
    }

    QTemporaryDir folder;
    Service service{make_pki(Authority{}, folder, "client.pem", "Prodejce Říčky")};
};

TEST_F(StandinService, AdmitsOnlyCertificatesOfItsAuthority)
{
    HttpRequest request = request_for(servlet_request("GetDealers"));
    EXPECT_EQ(post(request).status, 200);
    EXPECT_EQ(service.last().certificate, "Prodejce Říčky");

    Authority{}.issue_client(folder.filePath("stranger.pem"), "Prodejce Říčky");
    for (const QString& file : {folder.filePath("stranger.pem"), QString{}}) {
        request.certificate_file = file;
        EXPECT_TRUE(fails(request));
    }
    EXPECT_THAT(service.operations(), ElementsAre("GetDealers"));
}

TEST_F(StandinService, RejectsWhatIsNotWellFormedOrLacksItsFrame)
{
    const std::pair<QString, QString> cases[] = {
        {"/zur/cdbservice", servlet_request("GetDealers").chopped(1)},
        {"/zur/cdbservice", servlet_request("GetCarSet", R"(<Zur:CarSet VIN="A & B"/>)")},
        {"/zur/cdbservice", servlet_request("GetCarSet", "<undeclared:CarSet/>")},
        {"/zur/cdbservice", servlet_body(R"(<Zur:ROOT xmlns:Zur="zur"><Zur:GetDealers/></Zur:ROOT>)")},
        {"/zur/cdbservice", servlet_request("GetWeather")},
        {"/zur/ZUROfferService", envelope("<s:Body><GetFleetContractSet/></s:Body>")},
        {"/zur/ZURCarService", soap_request("<GetFleetContractSet/>")},
    };
    for (const auto& [path, body] : cases)
        EXPECT_EQ(post(request_for(body, path)).status, 500) << qPrintable(body);
    EXPECT_EQ(post(request_for(soap_request("<GetFleetContractSet/>"), "/was90ssl/zur/ZUROfferService")).status, 200);
}

TEST_F(StandinService, KeepsACustomerUnderAVersionAndFindsThem)
{
    const auto send = [&](const QString& link, const QString& city) {
        return ask("InsertUpdateCustomer",
                   QString{R"(<Zur:CustomerDetailSet %1 FirmName="Žák &amp; syn" City="%2"/>)"}.arg(link, city))
            .first("InsertUpdateCustomer");
    };
    const Node first = send(R"(CustId="" ActionId="2")", "Brno");
    EXPECT_EQ(first["CustId"].toInt(), samples::first_customer_id);
    const QString link = QString{R"(CustId="%1" Version="%2" ActionId=)"}.arg(first["CustId"], first["Version"]);

    EXPECT_GT(send(link + "'0'", "Zlín")["Version"], first["Version"]);
    const Node stale = send(link + "'0'", "Aš");
    EXPECT_EQ(stale["ErrCode"], "-155");
    EXPECT_EQ(stale.first("CustomerDetailSet")["City"], "Zlín");
    EXPECT_EQ(send(link + "'1'", "Aš")["ErrCode"], "0");

    const auto found = [&](const QString& name, const QString& flags) {
        return ask("GetCustomerSet", "<Zur:CustomerSet LastName='" + name + "'/>", flags).first("CustomerSet")["City"];
    };
    EXPECT_EQ(found("&#142;ák &amp; syn", {}), "Aš");
    EXPECT_EQ(found("ZAK", "<Zur:PartKey Val='true'/><Zur:AMatch Val='true'/>"), "Aš");
    EXPECT_EQ(found("ZAK", "<Zur:PartKey Val='true'/>"), "");
}

TEST_F(StandinService, KnowsACarAndItsHolderOnceTheyAreSent)
{
    const QString vin = QString{"VIN='%1'"}.arg(samples::unknown_vin);
    EXPECT_EQ(code_of("GetCarSet", "<Zur:CarSet " + vin + "/>"), "-303");

    for (int time = 0; time < 2; ++time) {
        const Node reply = ask("InsertUpdateCar", "<Zur:CarDetailSet Model='Kára' " + vin + "/>");
        EXPECT_EQ(reply.first("InsertUpdateCar")["CarId"].toInt(), samples::first_car_id);
    }
    ask("AssignCarToCustomer", QString{"<Zur:AssignCarToCustomer %1 CustId='%2'/>"}.arg(vin).arg(samples::firm.id));

    const Node price = ask("GetCarPriceDetail", "<Zur:CarPriceDetail " + vin + "/>");
    EXPECT_EQ(price.first("CarPriceDetailSet")["ModelDescr"], "Kára");
    EXPECT_EQ(price.first("CustomerSet")["CustId"].toInt(), samples::firm.id);
}

TEST_F(StandinService, PointsOutACarSentWithoutPlateOrInspection)
{
    const auto warnings = [&](const QString& attributes) {
        const QString car = QString{"<Zur:CarDetailSet VIN='%1' %2/>"}.arg(samples::persons_car.vin, attributes);
        QStringList found;
        for (const Node& warning : ask("InsertUpdateCar", car).all("WarningSet"))
            found << warning["Number"] + " " + warning["WarningCode"];
        return found;
    };
    EXPECT_THAT(warnings({}), ElementsAre("1 21", "2 22"));
    EXPECT_THAT(warnings("LicencePlate='7B41207'"), ElementsAre("1 22"));
    EXPECT_THAT(warnings("LicencePlate='7B41207' TechnicalInspectionExpired='2027-05-10'"), testing::IsEmpty());
}

TEST_F(StandinService, TellsRepeatedAndUnknownCasesApart)
{
    const QString sale = R"(<Zur:BusinessCase><Zur:BusinessCaseHeader><Zur:LocaleOrderId>800000123</Zur:LocaleOrderId>
        <Zur:LocaleOrderIdRow>17</Zur:LocaleOrderIdRow><Zur:CaseType>0</Zur:CaseType>
        </Zur:BusinessCaseHeader></Zur:BusinessCase>)";
    const QString credit_note = "<Zur:BusinessCase OrderTypeId='0' LocalOrderId='800000123' LocalOrderIdRow='18'/>";

    EXPECT_EQ(code_of("DeleteBusinessCase2", credit_note), "-117");
    EXPECT_EQ(code_of("InsertBusinessCase2", sale), "0");
    EXPECT_EQ(code_of("InsertBusinessCase2", sale), "-119");
    EXPECT_EQ(code_of("DeleteBusinessCase2", credit_note), "0");
    EXPECT_EQ(code_of("DeleteBusinessCase2", credit_note), "-118");

    const QString id = ask("InsertBusinessCase2", sale).first("BusinessCaseSet")["BusinessCaseId"];
    EXPECT_EQ(code_of("DeleteBusinessCase2", "<Zur:BusinessCase BusinessCaseId='" + id + "'/>"), "0");
}

TEST_F(StandinService, ScriptComesBeforeHookBeforeItsOwnAnswer)
{
    service.script("GetCodeBook", Response::code(-1, "first"));
    service.set_hook([](const Received& request) {
        return request.operation == "GetCodeBook" ? std::optional{Response::code(-2, "hook")} : std::nullopt;
    });
    EXPECT_EQ(code_of("GetDealers"), "0");
    EXPECT_EQ(code_of("GetCodeBook"), "-1");
    EXPECT_EQ(code_of("GetCodeBook"), "-2");
}

TEST_F(StandinService, FailuresKeepItsMemoryAndStoreOnlyWhenAsked)
{
    const QString order = "<Zur:BusinessCase OrderTypeId='3' LocalOrderId='5' LocalOrderIdRow='1'/>";
    HttpRequest request = request_for(servlet_request("InsertBusinessCase", order));

    service.script(Response::dropped());
    EXPECT_TRUE(fails(request));
    EXPECT_EQ(code_of("DeleteBusinessCase", order), "-117");

    service.script(Response::dropped().after_processing());
    EXPECT_TRUE(fails(request));
    service.script(Response::hang());
    request.timeouts.receive = 50ms;
    EXPECT_TRUE(fails(request));

    service.stop();
    EXPECT_TRUE(fails(request_for(servlet_request("GetDealers"))));
    service.start();
    EXPECT_EQ(code_of("InsertBusinessCase", order), "-119");
}

TEST_F(StandinService, ProgramReportsABusyPortThenServesUntilTerminated)
{
    QProcess program;
    const auto run = [&] { program.start(QCoreApplication::applicationDirPath() + "/zur-service", {folder.path()}); };
    const auto complaint = [&] {
        run();
        program.waitForFinished();
        EXPECT_EQ(program.exitCode(), 1);
        return program.readAllStandardError().toStdString();
    };
    // The path as this system writes it.
    EXPECT_THAT(complaint(), testing::HasSubstr(folder.filePath("zur.ini").toStdString() + " does not exist"));

    write_text_file(folder.filePath("zur.ini"),
                    QString{"[service]\nprod_origin=https://localhost:%1\ntest_origin=https://localhost:%2\n"}
                        .arg(service.production_port())
                        .arg(service.test_port()));
    EXPECT_THAT(complaint(), testing::HasSubstr("Cannot listen on port " + std::to_string(service.production_port())));

    service.stop();
    run();
    ASSERT_TRUE(program.waitForReadyRead());
    EXPECT_EQ(code_of("GetVersionInfo"), "0");
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // Asked for its usage, it gives it and succeeds.
    program.start(QCoreApplication::applicationDirPath() + "/zur-service", {"--help"});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_THAT(program.readAllStandardOutput().toStdString(), testing::StartsWith("usage: zur-service DIR"));
}

} // namespace
} // namespace zur::standin
