#include "standin/service/answers/operation.h"

#include <algorithm>
#include <ranges>

namespace zur::standin {
namespace {

/// Each customer carries the value of their first consent as their own.
Response customer_list(const QString& element, std::vector<Node> customers)
{
    std::erase_if(customers, [](const Node& customer) { return !customer; });
    if (customers.empty())
        return Response::code(codes::customer_not_found, "Zákazník nebyl nalezen");
    for (Node& customer : customers)
        customer.set("Agreement", customer.first("Zur:CustomerAgreementSet")["Agreement"]);
    return Response::records(listed(element, customers));
}

Response get_customer_detail(const Call& call)
{
    return customer_list("Zur:CustomerDetailSet", {call.ledger.customer(call.data["CustId"].toInt())});
}

Response get_agreement(const Call& call)
{
    return customer_list("Zur:GetAgreementSet", {call.ledger.customer(call.data["CustId"].toInt())});
}

Response get_customer_set(const Call& call)
{
    std::vector<Node> found;
    for (const auto& entry : call.ledger.customers()) {
        const Node& customer = entry.second;
        const auto met = [&](const auto& criterion) {
            const auto& [name, wanted] = criterion;
            return matches(name == "LastName" ? name_of(customer) : customer[name], wanted, call.request);
        };
        if (std::ranges::all_of(call.data.attributes, met))
            found.push_back(customer);
    }
    return customer_list("Zur:CustomerSet", found);
}

Response get_customer_to_car(const Call& call)
{
    const Node car = call.ledger.car("CarId", call.data["CarId"]);
    if (!car)
        return car_not_found();
    std::vector<Node> customers;
    for (const Tie& tie : call.ledger.ties_of_car(car["VIN"]))
        customers.push_back(call.ledger.customer(tie.customer));
    return customer_list("Zur:CustomerSet", customers);
}

} // namespace

std::vector<Operation> customer_look_ups()
{
    return {
        {"GetCustomerDetail", get_customer_detail},
        {"GetAgreement", get_agreement},
        {"GetCustomerSet", get_customer_set},
        {"GetCustomerToCar", get_customer_to_car},
    };
}

} // namespace zur::standin
