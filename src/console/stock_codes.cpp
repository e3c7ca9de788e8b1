/*
 * Fills in missing codes in the stock table in two passes. The first notes the record numbers of
 * the rows that qualify; the second sends one request for each, waits for its answer and writes
 * three fields back to the same record. A car that gets no usable reply, or whose write fails,
 * keeps its row and does not stop the others.
 */
#include "console/stock_codes.h"

#include "helpers/escaping.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "transport/ask.h"

namespace zur {
namespace {

/// A VIN of seventeen characters, once blanks, hyphens and slashes are left out.
bool has_vin_length(const QString& vin)
{
    // Nineteen characters with two hyphens among them count as 17 and pass. The separators are
    // left out of the count only: the caller passes the VIN on with them.
    return without(vin, u" -/").size() == 17;
}

} // namespace

Request stock_car_request(const RequestContext& context, const QString& vin)
{
    return servlet_request(context, operations::GetCarPriceDetail,
                           [&](XmlWriter& xml) {
                               xml.empty("Zur:CarPriceDetail", {{"VIN", convtrans(vin)}, {"Recalculate", "1"}});
                           },
                           {.encoding = Encoding::windows_1250});
}

void fill_stock_codes(Workstation& workstation, UsedCursor& UsedCursor,
                      const std::function<void(const QString&)>& host_line)
{
    // The fleet panel speaks for the establishment when it is there.
    const Connection* const panel = workstation.goZURFleet ? workstation.goZURFleet : workstation.goZUR;
    // Set up before the first return, so the host's line is emptied also when there is no panel,
    // the user declines or the table does not open.
    const auto empty_line = qScopeGuard([&] { host_line({}); });
    if (!panel || !workstation.desktop.question("Doplnit kódy do dat nových vozidel?", "ZUR", 15s))
        return;

    std::optional<Table> stock;
    if (guarded([&] { stock = open_table(join_path(workstation.gokh().cfn_dataroot, "Salon\\SkladSal\\auta.dbf")); }))
        return;
    const QString& prefix = workstation.settings.vin_prefix;
    std::vector<int> candidates;
    for (const TableRow& row : stock->rows()) {
        const QString vin = row["Ciskar"].text();
        // A row with its year filled is passed over, so a repeated run asks only for the cars
        // still without one.
        if (row["comiseyear"].empty() && !is_blank(vin) && has_prefix(vin, prefix))
            candidates.push_back(row.number());
    }

    const QString total = QString::number(candidates.size());
    int sent = 0;
    for (const int recno : candidates) {
        const QString vin = trim(stock->row(recno)["Ciskar"].text());
        if (!has_vin_length(vin))
            continue;
        // The total counts the candidates before the length check, the running number only those
        // sent: with three candidates, one of them too short, the last text reads 2 / 3.
        host_line(vin + "     " + QString::number(++sent) + " / " + total);
        const Answer answer = ask(
            workstation, stock_car_request({workstation.settings, panel->identity(), workstation.clock.now()}, vin));
        UsedCursor.add(answer.UsedCursor);
        // Only this car's own reply may fill its row.
        if (answer.made("x_GetCarPriceDetail")) {
            const Table detail = workstation.workspace().table("x_GetCarPriceDetail");
            // An empty reply table has no first record, and the stock row is then left alone.
            if (detail.go_top()) {
                const auto error = guarded([&] {
                    stock->update(recno, {{"VUZ_ID", detail["Commission"]},
                                          {"comiseyear", detail["ComYea"]},
                                          {"zur_car_id", detail["CarId"]}});
                });
                if (error)
                    report_quietly(workstation.host, "fill_stock_codes", *error);
            }
        }
        UsedCursor.closdataall();
    }
}

} // namespace zur
