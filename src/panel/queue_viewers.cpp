/*
 * Shows a snapshot of queue rows in a grid, with the current row's details below it. The base
 * constructor makes the grid, but the window has no body until the derived constructor calls build
 * with its own options or actions. Both viewers narrow the rows by a filter on the snapshot. One
 * of them can also send the current row: it loads the row into the panel, asks the ordering guard
 * where the code has a kind, and hands over to the panel.
 */
#include "panel/queue_viewers.h"

#include "panel/host_panel.h"
#include "panel/option_group.h"
#include "platform/ui/boxes.h"

namespace zur {
namespace {

struct Filter {
    QString caption;
    QString tip;
    QStringList codes;
};

// The position is the option number: choose(13) reads entry 12, CUCL, and shows both CCL and CUC.
// An entry put in the middle renumbers all behind it. Empty codes mean no filter.
const Filter filters[] = {
    {"Všechno", {}, {}},
    {"IBC2 - 3", "IBC2 3 - SERVIS Sluzba = 'I23'", {"I23"}},
    {"DBC - 3", "DBC2 3 - SERVIS Sluzba = 'D23'", {"D23"}},
    {"IBC2 - 0", "IBC2 0 - SALON  Sluzba = 'I20'", {"I20"}},
    {"DBC2 - 0", "DBC2 0 - SALON Sluzba = 'D20'", {"D20"}},
    {"IBC2 - 12", "IBC2 12 - PRODEJ Sluzba = 'I12'", {"I12"}},
    {"DBC2 - 12", "DBC2 12 - PRODEJ Sluzba = 'D12'", {"D12"}},
    {"IBC2 - 11", "IBC2 11 - OJETÉ VOZY Sluzba = 'I11'", {"I11"}},
    {"DBC2 - 11", "DBC2 11 - OJETÉ VOZY Sluzba = 'D11'", {"D11"}},
    {"IBC2 - 13", "IBC2 13 - PUJČOVNA Sluzba = 'I13'", {"I13"}},
    {"DBC2 - 13", "DBC2 13 - PUJČOVNA Sluzba = 'D13'", {"D13"}},
    {"UCL", "UpdateCarLocation - Sluzba = 'UCL'", {"UCL"}},
    {"CUCL", {}, {"CCL", "CUC"}},
    {"IUC", "InsertUpdateCustomer - Sluzba = 'IUC'", {"IUC"}},
    {"IUV", "InsertUpdateCar - Sluzba = 'IUV'", {"IUV"}},
    {"ACC", "AssignCarToCustomer - Sluzba = 'ACC'", {"ACC"}},
};

/// The row's car: its vehicle id, or where that is 0 the VIN that its payload names.
Value car_of(const TableRow& row)
{
    if (const qint64 id = row["V_ID"].integer())
        return Value{QString::number(id)};
    const QString payload = row["AddParam"].trimmed();
    QString vin;
    // payload_vin raises for a payload it cannot read; under guarded the VIN just stays empty, so
    // the row can still be shown.
    if (!payload.isEmpty())
        guarded([&] { vin = payload_vin(payload); });
    return Value{vin};
}

} // namespace

// The free function is called as zur::grid because the member grid() would hide it here. Three
// columns share the heading "Chyba": the code, the message and the time.
QueueViewer::QueueViewer(zur_info& panel, const Table& snapshot, const QString& name)
    : Window{panel.workstation.desktop, name, "Nezpracované požadavky"},
      panel_{panel},
      snapshot_{snapshot},
      grid_{zur::grid("grdZUR", snapshot,
                      {column("Zadáno", "DT_ADD"), column("Služba", trimmed("cSluzba")), column("Chyba", "ErrorCode"),
                       column("Chyba", trimmed("ErrorMess")), column("Vozidlo", car_of),
                       // When the last failure happened.
                       column("Chyba", "dt_err")})
                .read_only()
                .visible_rows(8)}
{
    // Without minimise and maximise buttons, but with a close box, which does what "Konec" does.
    allow_close();
}

void QueueViewer::build(const LayoutItem& options, const LayoutItem& actions)
{
    const RecordSource row{snapshot_};
    set_body(Column{
        Banner{heading("Nezpracované procesy")},
        options,
        grid_,
        Row{
            Group{"Požadavek", Column{box("txtUZ_ADD", "Uživatel", row["UZ_ADD"]).read_only().width(10),
                                      box("txtDT_ADD", "Čas", row["DT_ADD"]).read_only().width(20)}},
            Group{"Neúspěch", Row{Column{box("txtUz_err", "Uživatel", row["Uz_err"]).read_only().width(10),
                                         box("txtdt_err", "Čas", row["dt_err"]).read_only().width(20)},
                                  edit_box("edtErrorMess", row["ErrorMess"]).read_only().lines(4)}}
                .wide(),
        },
        Cells{
            {box("txtZ_ID", "Zakaznik ID", row["Z_ID"]).read_only().width(12),
             box("txtV_ID", "Vozidlo ID", row["V_ID"]).read_only().width(12),
             box("txtCZAK", "Zakázka", row["CZAK"]).read_only().width(20)},
            {box("txtID_Dokl", "Doklad ID", row["ID_DOkl"]).read_only().width(12),
             box("txtPoradi", "Opakováno", row["Poradi"]).read_only().width(12),
             box("txtlastcom", "Poslední pokus", row["lastcom"]).read_only().width(20)},
        },
        Row{Stretch{}, actions, exit_button()},
    });
    grid_->setFocus();
}

frm_ukazseznam::frm_ukazseznam(zur_info& panel, const Table& snapshot) : QueueViewer{panel, snapshot, "frm_ukazseznam"}
{
    // Set before go_top, so the viewer opens on the first open row. The ordering guard loses
    // nothing by it, since it counts no finished rows.
    snapshot_.set_filter([](const TableRow& row) { return !row["isOK"].logical(); });
    snapshot_.go_top();
    // eof is asked first, as an empty list has no row to read Sluzba from.
    build({}, button("cmdZpracuj", "Zpracuj", [this] { Zpracuj(); }).enabled_when([this] {
        return !snapshot_.eof() && !snapshot_["Sluzba"].trimmed().isEmpty();
    }));
}

void frm_ukazseznam::Zpracuj()
{
    panel_.Automat = false;
    const TableRow row = snapshot_.row();
    panel_.take_queue_row(row);
    // kontrola_idbc takes nothing but the kind and reads the keys from these members, so they must
    // be filled before it is called.
    Z_ID = panel_.Z_ID;
    V_ID = panel_.V_ID;
    Czak = panel_.CZAK;
    Radek = panel_.Radek;
    ID_DOKL = panel_.ID_DOkl;
    CESTA_DATA = panel_.CESTA_DATA;

    cover_.shape_on();
    const ServiceCode* code = find_code(panel_.codes, panel_.Sluzba);
    // An unknown code sends nothing. A code without a kind goes out unasked, while newcar, whose
    // kind is 0, is still guarded because the optional is tested and not its value.
    if (code && (!code->kind || kontrola_idbc(*code->kind)))
        panel_.send_row(*code);
    // The next row sent here must not inherit this one's data folder or ids.
    panel_._after_reset_param_all();

    snapshot_.go_top();
    Czak.clear();
    CESTA_DATA.clear();
    Radek = 0;
    V_ID = Z_ID = ID_DOKL = 0;
    cover_.shape_off();
    panel_.Automat = false;
}

bool frm_ukazseznam::kontrola_idbc(int kind)
{
    // The keys are given by position, Z_ID before V_ID; both are qint64, so a swap would compile
    // and judge the wrong case.
    if (!earlier_case_open(snapshot_, kind, {Radek, Z_ID, V_ID, Czak}, GuardRule::viewer))
        return true;
    desktop().message("Není vyřešen předešlý případ", Icon::stop, "ZUR", 1s);
    return false;
}

frm_ukaz20::frm_ukaz20(zur_info& panel, const Table& snapshot) : QueueViewer{panel, snapshot, "frm_ukaz20"}
{
    std::vector<OptionGroup::Option> options;
    for (const Filter& filter : filters)
        options.push_back({filter.caption, filter.tip});
    build(OptionGroup{"opgSluzba", options, 8, [this](int number) { choose(number); }}, {});
}

// The number must be 1 to 16, as the index is not checked. The filter holds its own copy of the
// codes because it is used after this call ends.
void frm_ukaz20::choose(int number)
{
    const QStringList codes = filters[number - 1].codes;
    if (codes.isEmpty())
        snapshot_.set_filter({});
    else
        snapshot_.set_filter([codes](const TableRow& row) { return codes.contains(row["Sluzba"].trimmed()); });
    snapshot_.go_top();
}

} // namespace zur
