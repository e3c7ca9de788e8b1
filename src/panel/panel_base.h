#pragma once

// What the host panel and the fleet panel share: the establishment's settings, the certificate test, the queue rows
// with their context, the one way in which a queued row is sent, and the queries offered to the host.

#include "businesscase/case_windows.h"
#include "car/assignment_window.h"
#include "car/car_window.h"
#include "car/location_windows.h"
#include "customer/sync_window.h"
#include "helpers/used_cursor.h"
#include "panel/queue.h"
#include "platform/core/error.h"
#include "queries/panel_queries.h"
#include "workstation/workstation.h"

#include <QWidget>

#include <optional>

namespace zur {

/// The panel's background, which shows its state.
namespace panel_colours {
constexpr QColor failed{255, 0, 0};            ///< the certificate test failed at start-up
constexpr QColor queue_waiting{255, 231, 206}; ///< the runner found open queue rows
constexpr QColor test_mode{232, 208, 255};
constexpr QColor normal{242, 255, 249};
constexpr QColor queue_open{128, 128, 128};
constexpr QColor queue_unavailable{255, 255, 255};
} // namespace panel_colours

/// Where the two panels differ in their construction.
struct PanelTraits {
    /// The beginning of the developers' messages about an establishment without the brand: "Provozovna není Ferok".
    QString not_ours;
    /// Takes the establishment's record from the host's brand settings when the host keeps them.
    bool brand_settings = true;
    /// The host's company code puts it into test mode when it begins with the maker's, rather than equals it.
    bool company_code_prefix = true;
    /// The organisation ids of the 401 list are served under `BID` "401".
    bool bid401 = true;
    /// Where the workstation publishes the panel while it is mounted.
    Connection* Workstation::*mount = &Workstation::goZUR;
    /// Which result tables its queries put on their first rows.
    Positioning positioning = Positioning::with_main_table;
};

/// The base of both panels: a small container on the host's main screen, and the connection that every request of the
/// component takes its values from.
///
/// Its queue-row context describes one row at a time: the row being written, or being sent. `write_record` takes the
/// row from it, `close_record` and `error_record` find the row again by `Radek` and its keys.
class PanelBase : public QWidget, public Connection {
public:
    ~PanelBase() override;

    Workstation& workstation;

    // The queue-row context. The host knows these names with a leading underscore (`_Z_ID`), which C++ keeps for
    // itself before a capital.

    qint64 Z_ID = 0;    ///< host customer id
    qint64 V_ID = 0;    ///< host vehicle id
    QString CZAK;       ///< host order or document number
    qint64 ID_DOkl = 0; ///< host document id; after an insert of interface version 2 the ZUR business-case id
    QString Sluzba;     ///< the service code
    QString AddParam;   ///< the payload
    QString CESTA_DATA; ///< the data folder of the used-car or rental module
    int Radek = 0;      ///< the record number of the row in hand; 0 when none
    QString VIN;        ///< the car of an artificial location update

    // The results of the last send.

    qint64 ZUR_CustID = 0;
    qint64 ZUR_CarID = 0;
    qint64 ErrorCode = 0;
    QString ErrorMessage;
    bool Odeslani_ok = false;      ///< the last send succeeded and closed its row
    std::optional<Error> ErrInser; ///< why the last queue write failed

    // Send control.

    bool Automat = false;       ///< the send runs without the user
    bool Ukonceni = false;      ///< the customer window stays up after a failed send
    bool neodeslat_IBC = false; ///< hold this business case back: an earlier one of the same document is open

    // Queries.

    QString rcval;
    QString rcmsg;
    /// The result tables that the panel closes when it goes.
    zur::UsedCursor UsedCursor;
    bool Close_Cursor = true;

    // The eight read-only queries that each panel offers the host, with its own identity; nothing inside the
    // component calls them. The outcome is in `rcval` and `rcmsg`, the data in the result tables, on their first rows.

    void get_car_det(const QString& vin);
    void get_car_set(const QString& vin);
    void get_cars_on_road();
    /// An empty VIN sends nothing.
    void get_car_price_detail(const QString& vin);
    /// False, with -99 "Nepředán parametr vozidla", without criteria.
    bool get_car_service_packet_set(const std::optional<PacketCriteria>& criteria);
    void get_config_or_commission_detail(const QString& configuration);
    void get_car_description_set(const QString& configuration);
    /// Shows the contracts in their viewer when this call found some.
    void get_car_orde_info_set(const QString& vin);
    /// Closes the tables of `UsedCursor`, which keeps their names.
    void close_usedcursor();

