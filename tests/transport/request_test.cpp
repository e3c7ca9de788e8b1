/*
 * Builds requests from a fixed identity and time and compares their text with the expected XML.
 * Servlet requests carry a complete second document inside aStream, so they are checked at two
 * levels: the outer envelope as it stands, and the inner document after it has been unpacked. SOAP
 * requests have only one level. White space between elements is removed before each comparison, so
 * indentation may change freely but the order of elements and attributes may not.
 */
#include "platform/xml/document.h"
#include "tests/support/plain_namespaces.h"
#include "tests/support/printing.h"
#include "transport/request.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace zur {
namespace {

using testing::HasSubstr;

const Settings& settings = plain_namespaces;
// The identity is given as country, BID, language, OrgId and ClientId. The time 01:02:03 also
// yields the request id expected below: 1 * 3600 + 2 * 60 + 3 = 3723.
const RequestContext context{settings, {"SVK", "401", "SK", "20417", "C1"}, {2024, 7, 2, 1, 2, 3}};

/// Without the white space between elements.
std::string compact(QString xml)
{
    // Only white space that stands between two tags is dropped; text inside an element keeps its
    // spaces. The string is taken by value because replace works in place.
    return xml.replace(QRegularExpression{R"(>\s+<)"}, "><").trimmed().toStdString();
}

QString inner_document(const Request& request)
{
    // Reading the element's text undoes the outer escaping, so what comes back is the inner
    // document as the servlet would parse it.
    return XmlDocument::parse(request.text).value().first("aStream").value().text();
}

void write_vin(XmlWriter& xml)
{
    // The ampersand shows that the writer escapes text content, not only attribute values.
    xml.element("VIN", "A&B");
}

// The VIN holds an ampersand, an opening bracket and a letter outside ASCII. The first two are
// escaped once in the inner document and again when that document is packed into aStream; the
// letter stays as it is.
TEST(Request, TheServletFrameCarriesItsDocumentEscaped)
{
    const Request request = servlet_request(context, operations::GetCarDetail, [](XmlWriter& xml) {
        xml.empty("Zur:CarSet", {{"VIN", "A&<Ž"}});
    });

    EXPECT_EQ(request.operation, "GetCarDetail");
    // A servlet request names no service, whereas the SOAP requests below do.
    EXPECT_EQ(request.service, "");
    EXPECT_THAT(compact(request.text),
                testing::StartsWith(R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/")"
                                    R"( xmlns:soapenc="http://schemas.xmlsoap.org/soap/encoding/")"
                                    R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
                                    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
                                    R"(<soapenv:Body><doService><aStream>&lt;?xml version="1.0")"));
    EXPECT_EQ(compact(inner_document(request)),
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)"
              R"(<Zur:ROOT SchemaDate="2002-11-20T10:00:00" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
              R"( xmlns:Zur="urn:zur" xsi:schemaLocation="urn:zur http://xsd/GetCarDetail-1.0.0.xsd">)"
              R"(<Zur:GetCarDetail VersionMajor="1" VersionMinor="0" RequestID="3723" TimeStamp="2024-07-02T01:02:03">)"
              R"(<Zur:ClientHdr><Zur:Country Val="SVK"/><Zur:BID Val="401"/><Zur:OrgId Val="20417"/>)"
              R"(<Zur:ClientId Val="C1"/><Zur:Language Val="SK"/></Zur:ClientHdr>)"
              R"(<Zur:FAttr><Zur:PartKey Val="false"/><Zur:CSens Val="false"/><Zur:AMatch Val="true"/></Zur:FAttr>)"
              R"(<Zur:InData><Zur:CarSet VIN="A&amp;&lt;Ž"/></Zur:InData></Zur:GetCarDetail></Zur:ROOT>)");
}

