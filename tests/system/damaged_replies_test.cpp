// Every parse method takes a damaged reply of its own operation, cut short or with bytes turned over, without raising
// an error: what ZUR answered is never trusted to be whole.

#include "platform/tables/workspace.h"
#include "standin/service/answers/answer.h"
#include "standin/service/samples.h"
#include "tests/support/plain_namespaces.h"
#include "tests/support/printing.h"
#include "tests/system/damage.h"
#include "transport/replies/parse_methods.h"
#include "transport/request.h"
#include "transport/senders.h"

#include <gmock/gmock.h>

#include <variant>

namespace zur {
namespace {

using Asked = std::variant<const ServletOperation*, const SoapOperation*>;

// The size is written out and must follow the list: an entry too many does not compile, but one
// too few leaves a null ServletOperation pointer at the end, which name_of would dereference. The
// test asks in this order on one shared ledger.
constexpr std::array<Asked, 35> every_operation{
    &operations::InsertUpdateCustomer,
    &operations::GetAgreement,
    &operations::GetCustomerDetail,
    &operations::GetCustomerSet,
    &operations::GetCustomerToCar,
    &operations::InsertUpdateCar,
    &operations::AssignCarToCustomer,
    &operations::UpdateCarLocation,
    &operations::CancelUpdateCarLocation,
    &operations::GetCarDetail,
    &operations::GetCarPriceDetail,
    &operations::GetCarSet,
    &operations::GetCarsForCustomer,
    &operations::GetCarsOnRoad,
    &operations::GetCarServicePacketSet,
    &operations::GetCarServicePacketCatalogVersionsSet,
    &operations::GetCarServicePacketCatalogSet,
    &operations::GetCarDescriptionSet,
    &operations::GetCarOrderInfoSet,
    &operations::InsertBusinessCase,
    &operations::DeleteBusinessCase,
    &operations::InsertBusinessCase2,
    &operations::DeleteBusinessCase2,
    &operations::GetConfigOrCommissionSet,
    &operations::GetConfigOrCommissionDetail,
    &operations::GetVersionInfo,
    &operations::GetCodeBook,
    &operations::GetDealers,
    &operations::GetPrepaidServiceBusinessCase,
    &operations::GetFleetContractSet,
    &operations::GetFleetContractDetail,
    &operations::GetOfferState,
    &operations::InsertUpdateOffer,
    &operations::GetCarsOnRoad2,
    &operations::InsertCommission,
};

const Settings& settings = plain_namespaces;

/// Criteria that the stand-in's look-ups find a sample car and its holder by, whichever of them an operation reads.
void write_criteria(XmlWriter& xml)
{
    const standin::samples::Car& car = standin::samples::persons_car;
    // The scope has a name so that it lives to the end of the function; the VIN element below is
    // written while it is still held.
    const auto scope = xml.open("Zur:Data", {{"VIN", QString{car.vin}},
                                             {"CustId", QString::number(standin::samples::person.id)},
                                             {"CommissionId", QString{car.commission}},
                                             {"IDConfiguration", QString{standin::samples::configuration_id}}});
    xml.element("VIN", QString{car.vin});
}

/// The stand-in service's answer to a request of that operation, as it would come over the wire.
standin::Response real_answer(const Asked& asked, standin::Ledger& ledger)
{
    const RequestContext context{settings, {"SVK", "401", "SK", "20417", "C1"}, {2024, 7, 2, 8, 0, 0}};
    // The variant holds one of two unrelated pointer types, so the lambda is instantiated once for
    // each. The branch is chosen at compile time by comparing the exact pointer type, and both
    // branches yield a Request.
    const Request request = std::visit(
        [&](const auto* operation) {
            if constexpr (std::is_same_v<decltype(operation), const ServletOperation*>)
                return servlet_request(context, *operation, write_criteria);
            else
                return soap_request(context, *operation, [](XmlWriter& xml) {
                    xml.element("VIN", QString{standin::samples::persons_car.vin});
                    xml.element("CommissionId", QString{standin::samples::persons_car.commission});
                });
        },
        asked);
    // An empty service name marks a servlet request. With a service named X the path becomes
    // /zur/services/X.
    standin::Received received{.path = request.service.isEmpty() ? "/zur/servlet" : "/zur/services/" + request.service,
                               .body = request.text.toUtf8()};
    // Its effect on the received request is all that is used here, so it has to run before the
    // answer is made from that request.
    standin::read_frame(received);
    return standin::answer(received, ledger);
}

QString name_of(const Asked& asked)
{
    return std::visit([](const auto* operation) { return QString{operation->name}; }, asked);
}

TEST(DamagedReplies, EveryParseMethodTakesCutAndFlippedRepliesOfItsOperation)
{
    // One ledger serves all operations, so a later answer may build on what an earlier request
    // left in it.
    standin::Ledger ledger;
    for (const Asked& asked : every_operation) {
        const QString name = name_of(asked);
        SCOPED_TRACE(name.toStdString());
        const ParseMethod parse = parse_method(name);
        // A missing parse method ends the whole test here, before the null pointer could be
        // called.
        ASSERT_NE(parse, nullptr);
        const standin::Response answer = real_answer(asked, ledger);
        ASSERT_LT(answer.body.size(), 64 * 1024) << "a bounded input";

        // Each body gets a workspace and reply of its own, so nothing parsed from one damaged body
        // can hide or cause a failure in the next.
        const auto parsed = [&](const QByteArray& body) {
            Workspace workspace;
            Reply reply{workspace, [](const QString&, char) {}};
            // Only the body is damaged; status and content type stay those of the real answer. An
            // exception is recorded as a failure and the loop goes on.
            EXPECT_NO_THROW({
                receive({answer.status, QString::fromLatin1(answer.content_type), body}, reply);
                parse(reply);
            }) << body.toStdString();
            return reply;
        };
        // The result is dropped, since a turned byte may fall inside a value and leave a readable
        // success. Only the absence of an exception is required.
        for (const QByteArray& body : flipped(answer.body, qHash(name)))
            parsed(body);
        // A reply that was cut short is no answer of ZUR's, and never passes for a success.
        for (const QByteArray& body : cut_short(answer.body, qHash(name))) {
            const Reply reply = parsed(body);
            // Either sign of failure is enough. An empty lcchyba with an rcval of "0" fails the
            // test, while an empty lcchyba with an empty rcval passes, as that differs from "0".
            EXPECT_TRUE(!reply.lcchyba.isEmpty() || reply.rcval != "0") << body.toStdString();
        }
    }
}

} // namespace
} // namespace zur
