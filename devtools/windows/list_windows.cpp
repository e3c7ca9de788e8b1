/*
 * Sends test requests to ZUR and shows the tables that are then open in the window's workspace. A
 * window comes from its static create(), which gives null when panel_identity has no identity. Its
 * send step runs query(), looks for a result table under a fixed alias, moves that table to its
 * first row, binds the grid and refreshes. Table cursors are shared state: the status change, the
 * catalogue details and the restriction labels work on the row where the cursor stands. The packet
 * window also opens a local catalogue before it is built and writes counts and joined descriptions
 * into its tables.
 */
#include "devtools/windows/list_windows.h"

#include "helpers/escaping.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "queries/requests.h"
#include "queries/viewers/packet_catalogue_viewer.h"

#include <QHeaderView>

namespace zur {
namespace {

// Aliases under which the reply tables are looked up in the workspace. They are used as plain
// names, so a spelling that differs from the opened table simply makes the lookup find nothing.
constexpr auto cars = "x_GetCarsOnRoad";
constexpr auto versions = "x_PacketCatalogueVersion";
constexpr auto packets = "x_SerPac";
constexpr auto restrictions = "x_SerPacRes";

/// The first restriction that ZUR sent for the packet: the same category and number.
std::optional<TableRow> restriction_of(const Workspace& tables, const TableRow& packet)
{
    // A restrictions table that is not open gives the same empty result as a packet without a
    // restriction, so callers cannot tell the two apart.
    const std::optional<Table> found = tables.find(restrictions);
    if (!found)
        return std::nullopt;
    // Both sides are compared without trailing blanks, since character fields of such tables are
    // padded to their width: "12  " equals "12". Leading blanks still count.
    const QString category = trim_end(packet["Cat"].text());
    const QString number = trim_end(packet["SpNR"].text());
    return found->find_if([&](const TableRow& row) {
        return trim_end(row["Cat"].text()) == category && trim_end(row["SpNR"].text()) == number;
    });
}

} // namespace

LocationParameters status_change(const TableRow& car, Date today)
{
    // The members not named here keep their defaults: the three "New" texts stay empty and v_id
    // stays 0. The day comes in as an argument, so the result depends on nothing but the row and
    // that day.
    return {.VIN = trim_end(car["VIN"].text()), .CarId = car["CarId"].trimmed(), .ActionId = "0", .Stamp = today};
}

// The cars on road

std::unique_ptr<frm_test_getcarsonroad> frm_test_getcarsonroad::create(Workstation& workstation,
                                                                       LocationHook _after_change_location)
{
    // Asked for before the window exists, so a missing identity ends here and no half-built window
    // has to be undone. The opener has to test the pointer it gets.
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    // The constructor is private, which std::make_unique could not call; hence the plain new
    // inside a static member, with the pointer owned at once.
    return std::unique_ptr<frm_test_getcarsonroad>{
        new frm_test_getcarsonroad{workstation, *identity, std::move(_after_change_location)}};
}

frm_test_getcarsonroad::frm_test_getcarsonroad(Workstation& workstation, Identity identity, LocationHook hook)
    : QueryWindow{workstation, std::move(identity), "frm_test_getcarsonroad", "GetCarsOnRoad"},
      _after_change_location_{std::move(hook)},
      grdCars_{"grdCars"}
{
    grdCars_.read_only().visible_rows(10);
    allow_close();
    // The button handlers capture the window and run long after this constructor. In the "Brow"
    // handler, this-> is needed because the constructor's parameter hides the accessor of the same
    // name.
    set_body(Column{
        grdCars_.tall(),
        cover.message_line(),
        Row{button("Command3", "Odeslat", [this] { send(); }).as_default(),
            button("Command1", "Brow", [this] { browse(this->workstation(), tables(), cars); }),
            button("Command4", "Změna status", [this] { change_status(); }), Stretch{}, exit_button("Command2")},
    });
}

void frm_test_getcarsonroad::send()
{
    // A fixed dealer sent in the request itself: country and brand id are constants, and the
    // organisation comes from the settings rather than from the window's identity.
    const Identity dealer{.Country = "CZE", .BID = "260", .OrgId = workstation().settings.test_org_id};
    query(cars_on_road(context(), dealer), {._odesilat = reports_this_attempt(workstation())});
    // Without a result table the grid and bound_ stay as they were. After a first successful
    // request that means the grid keeps its earlier binding.
    if (!tables().is_open(cars))
        return;
    // Puts the cursor on the first car, so that "Změna status" has a current row even before the
    // user touches the grid.
    tables().table(cars).go_top();
    grdCars_.bind({tables(), cars}, {
                                        column("Dealer", "OrgId").centred(),
                                        column("Rok", "ComiseYear").centred(),
                                        column("Komise", "ComiseId"),
                                        column("Model", trimmed("ModelKey")),
                                        column("Popis modelu", "Model"),
                                        column("Rok", "ModelYear").centred(),
                                    });
    // Set after the binding, because change_status() takes it as proof that the grid shows this
    // table. An open table alone does not pass that test.
    bound_ = true;
    refresh();
    grdCars_->setFocus();
}

void frm_test_getcarsonroad::change_status()
{
    // Four separate conditions: the host panel, a hook that is really set, a bound grid and an
    // open table. The hook needs its own test because calling an empty std::function throws.
    if (!workstation().goZUR || !_after_change_location_ || !bound_ || !tables().is_open(cars))
        return;
    const Table listed = tables().table(cars);
    // An empty reply leaves the cursor past the end, where there is no row to read, so eof() has
    // to be tested first. A car without a VIN ends here too, before the hook and the message.
    if (listed.eof() || is_blank(listed["VIN"].text()))
        return;
    // The message comes whatever the outcome; a failure of the hook is told after it.
    const std::optional<Error> failure =
        guarded([&] { _after_change_location_(status_change(listed.row(), workstation().clock.today())); });
    desktop().message("Změna statusu", Icon::information, "ZUR", std::chrono::seconds{3});
    // guarded() has turned the hook's exception into a value. It is thrown again here so that
    // whoever called change_status(), such as the button, still learns of the failure.
    if (failure)
        throw *failure;
}

// The catalogue versions

std::unique_ptr<frm_test_getcarservicepacketcatalogversionsset>
frm_test_getcarservicepacketcatalogversionsset::create(Workstation& workstation)
{
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    return std::unique_ptr<frm_test_getcarservicepacketcatalogversionsset>{
        new frm_test_getcarservicepacketcatalogversionsset{workstation, *identity}};
}

frm_test_getcarservicepacketcatalogversionsset::frm_test_getcarservicepacketcatalogversionsset(Workstation& workstation,
                                                                                               Identity identity)
    : QueryWindow{workstation, std::move(identity), "frm_test_getcarservicepacketcatalogversionsset",
                  "GetPacketCatalogueVersionSet"},
      grdVersions_{"grdVersions"}
{
    grdVersions_.read_only().visible_rows(10);
    allow_close();
    // "Info" asks info_enabled through a predicate instead of being switched directly, so code
    // that changes the flag need not know the button. The flag starts as true, so the button can
    // be pressed before the first request; info() deals with that case itself.
    set_body(Column{
        grdVersions_.tall(),
        cover.message_line(),
        Row{button("cmdSend", "Odeslat", [this] { send(); }).as_default(),
            button("cmdInfo", "Info", [this] { info(); }).enabled_when([this] { return info_enabled; }), Stretch{},
            exit_button("cmdKonec")},
    });
}

void frm_test_getcarservicepacketcatalogversionsset::send()
{
    // This request carries no dealer and no _odesilat option, unlike the one for a catalogue's
    // items below.
    query(servlet_request(context(), operations::GetCarServicePacketCatalogVersionsSet, [](XmlWriter& xml) {
        xml.empty("Zur:CarServicePacketCatalogVersionsSet", {{"BID", "260"}, {"Brand", "C"}});
    }));
    // The flag follows the table in both directions: it goes off when no versions table is open
    // and comes back with a later reply that brings one.
    info_enabled = tables().is_open(versions);
    if (!info_enabled)
        return;
    tables().table(versions).go_top();
    grdVersions_.bind({tables(), versions}, {
                                                column("Kód", "Code"),
                                                column("Popis", "Descriptio"),
                                                column("Datum", "TimeStamp").centred(),
                                                column("Verze", trimmed("Version")).centred(),
                                            });
    refresh();
    grdVersions_->setFocus();
}

void frm_test_getcarservicepacketcatalogversionsset::info()
{
    // Reached when "Info" is pressed before a versions table exists. Clearing the flag disables
    // the button until send() finds such a table.
    if (!tables().is_open(versions)) {
        info_enabled = false;
        return;
    }
    // The code of the current catalogue is copied out of the table before the query, and the XML
    // writer gets its own copy by value. The request therefore does not depend on where the cursor
    // stands later.
    const QString code = trim(tables().table(versions)["Code"].text());
    query(servlet_request(
              context(), operations::GetCarServicePacketCatalogSet,
              [code = convtrans(code)](XmlWriter& xml) {
                  xml.empty("Zur:CarServicePacketCatalogSet", {{"Code", code}, {"BID", "260"}, {"Brand", "C"}});
              }),
          {._odesilat = reports_this_attempt(workstation())});
    // No items table means that there is nothing to view. The versions list stays as it is.
    if (!tables().is_open("x_PacketCatalogSet"))
        return;
    // The items table is made the selected one and put on its first row before the viewer is
    // created over the same workspace.
    tables().select("x_PacketCatalogSet");
    tables().table("x_PacketCatalogSet").go_top();
    // The viewer can be null and is then skipped. It works on this window's tables, which stay
    // alive because show_modal() returns only once the viewer is closed.
    if (const auto viewer = frm_free_getcarservicepacketcatalogset::create(workstation(), tables()))
        viewer->show_modal();
}

// The service packets

QString packet_view(const QString& Desc, const QString& restriction)
{
    // Both parts are trimmed before they are joined: "Oil change " and " diesel" give "Oil change,
    // diesel". With a blank restriction the description stands alone, without the comma.
    QString view = trim(Desc);
    if (!is_blank(restriction))
        view += ", " + trim(restriction);
    // The cut comes after the joining, so a long description uses up the room of the restriction:
    // with 148 characters of description, just the ", " still fits.
    return view.left(150);
}

Table packet_categories(const Table& catalogue_items)
{
    // The new table has the fields of the catalogue and the counter Pocet at the end, so a
    // catalogue row can be copied across by field names.
    std::vector<Field> fields = catalogue_items.layout().fields();
    fields.push_back(fields::numeric("Pocet", 3));
    const Layout layout{std::move(fields)};
    std::vector<Record> rows;
    for (const TableRow& item : catalogue_items.rows()) {
        // The code marks a category row by its beginning, with capitals as written; items with
        // other codes are left out.
        if (item["Code"].text().startsWith("Category"))
            rows.push_back(item.record());
    }
    // Czech comparison puts "Č" after "C", where a comparison of character codes would put it
    // after "Z". The stable sort keeps categories with equal names in catalogue order.
    std::ranges::stable_sort(
        rows, [](const Record& a, const Record& b) { return czech_less(a["Value"].text(), b["Value"].text()); });
    Table categories{layout};
    // Each record is copied before the counter is set, since the sorted rows are read as
    // constants. The counter starts at 0 and is filled once packets have arrived.
    for (const Record& row : rows)
        categories.append_matching(Record{row}.set("Pocet", 0));
    categories.go_top();
    return categories;
}

std::unique_ptr<frm_test_getcarservicepacketset> frm_test_getcarservicepacketset::create(Workstation& workstation)
{
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    Workspace& tables = workstation.workspace();
    // Declared outside the guarded block because the tables have to outlive it. The optionals let
    // both be opened inside, where an exception becomes a return value.
    std::optional<OpenTable> items;
    std::optional<OpenTable> categories;
    if (guarded([&] {
            // The order matters: the category list is computed from the catalogue, which has to be
            // open by then. A failure in either step gives no window.
            items.emplace(tables.open(join_path(workstation.gokh().cfn_dataroot, "016\\Free\\ZUR_PCI.dbf"), "ZUR_PCI",
                                      {.sharing = Sharing::shared}));
            categories.emplace(tables.own(tables.put("c_pak_sez", packet_categories(*items))));
        }))
        return nullptr;
    // From here the window's list closes both.
    items->release();
    // release() gives up the closing duty and hands over the table, which the window keeps as
    // categories_ to move its cursor and update its counts.
    return std::unique_ptr<frm_test_getcarservicepacketset>{
        new frm_test_getcarservicepacketset{workstation, *identity, categories->release()}};
}

frm_test_getcarservicepacketset::frm_test_getcarservicepacketset(Workstation& workstation, Identity identity,
                                                                 Table categories)
    : VinTestWindow{workstation, std::move(identity), "frm_test_getcarservicepacketset", "GetCarServicePacketSet"},
      categories_{std::move(categories)},
      grdCategories_{"grdCategories"},
      grdPackets_{"grdPackets"}
{
    // Takes over the closing of the two tables that create() has released. An alias left out of
    // this list would have no one here to close it.
    used_tables.add(QStringList{"ZUR_PCI", "c_pak_sez"});
    grdCategories_.bind({workstation.workspace(), "c_pak_sez"},
                        {column({}, trimmed("Value")).width(22), column({}, "Pocet").width(4)});
    grdCategories_.read_only().visible_rows(12);
    grdCategories_->horizontalHeader()->hide();
    grdCategories_->setFixedWidth(fontMetrics().horizontalAdvance('0') * 34);
    // The packet grid stays hidden until the first packets are bound, as it has no table before
    // that.
    grdPackets_.read_only().row_marker().visible_rows(12).visible_when([this] { return packets_shown_; });
    grdPackets_->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 70);

