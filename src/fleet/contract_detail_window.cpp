/*
 * Shows one fleet contract from the local mirror and hands the user's choice back to the caller.
 * `create` builds the window, opens the mirror tables, the price list and a set of empty `c_` work
 * tables in the window's own workspace, and binds the controls to the work tables. `DO` then
 * copies one contract's rows from the mirror into the work tables and adds the equipment names.
 * `choose` and `print` read the work tables only, and the current row of `c_GFCDM` decides which
 * equipment and accessories they see. `DO` must therefore run before either has anything to give.
 */
#include "fleet/contract_detail_window.h"

#include "fleet/contract_mirror.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/box_text.h"
#include "platform/ui/boxes.h"

namespace zur {
namespace {

using namespace fields;

/// The host's price list of extra equipment, under the data root.
constexpr auto price_list = "salon\\ceniksal\\dopvyr.dbf";
// The mirror stores `E_Code` in ten characters, so a longer code in the price list can match only
// on its first ten.
constexpr int code_length = 10;

// Maps a mirror table to its work table in the same workspace, for example `GFCDE` to `c_GFCDE`.
// The grids and the printing spell these names out, so a changed prefix has to be changed there
// too.
QString work_name(const QString& mirror)
{
    return "c_" + mirror;
}

// A work table has the fields of its mirror table, which lets rows be copied by field name. Only
// the equipment table gets one more field, `E_nazev`, which the mirror does not hold and
// `name_equipment` fills in.
Layout work_layout(const QString& mirror)
{
    const Layout& layout = mirror_layout(mirror);
    if (mirror != mirror_names::equipment)
        return layout;
    std::vector<Field> all = layout.fields();
    all.push_back(text("E_nazev", 100));
    return Layout{std::move(all)};
}

// Goes through `rows()`, so for a table that follows the current model it gives that model's rows
// and not the whole contract's.
std::vector<Record> records_of(const Table& table)
{
    std::vector<Record> all;
    for (const TableRow& row : table.rows())
        all.push_back(row.record());
    return all;
}

} // namespace

// One layout serves all four kinds of printed row, so code and name go into common columns
// whatever field they came from. `d_cena` is filled for accessories and left empty for the rest.
const Layout c_FlDet{text("d_typ", 1), text("d_Kod", 10), text("d_nazev", 150), currency("d_cena")};

std::unique_ptr<frm_test_getfleetdetail> frm_test_getfleetdetail::create(Workstation& workstation)
{
    if (!workstation.goZURFleet)
        return nullptr;
    std::unique_ptr<frm_test_getfleetdetail> window{new frm_test_getfleetdetail{workstation}};
    // A window whose tables did not all open is dropped here; its destructor closes those that
    // did.
    if (!window->open_tables())
        return nullptr;
    return window;
}

// `UsedCursor` works on `tables_` and must stay declared after it in the class, since members are
// built in the order of declaration. `grdModels_` is only a named placeholder until `open_tables`
// builds the real grid.
frm_test_getfleetdetail::frm_test_getfleetdetail(Workstation& workstation)
    : Window{workstation.desktop, "frm_test_getfleetdetail", "Fleetová smlouva"},
      workstation_{workstation},
      UsedCursor{tables_},
      grdModels_{"grdModels"}
{
}

frm_test_getfleetdetail::~frm_test_getfleetdetail()
{
    UsedCursor.closdataall();
    open_.clear();
}

bool frm_test_getfleetdetail::open_tables()
{
    const QString data_root = workstation_.gokh().cfn_dataroot;
    // An error on any table ends the whole loop and comes back as a value, so a partly opened set
    // never reaches the controls below.
    const std::optional<Error> error = guarded([&] {
        for (const QString& name : mirror_table_names()) {
            UsedCursor.add(name);
            const Layout& layout = mirror_layout(name);
            // The mirror is opened shared and with the tags of its layout; `DO` needs the contract
            // tag for its lookups.
            open_.push_back(tables_.open(native_path(join_path(data_root, mirror_file(name))), name,
                                         {.tags = layout.tags(), .sharing = Sharing::shared}));
            UsedCursor.add(work_name(name));
            tables_.create(work_name(name), work_layout(name));
        }
        // The price list is opened without tags, which is why `name_equipment` searches it row by
        // row.
        open_.push_back(
            tables_.open(native_path(join_path(data_root, price_list)), "dopvyr", {.sharing = Sharing::shared}));
    });
    if (error)
        return false;

    const RecordSource head{tables_, "c_GFCDD"};
    const RecordSource model{tables_, "c_GFCDM"};
    const QString currency = workstation_.gokh().ccurrency_symbol;
    // Makes a column formatter for the given field: the amount in groups of three digits, then a
    // blank and the host's currency symbol. Without a symbol the amount stands alone, with no
    // trailing blank. The symbol is captured by value because the formatter outlives this method.
    const auto money = [currency](const QString& field) {
        return [field, currency](const TableRow& row) {
            const QString amount = masked(row[field].number(), "999 999 999");
            return Value{currency.isEmpty() ? amount : amount + ' ' + currency};
        };
    };
    // The model grid is kept as a member because the equipment and accessory grids follow its
    // current row through `M_ID`.
    grdModels_ = grid("grdModels", model, {column("Model", "M_ModelKey")}).read_only().visible_rows(4);
    const Grid equipment = grid("grdEquipment", RecordSource{tables_, "c_GFCDE"},
                                {column("Kód", "E_Code"), column("Název", trimmed("E_nazev"))})
                               .read_only()
                               .visible_rows(5)
                               .follows(grdModels_, "M_ID");
    const Grid accessories =
        grid("grdAccessories", RecordSource{tables_, "c_GFCDZ"},
             {column("Kód", "Z_Code"), column("Název", trimmed("Z_D")), column("Cena", money("Z_DR")).right_aligned()})
            .read_only()
            .visible_rows(5)
            .follows(grdModels_, "M_ID");
    // Lessor and end customer have the same two columns under different prefixes: "L_" gives
    // `L_IC` and `L_Name`, "A_" gives `A_IC` and `A_Name`.
    const auto parties = [&](const QString& name, const QString& alias, const QString& prefix) {
        return grid(name, RecordSource{tables_, alias},
                    {column("IČ", prefix + "IC"), column("Společnost", trimmed(prefix + "Name"))})
            .read_only()
            .visible_rows(2);
    };
    const auto shown = [](const TextBox& box) { return box.read_only(); };

    set_body(Column{
        Row{Column{
                shown(box("txtNr", "Číslo smlouvy", head["Nr"])),
                shown(box("txtConName", "Zákazník", head["ConName"])),
                Row{shown(box("txtValidFrom", head["ValidFrom"])), label("-"),
                    shown(box("txtValidTo", head["ValidTo"])), Stretch{}}
                    .caption("Platnost Od - Do"),
                Row{shown(box("txtVersionNr", head["VersionNr"])), shown(box("txtVVF", head["VVF"])), Stretch{}}
                    .caption("Verze"),
                shown(box("txtState", "Status", head["State"])),
            },
            Stretch{}},
        Row{Group{"Leasingová společnost", parties("grdLeasing", "c_GFCDL", "L_")}.wide(),
            Group{"Koncový zákazník", parties("grdCustomer", "c_GFCDA", "A_")}.wide()},
        Row{Group{"Vozidla", Column{grdModels_.tall(), shown(box("txtCI", "ID konfigurace", model["M_CI"])),
                                    shown(box("txtDR", "Odměna", model["M_DR"])),
                                    shown(box("txtAEA", "Přidat výbavu", model["M_AEA"]))}},
            Group{"Mimořádná výbava", equipment.tall()}.wide(), Group{"Příslušenství", accessories.tall()}.wide()}
            .tall(),
        Row{label("Sklad"), label("lblVal", [this] { return QString::number(warehouse_); }), Stretch{},
            button("cmdVybrat", "Vybrat", [this] { choose(); }).enabled_when([this] {
                // The same condition under which `choose` would return without a result.
                return !tables_.table("c_GFCDD").empty();
            }),
            button("cmdTisk", "Tisk", [this] { print(); }), exit_button("cmdKonec")},
    });
    return true;
}

void frm_test_getfleetdetail::DO(qint64 contract)
{
    const Table contracts = tables_.table(mirror_names::contracts);
    // An id missing from the contract list ends the load before `ContractID` or any work table is
    // touched, so a new window stays empty with `ContractID` at 0.
    if (!contracts.seek(contract_tag.toString(), contract)) {
        refresh();
        return;
    }
    ContractID = contract;
    for (const QString& name : mirror_table_names()) {
        const Table copy = tables_.table(work_name(name));
        // Clearing first lets `DO` be called again for another contract without mixing the rows of
        // both.
        copy.clear();
        // The contract id is the first field of the tag in every mirror table, so it alone finds
        // all rows of the contract, also where the full key goes on with `M_ID` and a code.
        for (const TableRow& row : tables_.table(name).find_all(contract_tag.toString(), contract))
            copy.append_matching(row.record());
    }
    // Has to follow the copying, because `E_nazev` comes from the price list and the copied rows
    // carry nothing for it.
    name_equipment();
    // Copying and naming may leave the tables on any row. Starting each at its first row gives the
    // controls a current contract and a current model, which `choose` also relies on.
    for (const QString& name : mirror_table_names())
        tables_.table(work_name(name)).go_top();
    refresh();
}

void frm_test_getfleetdetail::name_equipment()
{
    // Read again at each load and kept in the member, which the "Sklad" label shows. Without a
    // warehouse from the host it is 0.
    warehouse_ = workstation_.host.goip_skl_id().value_or(0);
    const Table prices = tables_.table("dopvyr");
    const Table equipment = tables_.table("c_GFCDE");
    // Finds the first price row with the code, in the given warehouse or, with no warehouse given,
    // in any. A `kod` of "ABC1234567XY" is compared as "ABC1234567".
    const auto priced = [&](const QString& code, const std::optional<qint64>& warehouse) {
        return prices.find_if([&](const TableRow& row) {
            return trim(row["kod"].text().left(code_length)) == code &&
                   (!warehouse || row["Skl_ID"].integer() == *warehouse);
        });
    };
    // Every row, whichever model the equipment shown follows.
    for (int recno = 1; recno <= equipment.count(); ++recno) {
        const TableRow row = equipment.row(recno);
        const QString code = row["E_Code"].trimmed();
        std::optional<TableRow> price = priced(code, warehouse_);
        // A price row of another warehouse still names the item correctly enough to show, so it is
        // used before giving up.
        if (!price)
            price = priced(code, std::nullopt);
        // A code that no price row has gets "-", so the column shows that the name was looked up
        // and not found.
        equipment.update(recno, {{"E_nazev", price ? (*price)["nazev"].trimmed() : QString{"-"}}});
    }
}

void frm_test_getfleetdetail::choose()
{
    const Table head = tables_.table("c_GFCDD");
    if (head.eof())
        return;
    // Takes the head and the model from their current rows, so the model chosen is the one
    // selected in the grid at this moment.
    FleetContract contract{.gfcdd = head.record(), .gfcdm = tables_.table("c_GFCDM").record()};
    const Table lessor = tables_.table("c_GFCDL");
    // A party without a company number counts as absent: `gfcdl` then stays unset even though a
    // row exists. The end customer below is treated alike.
    if (!lessor.eof() && !is_blank(lessor["L_IC"].text()))
        contract.gfcdl = lessor.record();
    const Table customer = tables_.table("c_GFCDA");
    if (!customer.eof() && !is_blank(customer["A_IC"].text()))
        contract.gfcda = customer.record();
    // The equipment and the accessories follow the current model.
    contract.gfcde = records_of(tables_.table("c_GFCDE"));
    contract.gfcdz = records_of(tables_.table("c_GFCDZ"));
    oSmlouva = std::move(contract);
    // Hiding ends the modal display, so `oSmlouva` has to be set before it.
    hide();
}

void frm_test_getfleetdetail::print()
{
    const Table rows = tables_.create("c_FlDet", c_FlDet);
    // Appends one print row for each visible row of `from`. The caller names the source fields,
    // and leaving out `price` writes an empty value rather than a zero price.
    const auto add = [&](const char* kind, const Table& from, const QString& code, const QString& name,
                         const QString& price = {}) {
        for (const TableRow& row : from.rows())
            rows.append({{"d_typ", kind},
                         {"d_Kod", row[code].text()},
                         {"d_nazev", row[name].text()},
                         {"d_cena", price.isEmpty() ? Value{} : row[price]}});
    };
    // The order of these calls is the order of the rows in print: lessor, end customer, equipment,
    // accessories.
    add("L", tables_.table("c_GFCDL"), "L_IC", "L_Name");
    add("Z", tables_.table("c_GFCDA"), "A_IC", "A_Name");
    add("M", tables_.table("c_GFCDE"), "E_Code", "E_nazev");
    add("P", tables_.table("c_GFCDZ"), "Z_Code", "Z_D", "Z_DR");
    rows.go_top();
    // Keeps the workspace's selected table, so that selecting `c_FlDet` for the print dialog does
    // not last beyond this method.
    const auto selection = tables_.keep_selection();
    tables_.select("c_FlDet");
    // An error from the dialog stops here, so the print table is closed below in any case and its
    // name is free for the next print.
    guarded([&] {
        if (const std::unique_ptr<PrintDialog> dialog = workstation_.host.frm_PrnDialog(rows, "ZurFleetDet", "Tisk"))
            dialog->show_modal();
    });
    tables_.close("c_FlDet");
}

} // namespace zur
