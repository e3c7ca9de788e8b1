// The replies of ZUR's business-case operations, in both interface versions.

#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"
#include "transport/replies/result_tables.h"

namespace zur {
namespace {

using namespace fields;
using namespace result_tables;

/// What ZUR answers for one case that it was sent or asked to delete.
const Layout case_result{integer("Number"),  integer("CustId"),  integer("CarId"),
                         integer("OrderId"), integer("ErrCode"), text("ErrMessage", 250)};

const Layout x_InsBusCase2{integer("Number"), integer("CustId"),  integer("CarId"),
                           integer("BCI"),    integer("ErrCode"), text("ErrMessage", 250)};

/// The number of the row that stands for a deletion that ZUR confirmed without a document.
constexpr int confirmed_without_reply = 999;

/// A table of one row for each element of that name, made only when the reply holds one.
void read_results(RecordReader& reader, const XmlDocument& document, const QString& element, const QString& name,
                  const Layout& layout)
{
    const std::vector<XmlElement> results = document.all(element);
    if (results.empty())
        return;
    const Table table = reader.create(name, layout);
    for (const XmlElement& result : results)
        reader.record(result, table);
}

void read_results(Reply& reply, const QString& element, const QString& name, const Layout& layout)
{
    const auto document = open_records(reply);
    if (!document)
        return;
    RecordReader reader{reply};
    read_results(reader, *document, element, name, layout);
}

/// ZUR may confirm a deletion with an answer that holds no document. Only a success of HTTP that is not a gateway's
/// page is taken as that; without an answer, or after an error, the case may still be in ZUR.
bool confirmed_without_document(const Reply& reply)
{
    const bool answered = reply.lnchyba == 0 || reply.lnchyba == -99;
    return answered && reply.http_status >= 200 && reply.http_status < 300 && !reply.html_page;
}

} // namespace

void insertbusinesscase(Reply& reply)
{
    read_results(reply, "Zur:BusinessCaseSet", "x_InsBusCase", case_result);
}

void deletebusinesscase(Reply& reply)
{
    read_results(reply, "Zur:DeleteBusinessCaseSet", "x_DelBusCase", case_result);
}

void insertbusinesscase2(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document)
        return;
    RecordReader reader{reply};
    // Only the elements' own attributes: what ZUR nests inside them, such as warnings, is not read.
    read_results(reader, *document, "Zur:BusinessCaseSet", "x_InsBusCase2", x_InsBusCase2);
    read_results(reader, *document, "Zur:InsertUpdateCar", "x_InsUpdCar", x_InsUpdCar);
    read_results(reader, *document, "Zur:InsertUpdateCustomer", "x_InsUpdCus", x_InsUpdCus);
}

void deletebusinesscase2(Reply& reply)
{
    if (reply._odpoved.isEmpty() && confirmed_without_document(reply)) {
        RecordReader reader{reply};
        const Table table = reader.create("x_DelBusCase2", case_result);
        reader.set("Number", confirmed_without_reply);
        reader.append(table);
        reply.rcval.clear();
        reply.rcmsg = "OK";
        reply.lnchyba = 0;
        reply.lcchyba.clear();
        return;
    }
    read_results(reply, "Zur:DeleteBusinessCase2Set", "x_DelBusCase2", case_result);
}

} // namespace zur