    // Keeps both captions visible while no restrictions table is open. After that, a caption shows
    // only beside a text that is not empty. The predicates copy this lambda ([=, this]), because
    // they run after the constructor has returned and a reference to it would dangle.
    const auto before_reply = [this] { return !tables().is_open(restrictions); };
    allow_close();
    set_body(Column{
        vin_row({button("cmdSend", "Odeslat", [this] { send(); }).as_default()}),
        Row{grdCategories_.tall(), grdPackets_.tall().wide()},
        Group{"Restrikce:",
              Cells{
                  {label("lblOmezeniCaption", "Omezení:").visible_when([=, this] {
                       return before_reply() || !restriction().isEmpty();
                   }),
                   label("lblOmezeni", [this] { return restriction(); }).wrapped()},
                  {label("lblMotorCaption", "Motor:").visible_when([=, this] {
                       return before_reply() || !motor().isEmpty();
                   }),
                   label("lblMotor", [this] { return motor(); })},
              }},
        cover.message_line(),
        Row{Stretch{}, exit_button("cmdKonec")},
    });
    categories_.go_top();
    grdCategories_->setFocus();
}

void frm_test_getcarservicepacketset::send()
{
    // On refusal vin_passes() has already marked the box, so nothing more is to be done here.
    if (!vin_passes())
        return;
    query(car_service_packets(context(), {.VIN = vin()}), {._odesilat = reports_this_attempt(workstation())});
    // The packet tables are worked on only behind this check. Without the reply table, the grids
    // and counts stay as they were.
    if (tables().is_open("x_GetCarSerPacSet"))
        grdnastav2();
}

