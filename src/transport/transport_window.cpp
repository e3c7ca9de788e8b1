/*
 * Carries one call to ZUR from request to parsed result, in a small window that shows its
 * progress. `create` decides whether sending is possible at all and returns no window otherwise.
 * `DO` guards `dispatch`, which finds the parse method, takes a canned reply or posts the request,
 * parses what came back and copies the outcome into the window's public fields. Failures meet in
 * `report_failure`, which writes the logs and, if wanted, unfolds the error box. The labels read
 * the window's fields, so a change of state is followed by `repaint_now`.
 */
#include "transport/transport_window.h"

#include "helpers/logos.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "transport/archive.h"
#include "transport/block_window.h"
#include "transport/error_log.h"
#include "transport/operations.h"
#include "transport/replies/parse_methods.h"

#include <QStringDecoder>

namespace zur {
namespace {

// The window keeps a fixed size: 65 high while the call runs, and 300 once `report_failure`
// unfolds the error box.
constexpr int running_height = 65;
constexpr int error_height = 300;
constexpr int window_width = 560;

namespace backgrounds {
/// The developer's own endpoint of Server.par is in force.
constexpr QColor override_endpoint{255, 128, 255};
/// A canned reply stands in for ZUR.
constexpr QColor canned_reply{254, 215, 160};
/// ZUR found the request against its schema.
constexpr QColor invalid_request{255, 0, 0};
} // namespace backgrounds

constexpr QColor invalid_request_text{128, 0, 0};

using namespace operations;

// clang-format off
constexpr const Operation* known_operations[] = {
    &InsertUpdateCustomer, &GetAgreement, &GetCustomerDetail, &GetCustomerSet, &GetCustomerToCar,
    &InsertUpdateCar, &AssignCarToCustomer, &UpdateCarLocation, &CancelUpdateCarLocation,
    &GetCarDetail, &GetCarPriceDetail, &GetCarSet, &GetCarsForCustomer, &GetCarsOnRoad,
    &GetCarServicePacketSet, &GetCarServicePacketCatalogVersionsSet, &GetCarServicePacketCatalogSet,
    &GetCarDescriptionSet, &GetCarOrderInfoSet,
    &InsertBusinessCase, &DeleteBusinessCase, &InsertBusinessCase2, &DeleteBusinessCase2,
    &GetConfigOrCommissionSet, &GetConfigOrCommissionDetail, &GetVersionInfo, &GetCodeBook, &GetDealers,
    &GetPrepaidServiceBusinessCase, &GetFleetContractSet, &GetFleetContractDetail, &GetOfferState,
    &InsertUpdateOffer, &GetCarsOnRoad2, &InsertCommission,
};
// clang-format on

/// Operations of the host's web-service log that this component does not have.
constexpr Operation foreign_operations[] = {{"GETORDERSFROMESHOP", 1637}, {"GETSUBSIDYSET", 1638}};

const Operation* find_operation(const QString& name)
{
    // A linear search; null means that the operation is unknown here, and `dispatch` then treats
    // it as a servlet call.
    for (const Operation* operation : known_operations)
        if (same_name(name, operation->name))
            return operation;
    return nullptr;
}

/// The maker's service account, the demo account and developers learn why nothing is sent.
bool sees_block_message(const Workstation& workstation)
{
    const SystemObject& gokh = workstation.gokh();
    const QString login = trim(gokh.uzi_uzjm);
    const QString service_login = trim(workstation.settings.maker_service_login);
    // The service login counts only when the setting is filled; otherwise a user with id -1 and a
    // blank login would match a blank setting.
    return (gokh.uzi_ID == -1 && !service_login.isEmpty() && login == service_login) ||
           (gokh.uzi_ID == -10 && login == "DEMO") || workstation.settings.development_mode;
}

/// A developer's reply may be a copy from the archive, in Windows-1250, or a file written in UTF-8.
QString canned_text(const QByteArray& bytes)
{
    // UTF-8 has to be tried first because it can fail: in Windows-1250 "í" is the single byte ED,
    // which before a plain letter is invalid UTF-8. The other way round, UTF-8 text would mostly
    // decode as Windows-1250 without an error, only garbled.
    QStringDecoder utf8{QStringConverter::Utf8};
    const QString text = utf8(bytes);
    return utf8.hasError() ? from_cp1250(bytes) : text;
}

/// " 95", "-95", "1429".
QString failure_code(qint64 lnchyba)
{
    // Three is a minimum width: 5 becomes two blanks and "5", while "1429" is not cut. Readers of
    // the code therefore trim it.
    return QString::number(lnchyba).rightJustified(3, ' ');
}

/// Lets a label give up width rather than widen the window.
Label yielding(const Label& label)
{
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label.wide();
}

} // namespace

// Gives the id under which the web-service log knows an operation. The component's own operations
// are searched first, then the foreign ones, so "GETORDERSFROMESHOP" yields 1637. The result 0
// means no id, and such a call is not written to that log.
int _pridel_lisluzba(const QString& operation)
{
    if (const Operation* known = find_operation(operation))
        return known->log_id;
    for (const Operation& foreign : foreign_operations)
        if (same_name(operation, foreign.name))
            return foreign.log_id;
    return 0;
}

std::unique_ptr<frmkomunik016> frmkomunik016::create(Workstation& workstation)
{
    // Stays empty on every early return below, so the caller sees a null pointer both when sending
    // is refused and when an error was raised.
    std::unique_ptr<frmkomunik016> window;
    const auto error = guarded([&] {
        SystemObject& gokh = workstation.gokh();
        if (const auto end = sending_blocked_until(gokh.cfn_systemroot, workstation.clock.now())) {
            if (sees_block_message(workstation))
                workstation.desktop.message("Blokované odesílání do " + QString::number(*end), Icon::stop, "ZUR", 3s);
            return;
        }
        const Connection* const host_panel = workstation.goZUR;
        const Connection* const fleet_panel = workstation.goZURFleet;
        // One mounted panel is enough, but each one that is mounted must have a certificate name.
        // `NEFUNGUJE` is asked of the host panel only.
        if (!host_panel && !fleet_panel)
            return;
        if (host_panel && (is_blank(host_panel->Parametry->Certificat) || host_panel->NEFUNGUJE))
            return;
        if (fleet_panel && is_blank(fleet_panel->Parametry->Certificat))
            return;
        // When both are mounted, the fleet panel's certificate is the one to present.
        const Connection& certified = fleet_panel ? *fleet_panel : *host_panel;
        // Test mode is only ever switched on here, never off, and on the shared system object. It
        // must be settled before the window is made, because `build` reads it for the test label.
        if (!gokh.ZUR_TEST && (has_prefix(gokh.ckodfirmy, workstation.settings.maker_company_code) ||
                               certified.Parametry->wants_test_server()))
            gokh.ZUR_TEST = true;
        window.reset(new frmkomunik016{workstation, certified});
    });
    if (error) {
        report_quietly(workstation.host, "frmkomunik016", *error);
        return nullptr;
    }
    return window;
}

QString portal_endpoint(const Workstation& workstation)
{
    const QString& portal = workstation.settings.override_endpoint;
    // The file only has to exist; its content is not read here. The address itself comes from the
    // setting, and both are needed.
    if (portal.isEmpty() || !file_exists(join_path(workstation.host.working_folder(), "..\\Server.par")))
        return {};
    return portal;
}

frmkomunik016::frmkomunik016(Workstation& workstation, const Connection& certified)
    : Window{workstation.desktop, "frmkomunik016", "Komunikace s ZUR"},
      workspace{&workstation.workspace()},
      workstation_{workstation},
      error_label_{"Vrácený chybový kód"},
      error_caption_{label("lblerrcode", [this] { return error_label_; })},
      error_box_{new QPlainTextEdit},
      progress_{yielding(label("txtInfo", [this] { return Info; }))}
{
    const SystemObject& gokh = workstation.gokh();
    Host& host = workstation.host;

    archpath = join_path(gokh.cfn_systemroot, "Service\\ArchXML\\");
    make_folder(native_path(archpath));

    // A log that cannot be prepared only turns logging off; the call itself goes on.
    if (guarded([&] { _wslog = host.web_service_log().vytvor_LOG(); }))
        _wslog = false;
    _uzivatel = gokh.uzi_jmeno;
    // Taken before this window appears, while the active window is still the one it is to be
    // placed against.
    host_window_ = workstation.desktop.active_window();

    // May be dereferenced because `create` has made sure that a panel is mounted. The endpoints
    // come from this panel, but the certificate from `certified`, which is the fleet panel when
    // both are there.
    const Connection& panel = *workstation.panel();
    route.Server = panel.endpoints.HTTPServer;
    route.ServerSOAP = panel.endpoints.HTTPServerSOAP;
    route.HostSOAP = panel.endpoints.HTTPHostSOAP;
    route.Certificat = trim(certified.Parametry->Certificat);

    build();
    setWindowIcon(brand_icon(host));
    keep_on_top();
    setFixedSize(window_width, running_height);

    // This must follow the filling of the route, since it replaces the servlet address. The SOAP
    // address stays as the panel gave it.
    if (const QString portal = portal_endpoint(workstation); !portal.isEmpty()) {
        set_background(*this, backgrounds::override_endpoint);
        route.Server = portal;
    }
}

frmkomunik016::~frmkomunik016() = default;

void frmkomunik016::build()
{
    // The error box and its caption are part of the layout from the start but hidden, so that
    // `report_failure` only has to show them.
    error_box_->setObjectName("edtErr");
    error_box_->setReadOnly(true);
    error_box_->hide();
    error_caption_->hide();
    const Label test_server = label("lblTest", "TESTOVACÍ SERVER").bold().colour(colours::alarm);
    if (!workstation_.gokh().ZUR_TEST)
        test_server->hide();

    set_body(Column{
        Row{
            picture(brand_logo(workstation_.host)).named("Image1"),
            Column{
                Row{label("lblstav", "Stav:"), progress_, test_server},
                Row{label("txtSlutzba", [this] { return lcsluzba; }).bold(),
                    yielding(label("txtServer", [this] { return shown_server_; }))},
            }
                .wide(),
        },
        error_caption_,
        LayoutItem{error_box_, Qt::Horizontal | Qt::Vertical},
    });
}

void frmkomunik016::show()
{
    // Placed before it is on the screen, so that a window manager shows it nowhere else first.
    if (host_window_)
        appear_at_top(host_window_->frameGeometry().top());
    Window::show();
    repaint_now();
}

// Returns 0 for success, -1 for a failure and -999 for a SOAP service that cannot be called in
// test mode. Details are left in `rcval`, `rcmsg`, `lnchyba` and `lcchyba`.
int frmkomunik016::DO(const QString& operation, const QString& request, const QString& service)
{
    int result = -1;
    const auto error = guarded([&] { result = dispatch(operation, request, service); });
    if (!error)
        return result;
    // Nothing that the window meets may reach its caller.
    report_quietly(workstation_.host, "frmkomunik016.DO", *error);
    // A failure text that is already set is kept, because it tells more of the cause than the
    // error raised after it.
    if (lcchyba.isEmpty()) {
        lnchyba = error->number;
        lcchyba = error->message;
    }
    rcval = failure_code(lnchyba);
    rcmsg = lcchyba;
    // Reporting is guarded as well: it touches files, the log and the screen, and an error there
    // must not leave `DO`.
    guarded([&] { report_failure(); });
    return -1;
}

int frmkomunik016::dispatch(const QString& operation, const QString& request, const QString& service)
{
    rcval.clear();
    rcmsg.clear();
    lcsluzba = operation;
    lisluzba = _pridel_lisluzba(operation);
    lcLogFile = convloguppe(operation);
    // Every call gets its folder in the archive, also one that is turned away below for want of a parse method.
    const Archive archive{archpath, operation, workstation_.clock};
    shown_server_ = operation;
    // The name stands in the window before anything else happens, also for a call that goes no further.
    repaint_now();

    const ParseMethod parse = parse_method(operation);
    if (!parse) {
        // This exit does not go through `report_failure`: nothing is logged or unfolded, and
        // `rcval` and `rcmsg` stay empty.
        lnchyba = -1;
        lcchyba = "Služba neexistuje";
        return -1;
    }
    // Starts with the window's present failure pair and tables. Sending and parsing both work on
    // this object, and its results are copied back once parsing is over.
    Reply reply{
        .workspace = *workspace,
        .savearch = StageStore{archive},
        .lnchyba = lnchyba,
        .lcchyba = lcchyba,
        .UsedCursor = UsedCursor,
    };

    Info = "Volání služby " + operation;
    repaint_now();
    desktop().pause(100ms);

    // A canned reply is parsed even where test mode would refuse the operation.
    const Operation* const known = find_operation(operation);
    // An operation that names a service goes by SOAP; all others, unknown ones included, go to the
    // servlet.
    const bool soap = known && known->service;
    if (!take_canned_reply(request, reply)) {
        _test.clear();
        // Nothing is posted or parsed in this case. The caller gets the code in `rcval` and the
        // reason in `rcmsg`.
        if (soap && !known->has_test_server && workstation_.gokh().ZUR_TEST) {
            rcval = "-999";
            rcmsg = lcchyba = "Služba nemá testovací server";
            lnchyba = -999;
            error_label_ = "Vrácený chybový kód";
            repaint_now();
            return -999;
        }
        // A service given by the caller goes before the one the operation names.
        if (soap)
            post_to_service(request, service.isEmpty() ? QString{known->service} : service, reply);
        else
            post(request, reply);
    }

    _test.clear();
    // Parsing runs even when the posting failed, so a parse method must cope with an empty reply
    // text. If it throws then, the failure pair from the posting is kept, as that came first.
    if (const auto error = guarded([&] { parse(reply); })) {
        report_quietly(workstation_.host, lcsluzba, *error);
        if (reply.lcchyba.isEmpty()) {
            reply.lnchyba = error->number;
            reply.lcchyba = error->message;
        }
    }
    _odpoved = reply._odpoved;
    rcval = reply.rcval;
    rcmsg = reply.rcmsg;
    lnchyba = reply.lnchyba;
    lcchyba = reply.lcchyba;
    UsedCursor = reply.UsedCursor;
    commissions = reply.commissions;

    // The text decides, not the number: any `lcchyba` makes the call a failure. After an empty
    // answer, for example, `lnchyba` -99 gives `rcval` "-99", `rcmsg` "Služba neodpověděla" and
    // the return value -1.
    if (!lcchyba.isEmpty()) {
        rcval = failure_code(lnchyba);
        rcmsg = lcchyba;
        report_failure();
        return -1;
    }
    // A success is logged whatever `_odesilat` says; that flag only governs the logging of
    // failures.
    if (_wslog && lisluzba != 0)
        log_call(true, {});
    error_label_ = "Stav:";
    repaint_now();
    return 0;
}

bool frmkomunik016::take_canned_reply(const QString& request, Reply& reply)
{
    const QString folder = join_path(workstation_.gokh().cfl_kvorroot, "zur\\xml\\" + lcLogFile);
    const auto file = [&](const char* name) { return join_path(folder, name); };
    // `T_.xml` is the switch for canned replies: without it the other two files are not looked at
    // and the request is really sent.
    if (!file_exists(file("T_.xml")))
        return false;

    Desktop& screen = desktop();
    QString chosen = file("T_.xml");
    screen.message("Odeslán dotaz na službu " + lcLogFile, Icon::information, "SOAP", 3s);
    // The error reply is offered only after the OK reply was declined. When neither is chosen, or
    // `T_OK.xml` is missing, `T_.xml` itself is the reply.
    if (file_exists(file("T_OK.xml"))) {
        if (screen.question("Chcete odpověď OK?", "OK", 5s))
            chosen = file("T_OK.xml");
        else if (file_exists(file("T_ERR.xml")) && screen.question("Chcete odpověď chyby?", "OK", 5s))
            chosen = file("T_ERR.xml");
    }
    reply._odpoved = canned_text(read_file(chosen));
    // The request is archived as for a real call, although it is not sent.
    reply.savearch(request, 'S');
    _test = "Test";
    Info = "Odpověď T_.XML " + lcsluzba;
    set_background(*this, backgrounds::canned_reply);
    repaint_now();
    screen.pause(1s);
    return true;
}

void frmkomunik016::post(const QString& request, Reply& reply)
{
    // Archived before sending, so that the request is on record even if the sending fails.
    reply.savearch(request, 'S');
    shown_server_ = route.Server;
    repaint_now();
    // `Senders` only holds references to the client, the store and the route, so a temporary that
    // lives for this one call is enough.
    Senders{workstation_.http, workstation_.certificates, route}.odeslat(request, reply);
}

void frmkomunik016::post_to_service(const QString& request, const QString& service, Reply& reply)
{
    reply.savearch(request, 'S');
    // For display only: the posted address is made in `odeslatsoap` from the base and the service
    // name.
    shown_server_ = route.ServerSOAP + " / " + route.SOAPAction;
    repaint_now();
    Senders{workstation_.http, workstation_.certificates, route}.odeslatsoap(request, service, reply);
}

void frmkomunik016::report_failure()
{
    const QString report = report_text(lcchyba);
    // The call is over: the line that said it was under way would go on saying so beside the error.
    Info = "Vrácený chybový kód " + rcval.trimmed();
    error_label_ = "Vrácený chybový kód";
    error_box_->setPlainText(report);
    // A request that failed validation is set apart by colour: red window, dark red report, and
    // white progress text to stay readable on the red.
    if (is_validation_failure(report)) {
        set_background(*this, backgrounds::invalid_request);
        set_colour(*error_box_, invalid_request_text);
        set_colour(*progress_, Qt::white);
    }
    // The error log gets every failure reported here, while the web-service log needs a working
    // log, a known id and `_odesilat`.
    log_failure(workstation_.gokh().cfn_systemroot, lcsluzba, report, workstation_.clock.now());
    if (_wslog && lisluzba != 0 && _odesilat)
        log_call(false, report);

    if (ukazerr) {
        error_caption_->show();
        error_box_->show();
        // The height is fixed, so it has to be raised explicitly before the window is placed
        // again.
        setFixedHeight(error_height);
        // Grown downwards from the host window's top edge, it is raised as far as the screen's bottom edge needs.
        place(pos());
        repaint_now();
        // Leaves the report on the screen until the user reacts, for 20 seconds at most; in quiet
        // mode it goes on after 100 ms.
        desktop().pause_until_input(_tichy_rezim ? 100ms : 20s);
    }
}

void frmkomunik016::log_call(bool success, const QString& report)
{
    // `result` and `logTabulka` are opposites: a success is written as 1 and 0, a failure as 0 and
    // 1 with its report.
    const Ws_log record{.id_oper = lisluzba,
                        .result = success ? 1 : 0,
                        .log = report,
                        .uzivatel = _uzivatel,
                        .logTabulka = success ? 0 : 1};
    // The outcome of the guard is dropped on purpose of the rule in `DO`: an entry that cannot be
    // written does not change the result of the call.
    guarded([&] { workstation_.host.web_service_log().DO(record); });
}

void frmkomunik016::repaint_now()
{
    refresh();
    desktop().catch_up();
}

} // namespace zur