    // Housekeeping.

    /// The table selected before the queue table was opened.
    QString OldAlias;
    /// Host ticks counted since the last look at the queue.
    int _pocet = 0;

    /// The codes that the panel sends, with their send methods.
    std::vector<ServiceCode> codes = service_codes();

    /// Whether the establishment reports business cases in interface version 2. Asked afresh at every call.
    bool _is_ibc2() const;

    /// True when the configured certificate is in the user's store and valid today. Tells the user what it finds.
    /// Raises when the store cannot be read.
    bool TestCert();

    // The queue table. Each operation opens it and closes it again.

    /// Opens the queue table as `ZUR`, without selecting it; true when open. The panel turns grey, or white. Judges at
    /// once whether rows of this opening can be recorded (`refusal`).
    bool use_zur();
    /// Why rows of the queue cannot be written, closed or failed here, as last found: by the last opening (it failed,
    /// or `recording_refusal` refuses the table), or by a write after a send that failed. Nothing when they can.
    const std::optional<Error>& refusal() const { return refusal_; }
    /// Closes it, selects `OldAlias` again when that is still open, and shows the normal or the test colour.
    void close_zur();
    /// Appends the context as a new row, on the disk before it returns, and sets `Radek`. False when the table
    /// cannot be opened, when its rows could not be recorded (`refusal`), when the code, the document or the data
    /// folder is longer than its field, or when the row cannot be written; `ErrInser` says why in each case.
    bool write_record();
    /// Marks the context's row sent, in the queue and, when it is the current row there, in the snapshot `c_ZUR`.
    /// False, and nothing written, when the row is finished already or no longer has the context's keys. Clears the
    /// keys of a row it has closed; `Radek` always.
    bool close_record();
    /// Records a failed attempt on the context's row by the retry rule, on the same terms as `close_record`.
    bool error_record();
    /// "Požadavek na odeslání do ZUR se nepodařilo zapsat", with the reason in `ErrInser` if any.
    void errmsg();
    /// Clears the context after a send; `Radek` and `Automat` stay.
    void _after_reset_param_all();
    /// Puts a row of the queue, or of its snapshot, into the context, to be sent again: its keys, code, payload, record
    /// number and data folder (none where the table has no field for it).
    void take_queue_row(const TableRow& row);
    /// With the queue open: the queue table.
    Table queue_table() const;

    // The host's hooks of business cases (business_case_hooks.cpp). Each writes its event as a queue row and sends it
    // at once; an empty number or a document id of 0 writes nothing. Interface version 2 or 1 as `_is_ibc2` says.

    /// A workshop order was closed: "I23", or "IB3".
    void _after_close_order(const QString& CZAK);
    /// A workshop order was cancelled: "D23", or "DB3".
    void _after_delete_order(const QString& CZAK);
    /// The invoice of a new-car sale was issued: "I20" for "I_" and the id, or "IB0" for the id.
    void _after_close_newcar(qint64 ID_DOkl);
    /// The credit note of a new-car sale was issued: "D20", or "DB0".
    void _after_delete_newcar(qint64 ID_DOkl);
    /// The used-car module sold a car: "I11" for the contract number, with the module's data folder when the host
    /// gives one (an empty one lets the builder find the module's data itself).
    void _after_close_used_car(const QString& CZAK, const std::optional<QString>& folder = {});
    /// The sale was cancelled: "D11".
    void _after_delete_used_car(const QString& CZAK, const std::optional<QString>& folder = {});
    /// A counter sale was closed: "I12" for the receipt, in either interface version.
    void _after_close_sell_parts(const QString& CZAK);
    /// It was cancelled: "D12".
    void _after_delete_sell_parts(const QString& CZAK);
    /// The rental module closed a rental: "I13" for "F_" and the invoice number, or the contract number.
    void _after_close_rent_car(const QString& CZAK, const std::optional<QString>& folder = {});
    /// It was cancelled: "D13".
    void _after_delete_rent_car(const QString& CZAK, const std::optional<QString>& folder = {});

