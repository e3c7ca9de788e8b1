/*
 * Compares a host customer with its ZUR counterpart, sends the host's card to ZUR and records the
 * link between the two. `begin` fixes the customer and starts the load step; `nacti_z_id_dunel`
 * fills the host side, and `decide` arms either the detail query or the send. Every reply to a
 * send goes through `judge`, which writes the link, shows warnings or hands over to `refused` for
 * a remedy. `oZakaznik` is the loaded card and is reused until it is reset, so a method that
 * changes the host's tables has to drop it before loading again. `link` is what the host holds,
 * while `ZUR_CustID` and `ZUR_Version` are what ZUR last reported and what a write of the link
 * uses.
 */
#include "customer/sync_window.h"

#include "customer/customer_request.h"
#include "customer/host_card.h"
#include "customer/search_window.h"
#include "helpers/table_openers.h"
#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "queries/requests.h"

#include <QLineEdit>

namespace zur {
namespace {

constexpr auto title = "ZUR";
const QColor linked_green{0, 128, 0};

/// "Opraveno", "Převzít Version" and "Karta zákazníka", which stand in the error panel.
LayoutItems error_buttons(const Action& opraveno, const Action& prevzit_version, const Action& karta_zakaznika)
{
    // Two of the three start hidden; `refused` shows the one that suits the error code. The names
    // matter, because the window finds these buttons by name.
    return {button("cmdOpraveno", "Opraveno", opraveno),
            button("cmdSynchroVersion", "Převzít Version", prevzit_version).hidden(),
            button("cmbUkazKartuZakaznika", "Karta zákazníka", karta_zakaznika).hidden()};
}

} // namespace

// A code alone does not refuse. Code -1 with a message is refused when CustId is 0, but accepted
// when CustId is 70. Code 0 with CustId 0 is neither, and so is -152 with an empty message.
CustomerVerdict judge_customer_reply(qint64 ErrCode, const QString& ErrMessage, qint64 CustId)
{
    const bool refused = ErrCode != 0 && !ErrMessage.isEmpty() && !(ErrCode == -1 && CustId != 0);
    if (refused)
        return CustomerVerdict::refused;
    // Code -1 with an id is let through here, with or without a message, which is why the test
    // above leaves it out.
    if (CustId != 0 && (ErrCode == 0 || ErrCode == -1))
        return CustomerVerdict::accepted;
    return CustomerVerdict::neither;
}

// Chooses the way out by error code. Code -1 comes here from `judge` only with a customer id of 0,
// since with an id the reply has been accepted.
RefusalRemedy remedy_for(qint64 ErrCode, qint64 reply_id, qint64 Dunel_CustId)
{
    switch (ErrCode) {
    case -152:
        return RefusalRemedy::search_then_force;
    case -155:
        // The same code has two meanings. If ZUR names the id the host already holds, say 70 and
        // 70, only the version is out of step; if the host holds 0 or another id, the link itself
        // has to be rewritten.
        return reply_id == Dunel_CustId ? RefusalRemedy::take_version : RefusalRemedy::relink;
    case -153:
    case -154:
    case -157:
    case -1:
        return RefusalRemedy::force;
    case -160:
        return RefusalRemedy::search;
    default:
        return RefusalRemedy::correct_card;
    }
}

std::unique_ptr<_insertupdatecustomer> _insertupdatecustomer::create(Workstation& workstation)
{
    return make<_insertupdatecustomer>(workstation);
}

_insertupdatecustomer::_insertupdatecustomer(Workstation& workstation, const Connection& panel)
    : SenderWindow{workstation, panel, "_insertupdatecustomer", "Aktualizace zákazníka Dunel <-> ZEZ",
                   error_buttons([this] { opraveno(); }, [this] { prevzit_version(); }, [this] { karta_zakaznika(); })},
      cmdGetCustomerSet{button("cmdGetCustomerSet", "Dotaz za zákazníka", [this] { search(); }).tip("GetCustomerSet")},
      cmdInfo{button("cmdInfo", "Info zákazník", [this] { fetch_detail(); })},
      cmdSend{button("cmdSend", "Odeslat", [this] { send(); }).tip("Odeslat zákazníka do BDB")},
      cmdZrusit{
          button("cmdZrusit", "Zrušit napojení", [this] { zrusit_napojeni(); }).tip("Zrušit spojení zákazníka na ZUR")},
      cmdAdresa{button("cmdAdresa", "<", [this] { _zapis_zur_adresa(); }).tip("Převzít adresu z ZUR").hidden()},
      cnt_Jsou_Totozne{Group{{}, Row{}}},
      cmd1Ano{button("cmd1Ano", "ANO", [this] { ano(); })},
      chkVynutit{check_box("chkVynutit", "Vynutit odeslání zákazníka", Vynutit).read_only().hidden()}
{
    Akce = customer_steps::load;
    // The buttons are stored in the order of `contact_lines()` but read by the number of the
    // `ContactLine`, so the two orders must agree; otherwise a button would copy the value of
    // another line.
    for (const ContactLineKind& line : contact_lines())
        copy_buttons.push_back(button(line.button, "<", [this, which = line.line] { _zapis_zur_do_dunel(which); })
                                   .tip("Převzít hodnotu z ZUR")
                                   .hidden());
    // The copy buttons are small squares, no taller than the values beside them, so that both sides keep one height.
    QLineEdit value_box;
    // This box is never shown. It only measures how tall a value box is in the window's font.
    value_box.setFont(font());
    const int side = value_box.sizeHint().height();
    for (const Button& copy : copy_buttons)
        copy->setFixedSize(side, side);
    cmdAdresa->setFixedSize(side, side);
    // Two warnings at a time leave the window room on a small screen.
    warnings.grdWarning.visible_rows(2).row_lines(2);
    // Replaces the empty group from the initialiser list. This has to happen before `set_body`,
    // which places the group in the window.
    cnt_Jsou_Totozne = Group{{},
                             Row{label("Odpovídá zákazník v ZUR zákazníkovi v Dunel?").bold(), Stretch{}, cmd1Ano,
                                 button("cmd1Ne", "NE", [this] { ne(); })}}
                           .named("cnt_Jsou_Totozne")
                           .hidden();
    // Shown while the host holds a record of the link, except in view-only mode.
    cmdZrusit.visible_when([this] { return !View_Only && (link.Dunel_5_ZR_ID != 0 || link.Dunel_6_ZR_ID != 0); });

    const auto beside = [this](ContactLine line) -> LayoutItem { return copy_buttons[static_cast<int>(line)]; };
    const CheckBox invalid_address = check_box("chkInvAdd", "Nesoulad v adrese", [this] {
                                         return zur_.address && zur_.address->InvAdd;
                                     }).read_only();
    // The text comes from a function, so replacing `dunel_` as a whole is enough to change it. It
    // turns green once a link has been written from this window.
    const Label dunel_version = label("lblDunelVersion", [this] { return dunel_.version; }).bold().colour([this] {
        return link_written_ ? linked_green : QColor{0, 0, 0};
    });
    const Label zur_version = label("lblCDBversion", [this] { return zur_.version; }).bold();
    set_body(frame_body(
        Column{
            Row{
                Column{heading("Údaje stávajícího zákazníka Dunel"), person_box("_Dunel", dunel_),
                       firm_box("_Dunel", dunel_), address_box("_Dunel", dunel_), contacts_box("_Dunel", dunel_),
                       consents_box("_Dunel", dunel_), dunel_version, Stretch{}},
                Column{heading("Údaje zákazníka ZUR"), person_box("_ZUR", zur_), firm_box("_ZUR", zur_),
                       address_box("_ZUR", zur_, {invalid_address, cmdAdresa}), contacts_box("_ZUR", zur_, beside),
                       consents_box("_ZUR", zur_), zur_version, Stretch{}},
            },
            cnt_Jsou_Totozne,
            chkVynutit,
        },
        {cmdGetCustomerSet, cmdInfo, cmdZrusit, cmdSend}));
    // `error_buttons` made this button without keeping a member for it, so it is found by its name
    // once the base class has built the panel.
    cmdSynchroVersion = findChild<QPushButton*>("cmdSynchroVersion");
    way_out()->setObjectName("cmdKonec");
}

void _insertupdatecustomer::say(const QString& text, Duration timeout, Icon icon)
{
    workstation.desktop.message(text, icon, title, timeout);
}

Start _insertupdatecustomer::begin(const Value& key)
{
    // A numeric key is the customer id. With any other key the host's current customer is taken,
    // or 0 if it cannot be read; with 0 the load stops at once and no further step is armed.
    if (key.is_number())
        Z_ID = key.integer();
    else
        Z_ID = quietly<std::optional<qint64>>([&] { return workstation.gokh().Zakaznik_evidence(); }).value_or(0);
    return Start::work(customer_steps::load, 100ms);
}

void _insertupdatecustomer::step(int akce)
{
    switch (akce) {
    case customer_steps::load:
        load_and_decide();
        break;
    case customer_steps::detail:
        fetch_detail();
        break;
    case customer_steps::send:
        // `decide` arms no send in view-only mode; the test here also stops one that was started
        // in another way.
        if (!View_Only)
            send();
        break;
    default:
        break;
    }
}

// Loading.

bool _insertupdatecustomer::nacti_z_id_dunel()
{
    // Fills the host side of the window. False means that there is no customer to work with, and
    // callers then do not go on to `decide`.
    if (Z_ID == 0)
        return false;
    // Cleared first because each kind of customer fills only part of them: a person sets the
    // names, any other kind the IČO. Without this the search would be preset with values from an
    // earlier load.
    ico.clear();
    Prijmeni.clear();
    Jmeno.clear();
    Ulice.clear();
    Mesto.clear();
    Z_PF = 0;
    SystemObject& gokh = workstation.gokh();
    // The host calls below may select other tables; the guard puts the selection back on every
    // return.
    const Workspace::SelectionGuard selection{workstation.workspace()};

    // A card that is already there is used as it is. `karta_zakaznika` relies on this to pass in
    // the card it opened, and the copy methods reset the card to force a new read.
    if (!oZakaznik)
        oZakaznik = quietly<std::optional<CustomerCard>>([&] { return gokh.zakaznik_karta(Z_ID, CardMode::read); });
    if (!oZakaznik || oZakaznik->Z_PF == customer_kinds::not_loaded) {
        oZakaznik.reset();
        workstation.desktop.message("Nepovedlo se inicializovat třídu zákazníků", Icon::stop, "Customer", 3s);
        // The marker keeps a failed load apart from 0, which stands for a customer not yet
        // identified in ZUR.
        link.Dunel_CustId = unavailable_link;
        return false;
    }
    if (gokh.znacPodp(brands::ferok) != 0) {
        auto service = quietly<std::unique_ptr<CustomerRelations>>([&] { return gokh.zakaznik_hodnoty(); });
        std::optional<CustomerLink> read;
        // `read` stays empty both without a service and when the reading fails, so both end in the
        // same message. Unlike a missing card, this does not stop the load: the host side is still
        // shown.
        if (service)
            guarded([&] { read = read_link(*service, Z_ID); });
        if (read) {
            link = *read;
        } else {
            workstation.desktop.message("Nepovedlo se inicializovat třídu identifikátorů zákazníka", Icon::stop,
                                        "Customer", 3s);
            link.Dunel_CustId = unavailable_link;
        }
    }
    agreements = quietly<HostConsents>([&] { return nacti_agreement(gokh, Z_ID); });

    CustomerCard& card = *oZakaznik;
    prepare_card(card, gokh);
    Z_PF = card.Z_PF;
    if (Z_PF == customer_kinds::person) {
        Prijmeni = trim(card.zk_prijmeni);
        Jmeno = trim(card.zk_jmeno1);
    } else {
        ico = trim(card.z_ICO);
    }
    Ulice = trim(card.za_ulice1);
    Mesto = trim(card.ZA_Misto);

    const ContactSlots contacts{card.atelspoj, EmailCleaning::shown};
    // Keeps the record id behind each contact line. An id of 0 tells `_zapis_zur_do_dunel` to
    // append a record instead of updating one.
    for (const ContactLineKind& line : contact_lines())
        ZS_ID[static_cast<int>(line.line)] = contacts[line.line].zs_ID;
    // Saved because the next line replaces `dunel_` as a whole. If the link could not be read, the
    // id is negative and the earlier text is put back; an id of 0 gives the "neidentifikován"
    // text, and 70 a line with version and id.
    const QString version_text = dunel_.version;
    dunel_ = host_face(card, contacts);
    dunel_.consents = host_consent_lines(agreements, workstation.clock.now());
    if (link.Dunel_CustId > 0)
        dunel_.version = version_line(link.Dunel_Version, link.Dunel_CustId);
    else if (link.Dunel_CustId == 0)
        dunel_.version = "Zákazník neidentifikován v ZUR";
    else
        dunel_.version = version_text;
    // The ZUR side was fetched earlier, so it is compared again with the new host values and the
    // copy buttons follow without another query.
    if (ZUR_Detail)
        refresh_zak_zur();
    return true;
}

void _insertupdatecustomer::load_and_decide()
{
    // After a failed load nothing is armed, and the window stays with the message already given.
    if (nacti_z_id_dunel())
        decide();
}

void _insertupdatecustomer::decide()
{
    if (View_Only) {
        // Only the ZUR detail of an identified customer, and only outside batch mode.
        cmdInfo->hide();
        cmdSend->hide();
        cmdGetCustomerSet->hide();
        if (link.Dunel_CustId > 0 && !Automat)
            arm(customer_steps::detail, 500ms);
        return;
    }
    // An identified customer is only looked up here, and the user decides whether to send. In
    // batch mode the same customer passes on to the send below.
    if (link.Dunel_CustId > 0 && !Automat) {
        cmdInfo->show();
        cmdSend->show();
        arm(customer_steps::detail, 500ms);
        return;
    }
    if (link.Dunel_CustId == unavailable_link)
        cmdInfo->show();
    cmdGetCustomerSet->show();
    cmdSend->show();
    // Whoever gets this far is sent without a click, after half a second: every customer in batch
    // mode, and outside it those without a known ZUR id.
    arm(customer_steps::send, 500ms);
}

// The ZUR side.

bool _insertupdatecustomer::fetch_detail()
{
    // A customer taken over from the search counts while the host holds no id; the marker of a failed service is none.
    const qint64 id = TMP_CustId > 0 && link.known_id() == 0 ? TMP_CustId : link.known_id();
    // With neither a link nor a customer taken over there is nothing to ask about. False tells
    // `search` not to put its question.
    if (id == 0)
        return false;
    const Answer answer = call(customer_detail(context(), id, {.encoding = Encoding::windows_1250}), {});
    if (!answer.asked)
        return false;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    show_result(rcval, rcmsg);
    // The result line has been shown by now, but a reply without a detail table leaves the ZUR
    // side and its id as they were.
    if (!answer.made("x_CustDetailSet"))
        return false;
    const Table details = workstation.workspace().table("x_CustDetailSet");
    if (!details.go_top())
        return false;
    // Set only once a row is there, because `ano` writes exactly these two values into the host's
    // link.
    ZUR_Version = details["Version"].date_time();
    ZUR_CustID = details["CustId"].integer();
    take_detail_of_call();
    return true;
}

void _insertupdatecustomer::take_detail_of_call()
{
    const Workspace& tables = workstation.workspace();
    // The table must exist and come from the call just made. Both callers check this first:
    // `fetch_detail` by its row, `judge` by the answer and a test for an empty table.
    const Table details = tables.table("x_CustDetailSet");
    details.go_top();
    // `refresh_zak_zur` works from this record and not from the table, so a reload of the host
    // card can compare again after the table is closed.
    ZUR_Detail = details.record();
    // The consents of that customer, as the same call made them.
    zur_agreements = nacti_zur_agreement(tables.find("x_DetCustomerAgreement"));
    refresh_zak_zur();
}

void _insertupdatecustomer::refresh_zak_zur()
{
    if (!ZUR_Detail)
        return;
    zur_ = zur_face(*ZUR_Detail);
    zur_.consents = zur_consent_lines(zur_agreements);
    // Without a host card there is nothing to compare or to write into, so no copy button is
    // shown.
    const bool card = oZakaznik.has_value();
    cmdAdresa->setVisible(card && address_differs(*zur_.address, *oZakaznik));
    for (const ContactLineKind& line : contact_lines()) {
        const int index = static_cast<int>(line.line);
        // Missing host contacts are compared as empty text.
        const QString host = dunel_.contacts ? (*dunel_.contacts)[index] : QString{};
        copy_buttons[index]->setVisible(card && contact_differs((*zur_.contacts)[index], host));
    }
}

void _insertupdatecustomer::_zapis_zur_adresa()
{
    cmdAdresa->hide();
    if (!oZakaznik || !zur_.address)
        return;
    std::optional<OpenTable> addresses = useadresa(workstation.workspace(), workstation.gokh());
    if (!addresses)
        return;
    const AddressFace& zur = *zur_.address;
    // The address is changed only where its record is found by id; unlike the contacts, none is
    // appended. The reload below follows in either case.
    if (const auto row =
            addresses->find_if([&](const TableRow& r) { return r["ZA_ID"].integer() == oZakaznik->ZA_ID; }))
        addresses->update(row->number(), {{"ZA_Ulice1", trim(zur.Street)},
                                          {"ZA_Misto", trim(zur.City)},
                                          {"ZA_PSC", host_post_code(zur.ZipCode)},
                                          {"ZA_Stat", zur.Country}});
    // The table is released before the card is dropped and read again. Without the reset, the load
    // would reuse the old card and show the old address.
    addresses.reset();
    oZakaznik.reset();
    load_and_decide();
}

void _insertupdatecustomer::_zapis_zur_do_dunel(ContactLine line)
{
    const int index = static_cast<int>(line);
    copy_buttons[index]->hide();
    if (!oZakaznik || !zur_.contacts)
        return;
    std::optional<OpenTable> contacts = usezakazts(workstation.workspace(), workstation.gokh());
    if (!contacts)
        return;
    const ContactLineKind& kind = kind_of(line);
    const QString value = trim((*zur_.contacts)[index]);
    // With no record behind this line, a new one is appended with the type, flags and name that
    // mark its kind. With a record, only the value changes and the rest stays as the host has it.
    if (ZS_ID[index] == 0) {
        contacts->append({{"zk_ID", oZakaznik->zk_id},
                          {"zs_typ", kind.zs_typ},
                          {"zs_flags", kind.zs_flags},
                          {"zs_nazev", kind.zs_nazev},
                          {"zs_spoj", value}});
    } else if (const auto row =
                   contacts->find_if([&](const TableRow& r) { return r["zs_id"].integer() == ZS_ID[index]; })) {
        contacts->update(row->number(), {{"zs_spoj", value}});
    }
    // As with the address: release the table, drop the card, then load, so that the new value is
    // read and the button is judged afresh.
    contacts.reset();
    oZakaznik.reset();
    load_and_decide();
}

// The search.

void _insertupdatecustomer::search()
{
    shape_on();
    // Preset with the values of the last load, and opened in take-over mode. The result is null
    // when there is no identity to ask with, and then the search ends without effect.
    std::unique_ptr<frm_free_getcustomerset> window =
        frm_free_getcustomerset::create(workstation, {ico, Prijmeni, Jmeno, Ulice, Mesto}, true);
    if (window) {
        window->show_modal();
        if (window->taken_over()) {
            // Read before `reset` destroys the window. `fetch_detail` uses this id only while the
            // host holds none of its own.
            TMP_CustId = window->CustId;
            window.reset();
            // The question is asked only of a customer that this fetch brought; only then does it stand in for
            // sending and searching, so that a fetch that brings nobody leaves the user both.
            const bool fetched = fetch_detail();
            shape_off();
            if (fetched) {
                cmdSend->hide();
                cmdGetCustomerSet->hide();
                // From here `ano` or `ne` must answer; both take the question away again.
                cnt_Jsou_Totozne->show();
                cnt_Jsou_Totozne->raise();
                cmd1Ano->setFocus();
            }
        }
    }
    shape_off();
}

// The send.

void _insertupdatecustomer::send()
{
    // The request is built from the card, so nothing can be sent before a load has succeeded.
    if (!oZakaznik)
        return;
    const Request request = insert_update_customer(context(), {*oZakaznik, link, agreements, Vynutit});
    // Closed before the call, so that a detail table found afterwards belongs to this reply and
    // not to an earlier query.
    workstation.workspace().close("x_CustDetailSet");
    const Answer answer = call(request, {});
    if (answer.asked) {
        rcval = answer.rcval;
        rcmsg = answer.rcmsg;
        show_result(rcval, rcmsg);
    }
    judge(answer);
    // A batch window ends after its one send, whatever the verdict. `judge` may already have
    // called `finish`, so it is called here only while `Ukonceni` is not set.
    if (Automat && !Ukonceni)
        finish();
}

void _insertupdatecustomer::judge(const Answer& answer)
{
    // Only what this call made is judged: a table of an earlier send says nothing of this one.
    if (!answer.made("x_InsUpdCus")) {
        // There is no customer reply to judge, so the leading number of the overall result becomes
        // the error code, unless an error already stands.
        if (ErrCode == 0 && !rcval.isEmpty()) {
            ErrCode = static_cast<int>(leading_integer(rcval.trimmed()));
            ErrMessage = rcmsg;
            Odeslani_OK = false;
        }
        return;
    }
    const Table results = workstation.workspace().table("x_InsUpdCus");
    results.go_top();
    const TableRow reply = results.row();
    // A detail that came with the reply is taken before the verdict, so the ZUR side is current
    // when the link or the remedy is shown.
    if (answer.made("x_CustDetailSet") && !workstation.workspace().table("x_CustDetailSet").empty())
        take_detail_of_call();
    switch (
        judge_customer_reply(reply["ErrCode"].integer(), reply["ErrMessage"].trimmed(), reply["CustId"].integer())) {
    case CustomerVerdict::refused:
        refused(reply, has_warnings(answer));
        return;
    case CustomerVerdict::accepted:
        ErrCode = 0;
        ErrMessage.clear();
        // The order matters: the link is written in every accepted case, and only then is it
        // decided whether batch mode can end here, after a pause of at most a second. With
        // warnings, or with a link that was not stored, the code goes on to show what there is.
        if (write_reply_link(reply, false) && Automat && !has_warnings(answer)) {
            workstation.desktop.pause_until_input(1s);
            finish();
            return;
        }
        back_to_height();
        show_warnings_of(answer);
        return;
    case CustomerVerdict::neither:
        show_warnings_of(answer);
        return;
    }
}

void _insertupdatecustomer::refused(const TableRow& reply, bool warnings)
{
    // Both are set before `show_error_panel`, which takes its texts from them.
    ErrCode = static_cast<int>(reply["ErrCode"].integer());
    ErrMessage = reply["ErrMessage"].trimmed();
    show_error_panel();
    // Only prepares a forced send: `Vynutit` goes into the next request, and the user still has to
    // press "Odeslat". The check box is read-only and merely shows the state.
    const auto force = [this] {
        cmdSend->show();
        Vynutit = 1;
        chkVynutit->show();
    };
    switch (remedy_for(ErrCode, reply["CustId"].integer(), link.Dunel_CustId)) {
    case RefusalRemedy::search_then_force:
        // The search comes first because a customer taken over in it hides the send button, and
        // `force` then brings that button back.
        search();
        force();
        break;
    case RefusalRemedy::take_version:
        // Kept for `prevzit_version`, which writes it when the user presses the button.
        ZUR_Version = reply["Version"].date_time();
        cmdSend->show();
        cmdSynchroVersion->show();
        cmdSynchroVersion->setFocus();
        break;
    case RefusalRemedy::relink:
        // Linked under ZUR's id, and the code still handed back; without warnings a batch send ends at once.
        if (write_reply_link(reply, true) && Automat && !warnings)
            finish();
        if (warnings)
            grdnastavwarning(RecordSource{workstation.workspace(), "x_WarningSet"});
        break;
    case RefusalRemedy::force:
        force();
        break;
    case RefusalRemedy::search:
        // Sending again would not help here, so the search takes its place.
        cmdSend->hide();
        cmdGetCustomerSet->show();
        break;
    case RefusalRemedy::correct_card:
        findChild<QPushButton*>("cmbUkazKartuZakaznika")->show();
        cmdSend->hide();
        break;
    }
}

bool _insertupdatecustomer::write_reply_link(const TableRow& reply, bool after_conflict)
{
    // Stores ZUR's id and version of this reply in the host. True means that both relations are
    // held there; callers end a batch only on true.
    const std::unique_ptr<CustomerRelations> service =
        relations("Kód zákazníka nebylo možno zapsat (gokh.locv)", Icon::stop, 3s);
    if (!service)
        return false;
    ZUR_CustID = reply["CustId"].integer();
    ZUR_Version = reply["Version"].date_time();
    LinkWrite written;
    if (const auto error = guarded([&] { written = write_link(*service, Z_ID, link, ZUR_CustID, ZUR_Version); })) {
        say("Kód zákazníka nebylo možno zapsat", 5s);
        return false;
    }
    // Reported only when an existing id was replaced, say 70 by 71. A first id gets just the
    // closing message.
    if (written.id.existed && written.id.changed)
        say("Zapsáno nové ZUR ID.", 2s);
    if (written.version.existed)
        say("Zapsáno nové Version.", after_conflict ? 1s : 2s);
    // Both lines are set before the test below, so they are renewed even when only part of the
    // link was stored.
    dunel_.version = version_line(link.Dunel_Version, link.Dunel_CustId);
    zur_.version = version_line(ZUR_Version, ZUR_CustID);
    // The send succeeded only when the host holds both relations of the link.
    if (!written.stored()) {
        say("Kód zákazníka nebylo možno zapsat", 5s);
        return false;
    }
    Odeslani_OK = true;
    link_written_ = true;
    say("ZUR kód zákazníka byl zapsán do Dunel", 1s);
    return true;
}

bool _insertupdatecustomer::has_warnings(const Answer& answer) const
{
    // The first test also protects the second: a table this call did not make is never looked up,
    // and warnings of an earlier send do not count.
    return answer.made("x_WarningSet") && !workstation.workspace().table("x_WarningSet").empty();
}

void _insertupdatecustomer::show_warnings_of(const Answer& answer)
{
    if (has_warnings(answer))
        grdnastavwarning(RecordSource{workstation.workspace(), "x_WarningSet"});
}

void _insertupdatecustomer::show_error_panel()
{
    errors.lblErrCode->setText(QString::number(ErrCode));
    // Only the shown text is cut to 200 characters; `ErrMessage` keeps the whole.
    errors.lblMessage->setText(ErrMessage.left(200));
    grdnastaverror();
}

std::unique_ptr<CustomerRelations> _insertupdatecustomer::relations(const QString& failure, Icon icon, Duration timeout)
{
    // Reports a missing service itself, in the caller's words, so callers need only return on
    // null.
    auto service = quietly<std::unique_ptr<CustomerRelations>>([&] { return workstation.gokh().zakaznik_hodnoty(); });
    if (!service)
        say(failure, timeout, icon);
    return service;
}

// The ways out of a refusal.

void _insertupdatecustomer::opraveno()
{
    // Sends nothing and reads nothing again; it clears the panel and gives the send button back.
    errors.cntErrors->hide();
    back_to_height();
    cmdSend->show();
}

void _insertupdatecustomer::prevzit_version()
{
    const std::unique_ptr<CustomerRelations> service =
        relations("Kód zákazníka nebylo možno zapsat", Icon::information, 5s);
    if (!service)
        return;
    // Only a version record that the host already holds is rewritten. The id returned is kept,
    // because later writes and the unlinking are given `link`.
    if (link.Dunel_6_ZR_ID != 0) {
        guarded([&] {
            link.Dunel_6_ZR_ID =
                write_relation(*service, Z_ID, relation_types::zur_version, _prev_d_version(ZUR_Version)).ZR_ID;
        });
        cmdSynchroVersion->hide();
    }
    // The next request is built from `link`, so a new send carries the version that ZUR reported.
    link.Dunel_Version = ZUR_Version;
    dunel_.version = version_line(link.Dunel_Version, link.Dunel_CustId);
    link_written_ = true;
}

void _insertupdatecustomer::karta_zakaznika()
{
    if (Z_ID == 0)
        return;
    SystemObject& gokh = workstation.gokh();
    // Saving the card is not to queue a second send of this customer.
    gokh.x016_ZUR_Not_After_Edit_Custcard = true;
    // The card opened for editing goes straight into `oZakaznik`, so the load that follows shows
    // it without reading it a second time.
    oZakaznik = quietly<std::optional<CustomerCard>>([&] { return gokh.zakaznik_karta(Z_ID, CardMode::edit); });
    const bool loaded = nacti_z_id_dunel();
    errors.cntErrors->hide();
    // Reset only after the load, so the flag covers the whole time in which the card is open and
    // read. It is reset whether the load succeeded or not.
    gokh.x016_ZUR_Not_After_Edit_Custcard = false;
    if (loaded)
        decide();
}

void _insertupdatecustomer::ano()
{
    const std::unique_ptr<CustomerRelations> service =
        relations("Kód zákazníka nebylo možno zapsat", Icon::information, 5s);
    if (!service)
        return;
    // Looks for host customers that already hold this ZUR id, since writing it again would tie one
    // ZUR customer to several cards.
    const auto holders = quietly<std::vector<CustomerRelation>>(
        [&] { return service->_get_records_by_relat_id(relation_types::zur_customer_id, ZUR_CustID); });
    bool go_on = true;
    // Only the first holder is named: if customers 12 and 15 hold the id, the question shows the
    // name of 12. A card that cannot be read leaves its name empty, but the question is still
    // asked.
    if (!holders.empty()) {
        const auto holder = quietly<std::optional<CustomerCard>>(
            [&] { return workstation.gokh().zakaznik_karta(holders.front().Z_ID, CardMode::read); });
        const QString holder_name = holder ? trim(holder->Z_HLEDAT) : QString{};
        const QString own_name = oZakaznik ? trim(oZakaznik->Z_HLEDAT) : QString{};
        go_on = workstation.desktop.question("Kód zákazníka z ZUR již byl v evidenci nalezen pro \n" + holder_name +
                                                 "\nChcete přesto zapsat tento kód k zákazníkovi \n" + own_name + " ?",
                                             title, 15s);
    }
    if (go_on) {
        LinkWrite written;
        // `written` starts out empty, so an error in the write ends in the failure message below,
        // just like a link stored in part.
        guarded([&] { written = write_link(*service, Z_ID, link, ZUR_CustID, ZUR_Version); });
        if (written.stored()) {
            dunel_.version = version_line(link.Dunel_Version, link.Dunel_CustId);
            link_written_ = true;
            say("ZUR kód zákazníka byl zapsán do Dunel", 3s);
        } else {
            say("Kód zákazníka nebylo možno zapsat", 5s);
        }
    }
    // The question goes away whether the link was written, declined or failed.
    cnt_Jsou_Totozne->hide();
    back_to_height();
}

void _insertupdatecustomer::ne()
{
    UsedCursor.closdataall();
    cnt_Jsou_Totozne->hide();
    // Drops everything known of the rejected ZUR customer, so that no later step links or compares
    // with it.
    ZUR_CustID = 0;
    ZUR_Version = {};
    ZUR_Detail.reset();
    zur_agreements = {};
    zur_ = {};
    // Hidden by hand, because `refresh_zak_zur` returns at once when there is no detail and would
    // leave the buttons standing.
    for (const Button& copy : copy_buttons)
        copy->hide();
    cmdAdresa->hide();
    cmdGetCustomerSet->show();
    // Also withdraws a forced send prepared by an earlier refusal; the next send is an ordinary
    // one.
    Vynutit = 0;
    chkVynutit->hide();
    cmdSend->show();
    cmdSend->setFocus();
    back_to_height();
}

void _insertupdatecustomer::zrusit_napojeni()
{
    // Asked before the service is even opened, since the user is told that the step cannot be
    // undone.
    if (!workstation.desktop.question("Chcete nevratně zrušit napojení zákazníka na ZUR?", title, 15s))
        return;
    const std::unique_ptr<CustomerRelations> service =
        relations("Kód zákazníka nebylo možno smazat", Icon::information, 5s);
    // `unlink` is given the `link` that the last load or write filled; the button stands only
    // while it names at least one record.
    if (service)
        guarded([&] { unlink(*service, link); });
}

} // namespace zur
