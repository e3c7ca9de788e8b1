/*
 * Answers the operations that change the ledger: storing customers and cars, tying cars to
 * customers, and inserting or deleting business cases. Each handler reads the sent nodes, lets the
 * ledger act and turns the returned Outcome into a result element. Where there is one main result,
 * reporting() copies its code into the reply's return code. The second version of the case insert
 * reuses the functions that store a car and a customer, so these return nodes and not whole
 * replies.
 */
#include "standin/service/answers/operation.h"

#include <algorithm>
#include <iterator>

namespace zur::standin {
namespace {

/// The element that reports on one record, with the outcome's id in the attribute `id`.
Node result(const QString& element, const QString& id, const Outcome& outcome)
{
    return {element,
            {{"Number", "0"},
             {id, QString::number(outcome.id)},
             {"ErrCode", QString::number(outcome.code)},
             {"ErrMessage", outcome.message}}};
}

/// A reply whose return code repeats that of its main result.
Response reporting(const Node& main_result, const QString& further_results = {})
{
    // Code 0 means success and is reported as "OK"; for any other code the text of the main result
    // is used. Further results are appended as markup and do not influence the code, so their own
    // ErrCode has to be read.
    const int code = main_result["ErrCode"].toInt();
    return Response::code(code, code ? main_result["ErrMessage"] : "OK", main_result.to_xml() + further_results);
}

/// Adds a warning set, numbered after the others.
void warn(std::vector<Node>& warnings, const char* code, const char* text)
{
    // The number is taken from the size before the insertion, so the first warning is number 1.
    warnings.push_back(
        {"Zur:WarningSet",
         {{"Number", QString::number(warnings.size() + 1)}, {"WarningCode", code}, {"WarningText", text}}});
}

/// What the service stores all the same but points out: a customer that can be reached by neither phone nor e-mail.
std::vector<Node> customer_warnings(const Node& sent)
{
    std::vector<Node> warnings;
    const auto phones = {"PhonePrivat", "PhonePrivat2", "PhoneFirm", "PhoneFirm2", "PhoneMobil", "PhoneMobil2"};
    // One number in any of the six fields is enough to avoid the warning.
    if (std::ranges::all_of(phones, [&](const char* phone) { return sent[phone].isEmpty(); }))
        warn(warnings, "41", "Zákazník nemá telefon");
    if (sent["Email"].isEmpty())
        warn(warnings, "42", "Zákazník nemá e-mailovou adresu");
    return warnings;
}

Node store_customer(const Call& call, const Node& sent)
{
    // The time stamp on the operation's element serves as the current time, from which the ledger
    // derives the customer's new version.
    const QString now = call.request.attribute(call.request.operation, "TimeStamp");
    const Outcome outcome = call.ledger.store_customer(sent, DateTime::from_iso(now));
    // Read back after storing, so that the reply shows the assigned id and the new version. After
    // a version conflict the ledger has changed nothing, and the reply then carries the record as
    // it was already stored.
    Node stored = call.ledger.customer(outcome.id).set("Number", "0");
    Node reported = result("Zur:InsertUpdateCustomer", "CustId", outcome).set("Version", stored["Version"]);
    reported.children = {stored};
    // A refused customer gets no warnings, since what was sent has not been stored.
    if (outcome.code == 0)
        std::ranges::copy(customer_warnings(sent), std::back_inserter(reported.children));
    return reported;
}

Node store_car(const Call& call, const Node& sent)
{
    return result("Zur:InsertUpdateCar", "CarId", call.ledger.store_car(sent));
}

Response insert_update_customer(const Call& call)
{
    return reporting(store_customer(call, call.data));
}

/// What the service stores all the same but points out: a car without its plate or its inspection date.
std::vector<Node> car_warnings(const Node& sent)
{
    std::vector<Node> warnings;
    if (sent["LicencePlate"].isEmpty())
        warn(warnings, "21", "Vůz nemá registrační značku");
    if (sent["TechnicalInspectionExpired"].isEmpty())
        warn(warnings, "22", "Chybí datum platnosti technické prohlídky");
    return warnings;
}

Response insert_update_car(const Call& call)
{
    Node reported = store_car(call, call.data);
    // The warnings judge what was sent and not the merged record: a plate already known to the
    // ledger does not prevent the warning if this request leaves it out.
    reported.children = car_warnings(call.data);
    return reporting(reported);
}

Response assign_car_to_customer(const Call& call)
{
    std::vector<Tie> ties;
    std::vector<Node> results;
    for (const Node& sent : call.request.document.first("Zur:InData").children) {
        // Type 1 makes the customer a user of the car; any other value, or none, makes them the
        // owner.
        ties.push_back({sent["VIN"], sent["CustId"].toInt(), sent["TypeId"] == "1" ? Tie::user : Tie::owner});
        results.push_back(result(sent.name, "CustId", {ties.back().customer}));
    }
    // All ties are handed over in one call because assign() replaces the car's earlier ones.
    // Calling it for each element would leave just the last tie. Customer 0 is dropped there, so
    // sending it alone frees the car.
    call.ledger.assign(call.data["VIN"], ties);
    return Response::records(listed("Zur:AssignCarToCustomer", results));
}

/// No look-up tells where a car is, so there is nothing to remember.
Response accept_location(const Call&)
{
    return Response::records({});
}

CaseKey key_in_attributes(const Node& sent)
{
    return {sent["OrderTypeId"], sent["LocalOrderId"], sent["LocalOrderIdRow"]};
}

/// The reply to every business-case operation but the insert of version 2.
Response case_reply(const QString& element, const Node& sent, const Outcome& outcome)
{
    // The customer and car ids are repeated from the request and are not looked up.
    return reporting(result(element, "OrderId", outcome).set({{"CustId", sent["CustId"]}, {"CarId", sent["CarId"]}}));
}

Response insert_business_case(const Call& call)
{
    return case_reply("Zur:BusinessCaseSet", call.data, call.ledger.insert_case(key_in_attributes(call.data)));
}

Response delete_business_case(const Call& call)
{
    // A missing case id becomes 0, which tells the ledger to search by key instead.
    const Outcome outcome = call.ledger.delete_case(call.data["BusinessCaseId"].toInt(), key_in_attributes(call.data));
    // Both versions of the deletion share this handler, so the element name is built from the
    // operation, as in "Zur:DeleteBusinessCase2Set".
    return case_reply("Zur:" + call.request.operation + "Set", call.data, outcome);
}

Response insert_business_case2(const Call& call)
{
    const auto header = [&](const char* element) {
        return call.data.first("Zur:BusinessCaseHeader").first(element).text;
    };
    // The case goes first: if it already exists, the reply is sent before the car or the customer
    // is touched, and a repeated request does not store them again.
    const Outcome outcome =
        call.ledger.insert_case({header("Zur:CaseType"), header("Zur:LocaleOrderId"), header("Zur:LocaleOrderIdRow")});
    Node reported = result("Zur:BusinessCaseSet", "BusinessCaseId", outcome);
    if (outcome.code != 0)
        return reporting(reported);

    QString further_results;
    // An absent element gives an empty node, which counts as false, so car and customer are both
    // optional. Their ids are copied into the case's result because the ledger may have assigned
    // them just now.
    if (const Node& sent = call.data.first("Zur:Car")) {
        const Node car = store_car(call, sent);
        reported.set("CarId", car["CarId"]);
        further_results += car.to_xml();
    }
    if (const Node& sent = call.data.first("Zur:Customer")) {
        const Node customer = store_customer(call, sent);
        reported.set("CustId", customer["CustId"]);
        further_results += customer.to_xml();
    }
    return reporting(reported, further_results);
}

} // namespace

std::vector<Operation> storing_operations()
{
    return {
        {"InsertUpdateCustomer", insert_update_customer}, {"InsertUpdateCar", insert_update_car},
        {"AssignCarToCustomer", assign_car_to_customer},  {"UpdateCarLocation", accept_location},
        {"CancelUpdateCarLocation", accept_location},     {"InsertBusinessCase", insert_business_case},
        {"DeleteBusinessCase", delete_business_case},     {"InsertBusinessCase2", insert_business_case2},
        {"DeleteBusinessCase2", delete_business_case},
    };
}

} // namespace zur::standin
