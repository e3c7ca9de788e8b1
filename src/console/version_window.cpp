/*
 * Shows the tables of a version reply in one window. The boxes fetch their values through
 * version() from the table that query() stored last, while the two grids are bound to their tables
 * by query() itself. Until a first usable reply the boxes are empty and the grid of functions is
 * hidden.
 */
#include "console/version_window.h"

#include "platform/core/text.h"
#include "platform/ui/boxes.h"

namespace zur {

std::unique_ptr<frm_test_getversioninfo> frm_test_getversioninfo::create(Workstation& workstation)
{
    if (!workstation.panel() || workstation.panel()->Parametry->OrgId.isEmpty())
        return nullptr;
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    return std::unique_ptr<frm_test_getversioninfo>{new frm_test_getversioninfo{workstation}};
}

// The second grid is built from the first, so clients_ has to stay declared before functions_ in
// the class.
frm_test_getversioninfo::frm_test_getversioninfo(Workstation& workstation)
    : ReferenceWindow{workstation, "frm_test_getversioninfo", "GetVersionInfo"},
      clients_{Grid{"grdClientInfo"}.read_only().visible_rows(5)},
      functions_{Grid{"grdClientFunc"}.read_only().visible_rows(8).follows(clients_, "clientType").hidden()}
{
    const auto shown = [this](const char* name, const char* field, int width) {
        // The lambda keeps the bare pointer to the field's name, so the names passed here must
        // outlive the window, as string literals do.
        return box(name, [this, field] { return version(field); }).read_only().width(width);
    };
    set_body(Column{
        Row{button("cmdSend", "Odeslat dotaz", [this] { query(); }).as_default(), result_line()},
        Row{
            Column{
                shown("txtServer", "server", 15).caption("Server"),
                shown("txtDatabase", "database", 30).caption("Databáze"),
                shown("txtLevel", "level", 15).caption("Úroveň"),
                shown("txtZurVersion", "zurVersion", 30).caption("Verze"),
                shown("txtVer", "Ver", 15).caption("DB verze"),
                Row{shown("txtXML", "XML", 10), shown("txtEnc", "Enc", 10)}.caption("Validace"),
                Stretch{},
            },
            Column{clients_, functions_}.wide(),
        },
        Row{Stretch{}, exit_button()},
    });
}

Value frm_test_getversioninfo::version(const QString& field) const
{
    // The optional is empty before the first usable reply, and the box then gets an empty value.
    return versions_ ? Value{trim((*versions_)[field].text())} : Value{};
}

void frm_test_getversioninfo::query()
{
    // The fleet panel decides whether a failure is logged whenever it is there.
    const bool _odesilat = workstation_.goZURFleet ? workstation_.goZURFleet->at_first_or_last_attempt()
                                                   : reports_this_attempt(workstation_);
    // A reply without version data leaves the tables of the one before, and the window stays as it was.
    if (!send(servlet_request(context(), operations::GetVersionInfo), _odesilat).made("x_GetVersionInfo"))
        return;
    Workspace& workspace = workstation_.workspace();
    // Kept in a member because the boxes go on reading it after this call; version() reads the
    // current record, so the table is put on its first one.
    versions_ = workspace.table("x_GetVersionInfo");
    versions_->go_top();
    const Table clients = workspace.table("x_ClientInfo");
    clients.go_top();
    clients_.bind(clients, {column("Typ", trimmed("clientType")), column("Název", trimmed("clientTitl"))});
    functions_.bind(workspace.table("x_ClientFunc"),
                    {column("", "Number").centred(), column("Služba", trimmed("Name")), column("ID", "ID")});
    // Undoes the hidden state from the constructor, now that the grid has a table to show.
    functions_->show();
    // The functions follow the client type, so the focus goes to the grid where the user chooses
    // it.
    clients_->setFocus();
}

} // namespace zur
