// The replies of ZUR's car synchronisation: a car stored, a car assigned to its customers, a location reported.

#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"
#include "transport/replies/result_tables.h"

namespace zur {
namespace {

using namespace fields;
using namespace result_tables;

/// As the warnings of a stored customer.
const Layout x_CarWarningSet{integer("CustId"), integer("Number"), integer("WarningCod"), text("WarningTex", 250)};

const Layout x_AssCarToCus{integer("Number"), integer("CustId"), integer("ErrCode"), text("ErrMessage", 250)};

/// Only the return code matters, so one read from a reply that cannot be parsed stands, success included.
void location_reply(Reply& reply)
{
    open_reply(reply, {.salvaged_success_counts = true});
}

} // namespace

void insertupdatecar(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:InsertUpdateCar"))
        return;
    RecordReader reader{reply};
    const Table results = reader.create("x_InsUpdCar", x_InsUpdCar);
    const Table warnings = reader.create("x_CarWarningSet", x_CarWarningSet);
    for (const XmlElement& result : document->all("Zur:InsertUpdateCar")) {
        reader.record(result, results);
        // A warning without its own customer takes that of the warning before it.
        for (const XmlElement& warning : result.all("Zur:WarningSet"))
            reader.record(warning, warnings, {"CustId"});
    }
}

void assigncartocustomer(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:AssignCarToCustomer"))
        return;
    RecordReader reader{reply};
    const Table assignments = reader.create("x_AssCarToCus", x_AssCarToCus);
    for (const XmlElement& assignment : document->all("Zur:AssignCarToCustomer"))
        reader.record(assignment, assignments);
}

void updatecarlocation(Reply& reply)
{
    location_reply(reply);
}

void cancelupdatecarlocation(Reply& reply)
{
    location_reply(reply);
}

} // namespace zur