void frm_test_getcarservicepacketset::grdnastav2()
{
    // Fills and shows the result in a fixed order: descriptions, counts, binding, then the link
    // between the grids. The counts have to see all packets, so they come before the link narrows
    // the list to one category.
    tables().table("x_GetCarSerPacSet").go_top();
    const std::optional<Table> found = tables().find(packets);
    if (!found)
        return;
    const Table& listed = *found;
    // A filter still set on the table would hide packets from the two loops below, which would
    // then leave descriptions unjoined and counts too low.
    listed.set_filter({});
    for (const TableRow& packet : listed.rows()) {
        // A missing restriction is passed on as an empty text, for which packet_view() returns the
        // bare description. The search runs anew for each packet.
        const std::optional<TableRow> restriction = restriction_of(tables(), packet);
        listed.update(packet.number(),
                      {{"ViewDesc",
                        packet_view(packet["Desc"].text(), restriction ? (*restriction)["Desc"].text() : QString{})}});
    }
    for (const TableRow& category : categories_.rows()) {
        // The category's Key is matched with the packet's Cat without trailing blanks. Three
        // packets with Cat "12" give the category with Key "12  " a Pocet of 3; a category without
        // packets gets 0, which also wipes the count of an earlier VIN.
        const QString key = trim_end(category["Key"].text());
        categories_.update(category.number(), {{"Pocet", listed.count_if([&](const TableRow& packet) {
                                                    return trim_end(packet["Cat"].text()) == key;
                                                })}});
    }
    // Makes the first category current, so that the linked packet list starts with its packets.
    categories_.go_top();
    grdPackets_.bind(
        {tables(), packets},
        {
            column("Číslo SP", "SpNR"),
            column("Popis", [](const TableRow& row) { return Value{trim_end(row["ViewDesc"].text())}; }).wrapped(),
            column("Eco.", "Econ").centred(),
        });
    // Ties the packets to the category that is current in the other grid. The cursor goes to the
    // top only after this, so it lands on a packet of that category.
    grdPackets_.follows(grdCategories_, "Cat", "Key");
    listed.go_top();
    // Has to be set before refresh(), since the packet grid's visibility depends on it.
    packets_shown_ = true;
    refresh();
}

std::optional<TableRow> frm_test_getcarservicepacketset::current_restriction() const
{
    const std::optional<Table> listed = tables().find(packets);
    // No table yet, or a cursor past the end, as with a category that has no packets, both count
    // as no restriction.
    if (!listed || listed->eof())
        return std::nullopt;
    return restriction_of(tables(), listed->row());
}

QString frm_test_getcarservicepacketset::restriction() const
{
    const std::optional<TableRow> found = current_restriction();
    // Empty both when there is no restriction and when its description is blank; the labels need
    // no distinction, as they test for an empty text.
    return found ? trim((*found)["Desc"].text()) : QString{};
}

QString frm_test_getcarservicepacketset::motor() const
{
    // Searches again instead of keeping the row found for restriction(), so the two texts follow
    // the cursor without any stored state.
    const std::optional<TableRow> found = current_restriction();
    return found ? trim((*found)["MotorCode"].text()) : QString{};
}

} // namespace zur