    /// The business-case sender windows, by which the business-case codes are sent.
    CaseWindows case_windows = zur::case_windows();

    /// Queue rows that could not be read, by record number, with the table layer's error; 0 stands for the table.
    using UnreadableRows = std::vector<std::pair<int, Error>>;

    /// With the queue open: the rows that pass `wanted`, in record order, as the work table `c_ZUR`, each with its
    /// record number and, when `labelled`, its display label. A field that cannot be read stays blank there, for the
    /// send reads the row again, and the row is noted in `partial`; a row that `wanted` cannot judge is left out and
    /// noted in `unreadable`.
    OpenTable take_snapshot(const RowTest& wanted, bool labelled, UnreadableRows* unreadable = nullptr,
                            UnreadableRows* partial = nullptr);
    /// With the queue open: how many rows are not known to be finished, those that cannot be read included.
    int count_unfinished() const;

    // The host's hooks. Each writes its event as a queue row and sends it at once; none returns anything.

    /// A customer card was saved: "IUC", sent with the customer window kept up after a failed send. Nothing for 0.
    void _after_edit_custcards(qint64 z_id);
    /// A car was saved: "IUV". Nothing for 0.
    void _after_edit_car(qint64 v_id);
    /// A car is to be assigned to its holder and leasing company: "ACC". Nothing for 0.
    void _assigncartocustomer(qint64 v_id);
    /// A car changed location: "UCL", whose payload carries today as its stamp. Also for a vehicle id of 0.
    void _after_change_location(const CarLocation& location);
    /// A location change was withdrawn: "CCL", as `_after_change_location`.
    void _after_cancel_change_location(const CarLocation& location);

    // The send methods of the service codes, on the context's row.

    /// "IUC": `_insertupdatecustomer` for `Z_ID`, with the panel's `Ukonceni`; keeps the ZUR customer id it returns.
    void edit_cust();
    /// "IUV": `_insertupdatecar` with the host car id; takes the ZUR car id that it hands back.
    void edit_car();
    /// "ACC": `_assigncartocustomer` with the host car id.
    void ass_c_c();

    /// "UCL": `_updatecarlocation` with the payload.
    void updatecarlocation();
    /// "CCL" and "CUC": `_cancelupdatecarlocation` with the payload.
    void cancelupdatecarlocation();
    /// The artificial location update after ZUR refused a new-car sale with -122: `_updatecarlocation` for `V_ID` and
    /// `VIN`, dated yesterday, in batch mode. Writes no queue row; leaves the update's failure, or the error that made
    /// its window, in `ErrorCode` and `ErrorMessage`, and `Odeslani_ok` false.
    void _umele_ucl();

    /// The caller's side of the sender-window contract, for the send method of a code: makes the window, guarded,
    /// passes on `Automat` and what `inputs` sets, calls `DO(key)`, takes `ErrCode` and `ErrMessage` and what
    /// `results` copies, and closes the row when the window reports `Odeslani_OK`, or records a failed attempt. A
    /// window that cannot be made counts a failed attempt with the error that prevented it, or with the context's.
    template <typename Sender>
    void send_through(const Value& key, const std::function<void(Sender&)>& inputs = {},
                      const std::function<void(Sender&)>& results = {});

    /// What every host hook does once it has put its event into the context: writes the row and sends it at once, with
    /// `Automat` on (and `Ukonceni` as given) for the length of the send, or tells the user that the row could not
    /// be written and sends nothing; then clears the context.
    void queue_and_send(bool ukonceni = false);

    /// Sends the row in the context by the send method of its code, while holding a lock on the row that no other
    /// opening, workstation or process can have at the same time. The row is read again first: one that somebody
    /// else holds, that is finished, or whose code or document differ is passed over and nothing is recorded (a
    /// finished one is marked so in the snapshot `c_ZUR` too). A code without a send method, an error raised inside
    /// one, and a row that cannot be read count as a failed attempt. False when the row was passed over.
    ///
    /// Nothing is sent from a queue that could not record the outcome (`recording_refusal`), nor from one that cannot
    /// be opened or locked at that moment. That refusal, and an
    /// outcome that could not be written into the row, go with the row's number to `untold` when it is given, and are
    /// otherwise told at once in the write-failure message (`errmsg`).
    bool send_row(const ServiceCode& code, QStringList* untold = nullptr);

