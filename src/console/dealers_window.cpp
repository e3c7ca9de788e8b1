/*
 * Downloads a directory of organisations and addresses, writes it over two local tables and shows
 * it in two linked grids. `download()` sends the request, works on the tables `x_GetDealers` and
 * `x_Adress` that the reply leaves in the workspace, and tries to open both files before it
 * replaces the contents of either. A missing or locked file or a failed write does not keep the
 * reply from the grids, because binding comes last and depends on none of them.
 * `download_dealers()` runs the window for the console.
 */
#include "console/dealers_window.h"

#include "console/update_record.h"
#include "platform/core/files.h"

namespace zur {
namespace {

// In characters; `download()` cuts the message so far and its own lines together to this length.
constexpr int longest_message = 200;

std::vector<GridColumn> dealer_columns()
{
    return {column("", "Number").centred(), column("Název", trimmed("OrgName")), column("ID", trimmed("OrgId")),
            column("Typ", trimmed("OrgTyp")).centred()};
}

std::vector<GridColumn> address_columns()
{
    return {column("Typ", trimmed("ATD")), column("Ulice", trimmed("Street")), column("Město", trimmed("City")),
            column("PSČ", trimmed("ZipCode"))};
}

/// Every row, whatever a grid's filter shows.
std::vector<Record> all_rows(const Table& table)
{
    table.set_filter({});
    return table.records();
}

} // namespace

std::unique_ptr<frm_free_dealers> frm_free_dealers::create(Workstation& workstation)
{
    if (!workstation.panel())
        return nullptr;
    return std::unique_ptr<frm_free_dealers>{new frm_free_dealers{workstation}};
}

frm_free_dealers::frm_free_dealers(Workstation& workstation)
    : ReferenceWindow{workstation, "frm_free_dealers", "GetDealers"},
      dealers_{Grid{"grdDealers"}.read_only().visible_rows(10)},
      addresses_{Grid{"grdAdress"}.read_only().visible_rows(4).follows(dealers_, "NumbO", "Number").hidden()}
{
    set_body(Column{
        Row{button("cmdSend", "Odeslat dotaz", [this] { download(); }).as_default(), result_line()},
        dealers_,
        addresses_,
        Row{Stretch{}, exit_button()},
    });
    arm_step(1s, [this] { download(); });
}

void frm_free_dealers::download()
{
    const Request request = servlet_request(context(), operations::GetDealers, [](XmlWriter& xml) {
        // The whole directory, whatever the establishment's market.
        xml.empty("Zur:DealersSet", {{"BID", "260"},
                                     {"OrgId", ""},
                                     {"Country", "CZE"},
                                     {"OrganizationTyp", "D"},
                                     {"Language", "CZ"},
                                     {"History", "0"}});
    });
    const Answer answer = send(request, reports_this_attempt(workstation_));
    // Without a table made by this very request, or with a negative return value, the local tables
    // and the grids stay as they were.
    if (!answer.made("x_GetDealers") || rcval.toLongLong() < 0)
        return;

    Workspace& workspace = workstation_.workspace();
    const Table organizations = workspace.table("x_GetDealers");
    const Table addresses = workspace.table("x_Adress");
    struct Refill {
        const char* file;
        Table source;
        const char* done;
        std::optional<Table> table;
    };
    std::vector<Refill> refills{{"Dealer_S.dbf", organizations, "Aktualizován seznam dealerů"},
                                {"Dealer_A.dbf", addresses, "Aktualizován seznam adres"}};
    bool all_open = true;
    for (Refill& refill : refills) {
        const QString path = join_path(workstation_.gokh().cfn_dataroot, QString{"016\\Free\\"} + refill.file);
        // A file that does not exist is left out and does not count as a failure, so the other one
        // is still replaced.
        if (!file_exists(native_path(path)))
            continue;
        // `guarded` returns true when the call failed. With Dealer_S.dbf open and Dealer_A.dbf in
        // use elsewhere, `all_open` turns false and the loop below skips both.
        if (guarded([&] { refill.table = open_table(path, {.sharing = Sharing::exclusive}); }))
            all_open = false;
    }
    QString lines;
    for (const Refill& refill : refills) {
        if (!all_open || !refill.table)
            continue;
        if (!guarded([&] { refill.table->replace_all(all_rows(refill.source)); }))
            lines += QString{"\n"} + refill.done;
    }
    // Lets go of the exclusively opened tables before the grids are filled, since the window may
    // stay open for long.
    refills.clear();
    message_ = (message_ + lines).left(longest_message);

    organizations.go_top();
    dealers_.bind(organizations, dealer_columns());
    addresses_.bind(addresses, address_columns());
    addresses_->show();
}

void download_dealers(Workstation& workstation)
{
    if (const auto window = frm_free_dealers::create(workstation))
        window->show_modal();
    write_update_record(workstation);
}

} // namespace zur