TEST(Request, OperationsDifferInTheirFrames)
{
    // Each pair names an operation and one fragment that sets it apart from GetCarDetail above.
    // The fragments are sought in the outer text, so one with a literal bracket also proves that
    // the document is not packed escaped. For GetCarsOnRoad the fragments run straight on to the
    // next attribute, which shows that the schema date and the version are left out.
    const std::pair<ServletOperation, const char*> cases[] = {
        {operations::InsertUpdateCustomer, R"(<aStream><![CDATA[<?xml version="1.0" encoding="Windows-1250")"},
        {operations::InsertUpdateCustomer, R"(VersionMajor="1" VersionMinor="2")"},
        {operations::InsertUpdateCar, R"(<Zur:InData Count="1"/>)"},
        {operations::GetCarsOnRoad, "Zur:ROOT xmlns:xsi="},
        {operations::GetCarsOnRoad, "Zur:GetCarsOnRoad RequestID="},
        {operations::GetCarOrderInfoSet, "http://xsd/CarOrderInfo-1.0.0.xsd"},
    };
    for (const auto& [operation, expected] : cases)
        EXPECT_THAT(compact(servlet_request(context, operation).text), HasSubstr(expected));
}

TEST(Request, ACallerOverridesTheFrameAndNoCommentBreaksIt)
{
    // The comment holds a sequence that would end an XML comment early and let the rest become an
    // element. The double hyphen must be split by a space, so that the whole text stays inside the
    // comment.
    const Request request = servlet_request(context, operations::DeleteBusinessCase2, {},
                                            {.packing = Packing::escaped,
                                             .encoding = Encoding::windows_1250,
                                             .version = Version{2, 3},
                                             .flags = SearchFlags{.CSens = true},
                                             .count = 2,
                                             .schema_base = "http://other/",
                                             .comment = " TypeOrder 3 Doklad Z--><x/> "});

    // The comment stands in the envelope before aStream, outside the packed document.
    EXPECT_THAT(compact(request.text), HasSubstr("<doService><!-- TypeOrder 3 Doklad Z- -><x/> --><aStream>&lt;?xml"));
    for (const char* expected : {R"(encoding="Windows-1250")", R"(VersionMajor="2" VersionMinor="3")",
                                 R"(CSens Val="true")", R"(Count="2")", "http://other/DeleteBusinessCase2-1.0.0.xsd"})
        EXPECT_THAT(compact(inner_document(request)), HasSubstr(expected));
}

// Offer and commission differ in prefixes, and the commission service wants one more element
// around the content. The prepaid service adds Request to the operation's name, sets an encoding
// style and leaves OrgId and Country out of its header.
TEST(Request, TheSoapServicesEachHaveTheirOwnManner)
{
    const Request offer = soap_request(context, operations::GetOfferState, write_vin);
    EXPECT_EQ(offer.service, "ZUROfferService");
    EXPECT_EQ(compact(offer.text),
              R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/")"
              R"( xmlns:com="urn:common" xmlns:off="urn:offer"><soapenv:Header><com:Client>)"
              "<RequestId>3723</RequestId><OrgId>20417</OrgId><Country>SVK</Country><ClientId>C1</ClientId>"
              "<Language>SK</Language></com:Client></soapenv:Header>"
              "<soapenv:Body><off:GetOfferState><VIN>A&amp;B</VIN></off:GetOfferState></soapenv:Body>"
              "</soapenv:Envelope>");

    EXPECT_THAT(compact(soap_request(context, operations::InsertCommission, write_vin).text),
                testing::AllOf(HasSubstr(R"(xmlns:ns2="urn:common" xmlns:ns3="urn:car"><soapenv:Header><ns2:Client>)"),
                               HasSubstr("<ns3:InsertCommission><InsertCommissionRequest><VIN>")));

    EXPECT_EQ(compact(soap_request(context, operations::GetPrepaidServiceBusinessCase, write_vin).text),
              R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/")"
              R"( xmlns:xsi="http://www.w3.org/1999/XMLSchema-instance" xmlns:xsd="http://www.w3.org/1999/XMLSchema")"
              R"( xmlns:bc="urn:case" xmlns:comm="urn:common"><SOAP-ENV:Header><comm:Client>)"
              "<RequestId>3723</RequestId><ClientId>C1</ClientId><Language>SK</Language></comm:Client>"
              "</SOAP-ENV:Header><SOAP-ENV:Body><bc:GetPrepaidServiceBusinessCaseRequest"
              R"( SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><VIN>A&amp;B</VIN>)"
              "</bc:GetPrepaidServiceBusinessCaseRequest></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

} // namespace
} // namespace zur