    /// The queue table's path on this machine.
    QString queue_path() const;
    /// The state that the background shows.
    QColor state_colour() const { return colour_; }
    void set_state_colour(QColor colour);

protected:
    PanelBase(Workstation& workstation, PanelTraits traits);

    /// The panel's construction: resolves the settings, decides test mode and the endpoints and, when no certificate
    /// is configured, has the user choose one. False to refuse the panel, after telling why.
    bool Init();
    /// Publishes the panel in the workstation.
    void mount();
    /// Puts the panel, at its final size, at the bottom right of the main screen, 10 points above the bottom edge:
    /// 4 points left of the host's own container, or of the component's other panel when that is mounted already
    /// (mounted at one spot, one panel would hide the other's state), else 4 points from the right edge.
    void place_on_screen();

    /// In development mode only.
    void tell_developer(const QString& text) const;
    /// In development mode or test mode.
    bool tells_failures() const;

private:
    struct Claim {
        Table table;
        RowLock lock;
        /// Why the row could not be read; it is then recorded as a failed attempt, and not sent.
        std::optional<Error> unreadable;
    };

    /// Puts a hook's event into the context, in place of anything left there.
    void take_event(const QString& code, qint64 z_id, qint64 v_id, const QString& payload = {});

    std::optional<SettingsRecord> settings_row();
    std::shared_ptr<SettingsRecord> brand_settings_record();
    bool in_test_mode() const;
    bool matches(const TableRow& row) const;
    void require_queue() const;
    /// Writes what `change` makes of the context's row into that row, and the same into its snapshot row. False when
    /// the queue cannot be opened, or the row is missing, finished or no longer the context's. Why a row that is there
    /// was not written goes to `unrecorded_`.
    bool update_row(const std::function<Record(const TableRow&)>& change);
    /// With the queue open: `visit` for every row, in record order. A record that cannot be read, and one that `visit`
    /// raises for, is passed over and noted in `unreadable`, and holds back none after it.
    void each_row(const std::function<void(const TableRow&)>& visit, UnreadableRows& unreadable) const;
    /// Puts a business case's event into the context; false when `key` is empty and there is nothing to queue.
    bool take_case(const QString& code, const QString& key, qint64 document);
    /// The current row of `c_ZUR` when it is the context's row.
    std::optional<Table> snapshot_of_context() const;
    /// Takes the lock of the context's row and refreshes the context from the row; nothing when it is to be passed
    /// over, or when the queue cannot be opened here or refuses to record (`refusal`, and `unrecorded_` says why).
    std::optional<Claim> claim_row();
    /// Runs a query of the shared set, and takes its result pair and its tables.
    template <typename Query>
    void query(Query&& run);

    PanelTraits traits_;
    QColor colour_;
    /// The queue table while it is open.
    std::optional<OpenTable> zur_;
    /// The opening that holds the lock of the row being sent. While it lives, the queue is opened through it.
    std::optional<Claim> claim_;
    std::optional<Error> refusal_;
    /// Why the last change of a row, or the last claim of one, was not written, naming the row.
    std::optional<Error> unrecorded_;
    PanelQueries queries_;
};

template <typename Sender>
void PanelBase::send_through(const Value& key, const std::function<void(Sender&)>& inputs,
                             const std::function<void(Sender&)>& results)
{
    Odeslani_ok = false;
    std::unique_ptr<Sender> window;
    if (const std::optional<Error> error = guarded([&] { window = Sender::create(workstation); })) {
        ErrorCode = error->number;
        ErrorMessage = error->message;
    }
    if (!window) {
        error_record();
        return;
    }
    window->Automat = Automat;
    if (inputs)
        inputs(*window);
    window->DO(key);
    ErrorCode = window->ErrCode;
    ErrorMessage = window->ErrMessage;
    if (results)
        results(*window);
    Odeslani_ok = window->Odeslani_OK;
    window.reset();
    if (Odeslani_ok)
        close_record();
    else
        error_record();
}

/// The host panel's name for the work table of queue rows.
inline constexpr QStringView snapshot_alias = u"c_ZUR";

} // namespace zur
