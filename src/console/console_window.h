#pragma once

// The administration console "WS ZUR": the look-ups of customers, cars, packets and configurations, the downloads and
// imports of the reference data, and the connection settings in force. Both panels' pictures open it, and so does the
// start-up when the reference data is stale, on the page of the downloads:
//
//     show_console(workstation, VIN, Z_ID);

#include "console/recall_import.h"
#include "helpers/used_cursor.h"
#include "platform/ui/window.h"

#include <array>

namespace zur {

/// What page 3 shows of the connection: the values of the host panel, or of the fleet panel when that is mounted too.
/// All empty without a panel.
struct ConnectionSettings {
    /// The servlet endpoint, or the developer's portal to which the transport then posts.
    QString Server;
    QString BID;
    QString Country;
    QString Language;
    QString OrgId;
    QString ClientId;
    QString ServerSOAP;
    QString Host;
    QString Certificat;
    /// "Kód dealera", `p_korvel`.
    QString dealer_code;
};
ConnectionSettings connection_settings(const Workstation& workstation);

/// `frm_all_zur`, "WS ZUR": three pages, "Zákazník, Vozidlo", "Servisní služby, číselníky" and "Certifikát". It opens
/// always, shows no message of its own, and lives in the host's shared default workspace.
class frm_all_zur final : public Window {
    // First, since the pages are made with it.
    Workstation& workstation_;

public:
    /// `VIN` may be empty, `Z_ID` 0 for no customer. The import buttons look for their delivery files now, once.
    frm_all_zur(Workstation& workstation, QString VIN, qint64 Z_ID);
    /// Closes the tables in `UsedCursor` and selects again the table that was selected when the console opened.
    ~frm_all_zur() override;

    QString VIN;
    qint64 Z_ID = 0;
    /// The result tables that the console owns: those of the stock code fill.
    zur::UsedCursor UsedCursor;
    /// The table selected when the console opened.
    QString OldAlias;
    /// The import folder of the vehicle code list; empty when no folder holds its file.
    QString _cesta;
    /// The import folder of each recall button, in the order of `recall_brands`; empty when no folder holds the
    /// button's definition file. The two buttons of one brand folder each read where their own file was found.
    std::array<QString, std::size(recall_brands)> recall_folders;

    /// `Pageframe1`. An opener may show page 2 before it shows the console.
    Pages Pageframe1;
    /// Page 3, as it was filled when the console opened. `Host` is also the progress line of the stock code fill.
    ConnectionSettings shown;

    // What the buttons do.

    /// The customer search with empty criteria, offering no "Převzít".
    void cmdGetCustomerSet();
    /// The host's service-packet list, with the VIN as it was given.
    void cmdPakety();
    /// The car search, with the trimmed VIN in its entry box.
    void cmdGetCarSet();
    /// The customer synchronisation window in view-only mode: it shows the host customer beside its ZUR link, and
    /// sends, writes and searches nothing.
    void cmdPorovnat();
    void Command1();
    void cmdConfig();
    void cmdGetDealers();
    void cmdKmenDat();
    void cmdGetPakets();
    /// The recall import of the brand at `position` in `recall_brands`.
    void cmdAkce(std::size_t position);
    void cmdGetVersionInfo();
    void cmdCertificate();
    /// A double-click on the frame `Container1` of page 3: the new-car stock code fill.
    void Container1_DblClick();

private:
    LayoutItem customer_and_car_page();
    LayoutItem reference_data_page();
    LayoutItem certificate_page();

    /// An import has run, and its button stays disabled until the console opens again.
    bool code_list_done_ = false;
    std::array<bool, std::size(recall_brands)> recalls_done_{};
};

/// Opens the console modally on `page` (2 shows "Servisní služby, číselníky", anything else the first), and returns
/// when the user has left it with "Konec".
void show_console(Workstation& workstation, const QString& VIN, qint64 Z_ID, int page = 1);

/// What the panels' picture and the start-up's reminder open: the console without a VIN or a customer.
void open_console(Workstation& workstation, int page);

} // namespace zur
