#include "standin/service/answers/answer.h"

#include "standin/service/answers/operation.h"

namespace zur::standin {
namespace {

std::optional<Operation> operation_named(const QString& name)
{
    for (const auto family :
         {storing_operations, customer_look_ups, car_look_ups, reference_look_ups, fleet_operations}) {
        for (const Operation& operation : family()) {
            if (operation.name == name)
                return operation;
        }
    }
    return std::nullopt;
}

} // namespace

Response answer(const Received& request, Ledger& ledger)
{
    if (!request.flaw.isEmpty())
        return Response::fault("soapenv:Client", request.flaw);
    const std::optional<Operation> operation = operation_named(request.operation);
    if (!operation || operation->service != request.service())
        return Response::fault("soapenv:Client", "No operation " + request.operation + " at " + request.path);

    const Node& holder = request.document.first(operation->service.isEmpty() ? "Zur:InData" : "Body");
    return operation->answer({request, holder.children.empty() ? Node{} : holder.children.front(), ledger});
}

} // namespace zur::standin
