/*
 * Builds the console, a window of three pages whose buttons open the queries, downloads and file
 * imports of the program. The constructor notes the state of the workspace, builds the pages and
 * looks for the import folders; the destructor closes the tables and selects the former one again.
 * Buttons carry conditions that read the members later, so a folder found after the pages were
 * built, or an import done, decides whether a button can be pressed. `shown` holds the connection
 * values that the certificate page displays.
 */
#include "console/console_window.h"

#include "car/car_search_window.h"
#include "console/code_list_import.h"
#include "console/dealers_window.h"
#include "console/import_folders.h"
#include "console/packet_catalogue_window.h"
#include "console/progress_box.h"
#include "console/stock_codes.h"
#include "console/version_window.h"
#include "customer/search_window.h"
#include "customer/sync_window.h"
#include "helpers/logos.h"
#include "platform/core/text.h"
#include "queries/viewers/certificate_viewer.h"
#include "queries/viewers/configuration_detail_window.h"
#include "queries/viewers/prepaid_services_window.h"
#include "transport/transport_window.h"

#include <QEvent>

namespace zur {
namespace {

// `import_code_list` spells out the same file name itself. The two must agree, or the button would
// be enabled for a folder in which the import finds nothing.
constexpr auto code_list_file = "C_NV_TYP3.da0";
constexpr auto code_list_brand_folder = "016";

/// Runs `action` at a double-click anywhere in the widget, on its children too.
class DoubleClicks final : public QObject {
public:
    DoubleClicks(QWidget& widget, Action action) : QObject{&widget}, widget_{widget}, action_{std::move(action)}
    {
        // Only the widget itself is watched. A double-click on a child arrives here when the child
        // ignores it and Qt passes it on to the parent.
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* /*target*/, QEvent* event) override
    {
        // False leaves the event to its normal handling, so a disabled widget runs no action.
        if (event->type() != QEvent::MouseButtonDblClick || !widget_.isEnabled())
            return false;
        handle_input(widget_, action_);
        return true;
    }

private:
    QWidget& widget_;
    Action action_;
};

/// Shows the window that `create` made, modally; nothing when it made none.
template <typename Made>
void show_if_made(const Made& window)
{
    if (window)
        window->show_modal();
}

} // namespace

ConnectionSettings connection_settings(const Workstation& workstation)
{
    ConnectionSettings settings;
    // The fleet panel's values take the place of the host panel's.
    for (const Connection* panel : {workstation.goZUR, workstation.goZURFleet}) {
        // Either panel may be missing. With both present the fleet panel comes second and replaces
        // the whole structure, so values of the two are not mixed.
        if (!panel)
            continue;
        const SettingsRecord& record = *panel->Parametry;
        settings = {.Server = panel->endpoints.HTTPServer,
                    .BID = panel->BID,
                    .Country = panel->Country,
                    .Language = panel->Language,
                    .OrgId = record.OrgId,
                    .ClientId = record.ClientId,
                    .ServerSOAP = panel->endpoints.HTTPServerSOAP,
                    .Host = panel->endpoints.HTTPHostSOAP,
                    .Certificat = record.Certificat,
                    .dealer_code = record.p_korvel};
    }
    // The portal address replaces `Server` and nothing else. Without a panel it is ignored, and
    // all values stay empty.
    if (const QString portal = portal_endpoint(workstation); !portal.isEmpty() && workstation.panel())
        settings.Server = portal;
    return settings;
}

// `customer_and_car_page` reads `Z_ID` while `Pageframe1` is being initialised, so `Z_ID` must be
// declared before it in the class. The import folders are still unset at that moment, which is why
// the buttons test them through functions and not by value.
frm_all_zur::frm_all_zur(Workstation& workstation, QString VIN, qint64 Z_ID)
    : Window{workstation.desktop, "frm_all_zur", "WS ZUR"},
      workstation_{workstation},
      VIN{std::move(VIN)},
      Z_ID{Z_ID},
      UsedCursor{workstation.workspace()},
      OldAlias{workstation.workspace().selected_alias()},
      Pageframe1{"Pageframe1",
                 {
                     {"Zákazník, Vozidlo", customer_and_car_page()},
                     {"Servisní služby, číselníky", reference_data_page()},
                     {"Certifikát", certificate_page()},
                 }},
      shown{connection_settings(workstation)}
{
    const SystemObject& gokh = workstation.gokh();
    const QString drive = drive_root_of(workstation.host.working_folder());
    // The search runs once, when the console opens. An empty result keeps the import button
    // disabled.
    _cesta = find_import_folder(gokh, code_list_file, code_list_brand_folder, drive);
    for (std::size_t position = 0; position < std::size(recall_brands); ++position) {
        // `recall_brands`, `recall_folders` and `recalls_done_` share one index, so a brand's
        // folder and its done mark are found at the brand's own position.
        const RecallBrand& brand = recall_brands[position];
        recall_folders[position] = find_import_folder(gokh, brand.file("def"), brand.brand_folder, drive);
    }

    const Label test_server = label("lblTest", "TESTOVACÍ SERVER").bold().colour(colours::alarm);
    if (!gokh.ZUR_TEST)
        test_server->hide();
    set_body(Column{
        Row{picture(brand_logo(workstation.host)).named("Image1"), Stretch{}, test_server, Stretch{},
            picture(zur_logo(workstation.host)).named("Image2")},
        Pageframe1,
        Row{Stretch{}, exit_button()},
    });
}

frm_all_zur::~frm_all_zur()
{
    // The tables go first and the selection is restored last. The former table may have been
    // closed in the meantime, hence the test before selecting it.
    UsedCursor.closdataall();
    Workspace& workspace = workstation_.workspace();
    if (!OldAlias.isEmpty() && workspace.is_open(OldAlias))
        workspace.select(OldAlias);
}

LayoutItem frm_all_zur::customer_and_car_page()
{
    const QString synchro_tip = "Zobrazení údajů zákazníka " + QString::number(Z_ID) + " a porovnání s údaji v ZUR";
    return Row{
        Group{"Zákazník",
              Column{
                  button("cmdGetCustomerSet", "Dotaz za zákazníka", [this] { cmdGetCustomerSet(); })
                      .tip("GetCustomerSet"),
                  button("cmdPorovnat", "Synchro nizace", [this] { cmdPorovnat(); })
                      .tip(Z_ID != 0 ? synchro_tip : QString{})
                      .enabled_when([this] { return Z_ID != 0; }),
                  Stretch{},
              }}
            .named("grpZakaznik"),
        Group{"Vozidlo",
              Column{
                  button("cmdGetCarSet", "Dotaz za vozidlo", [this] { cmdGetCarSet(); }),
                  button("cmdPakety", "Dotaz za pakety", [this] { cmdPakety(); }),
                  button("Command1", "Předplacený servis", [this] { Command1(); }),
                  button("cmdConfig", "Konfigurace vozidla", [this] { cmdConfig(); }),
                  Stretch{},
              }}
            .named("grpVozidlo"),
    };
}

LayoutItem frm_all_zur::reference_data_page()
{
    LayoutItems imports{
        button("cmdKmenDat", "Číselník vozidel", [this] { cmdKmenDat(); })
            .tip(QString{"Kmenová data ze souboru "} + code_list_file)
            .enabled_when([this] { return !_cesta.isEmpty() && !code_list_done_; }),
    };
    for (std::size_t position = 0; position < std::size(recall_brands); ++position) {
        const RecallBrand& brand = recall_brands[position];
        // `position` is captured by value, because the functions run long after the loop has
        // ended.
        imports.push_back(button(brand.button, brand.caption, [this, position] { cmdAkce(position); })
                              .tip(brand.tip())
                              .enabled_when([this, position] {
                                  return !recall_folders[position].isEmpty() && !recalls_done_[position];
                              }));
    }
    imports.push_back(Stretch{});
    return Row{
        Group{"Z ZUR",
              Column{
                  button("cmdGetDealers", "Seznam dealerů", [this] { cmdGetDealers(); }).tip("GetDealers"),
                  button("cmdGetPakets", "Skupiny paketů", [this] { cmdGetPakets(); }),
                  Stretch{},
              }}
            .named("grpZUR"),
        Group{"Ze souborů \"Kmenová data\"", Column{imports}}.named("grpSoubory"),
    };
}

LayoutItem frm_all_zur::certificate_page()
{
    const auto value = [this](const QString& name, QString ConnectionSettings::*member) {
        // The label asks for the value anew through the member pointer, so changing `shown` and
        // refreshing the window is enough to change the display.
        return label(name, [this, member] { return shown.*member; });
    };
    const Group Container1 =
        Group{
            {},
            Column{
                value("txtServer", &ConnectionSettings::Server).caption("Server"),
                value("txtBID", &ConnectionSettings::BID).caption("BID"),
                value("txtCountry", &ConnectionSettings::Country).caption("Country"),
                value("txtLanguage", &ConnectionSettings::Language).caption("Language"),
                value("txtOrgId", &ConnectionSettings::OrgId).caption("Org ID"),
                value("txtClientId", &ConnectionSettings::ClientId).caption("Client ID"),
                value("txtServerSOAP", &ConnectionSettings::ServerSOAP).caption("ServerSOAP"),
                value("txtHost", &ConnectionSettings::Host).caption("Host"),
                value("txtCertificat", &ConnectionSettings::Certificat).caption("Certificat"),
                value("txtKodDealera", &ConnectionSettings::dealer_code).caption("Kód dealera"),
            },
        }
            .named("Container1");
    // The filter has the widget as its QObject parent and is deleted along with it, so nothing
    // here keeps the pointer.
    new DoubleClicks{*Container1, [this] { Container1_DblClick(); }};
    return Column{
        Container1,
        Row{button("cmdGetVersionInfo", "Version Info", [this] { cmdGetVersionInfo(); }).tip("GetVersionInfo"),
            button("cmdCertificate", "Certifikát", [this] { cmdCertificate(); }), Stretch{}},
        Stretch{},
    };
}

void frm_all_zur::cmdGetCustomerSet()
{
    show_if_made(frm_free_getcustomerset::create(workstation_, {}, false));
}

void frm_all_zur::cmdPakety()
{
    std::unique_ptr<ServicePacketList> list;
    // Without the host's brand module there is no list to ask.
    if (guarded([&] { list = workstation_.host.fep_pakety_016(); }) || !list)
        return;
    // Without a VIN the query keeps its default `vin`.
    PackageListQuery parameters;
    if (!VIN.isEmpty())
        parameters.vin = VIN;
    list->_get_package_list(parameters);
}

void frm_all_zur::cmdGetCarSet()
{
    open_car_search(workstation_, trim(VIN));
}

void frm_all_zur::cmdPorovnat()
{
    const auto window = _insertupdatecustomer::create(workstation_);
    if (!window)
        return;
    // Both switches have to be set before `DO`, which starts the work. `Z_ID` is passed on
    // unchecked; the button's condition has already ruled out 0.
    window->Automat = true;
    window->View_Only = true;
    window->DO(Z_ID);
}

void frm_all_zur::Command1()
{
    show_if_made(frm_getprepaidservicebusinesscase::create(workstation_, trim(VIN)));
}

void frm_all_zur::cmdConfig()
{
    show_if_made(frm_test_getconfigorcommissiondetail::create(workstation_));
}

void frm_all_zur::cmdGetDealers()
{
    download_dealers(workstation_);
}

void frm_all_zur::cmdKmenDat()
{
    cntmessbox goInfo{*this, zur_logo(workstation_.host)};
    // An import that ran disables its button for as long as this console is open, even if it
    // failed or found no file. After `not_run`, when the table could not be had exclusively, the
    // button stays usable for another try.
    if (import_code_list(workstation_, _cesta, [&](const QString& text) { goInfo.zapis_txt(text); }) !=
        ImportOutcome::not_run)
        code_list_done_ = true;
}

void frm_all_zur::cmdGetPakets()
{
    update_packet_catalogue(workstation_);
}

void frm_all_zur::cmdAkce(std::size_t position)
{
    // The done mark belongs to one brand, so the buttons of the other brands stay as they are.
    if (import_recalls(workstation_, *this, recall_brands[position], recall_folders[position]) !=
        ImportOutcome::not_run)
        recalls_done_[position] = true;
}

void frm_all_zur::cmdGetVersionInfo()
{
    show_if_made(frm_test_getversioninfo::create(workstation_));
}

void frm_all_zur::cmdCertificate()
{
    frm_free_certifikat{workstation_}.show_modal();
}

void frm_all_zur::Container1_DblClick()
{
    // The work reports its progress in the Host label. `shown` is the window's own copy, so the
    // panels' settings are not changed, but the label keeps the last text afterwards. `refresh`
    // and `catch_up` follow each text so that it appears while the work is still going on.
    fill_stock_codes(workstation_, UsedCursor, [this](const QString& text) {
        shown.Host = text;
        refresh();
        workstation_.desktop.catch_up();
    });
}

void show_console(Workstation& workstation, const QString& VIN, qint64 Z_ID, int page)
{
    // A local object: when the modal run ends, its destructor puts the workspace back before the
    // caller goes on.
    frm_all_zur console{workstation, VIN, Z_ID};
    // Any number but 2 opens the first page, so 3 does not lead to the certificate page. The page
    // is chosen before `show_modal`, which returns only after the window has closed.
    console.Pageframe1.show_page(page == 2 ? 2 : 1);
    console.show_modal();
}

void open_console(Workstation& workstation, int page)
{
    // With customer 0 the comparison button is disabled, and the car queries start without a VIN.
    show_console(workstation, {}, 0, page);
}

} // namespace zur
