/*
 * Reports a version 2 business case and stores the ids that ZUR returns in the host. `begin` has
 * `open_case` run `vytvorobjekt`, which rebuilds the case object from the payload, fills the
 * one-row work table and loads the customer. The send step then completes the car, builds the
 * request and judges the answer. Only an accepted case goes on to the customer and car results,
 * which are handled apart, so an error in one does not hold back the other. `Z_ID`, `V_ID`, `VIN`,
 * `link` and `ZUR_CarID` carry state between the steps.
 */
#include "businesscase/insert_window2.h"

#include "businesscase/business_case.h"
#include "customer/host_card.h"
#include "host/business_case_services.h"
#include "platform/ui/boxes.h"

namespace zur {

using namespace std::chrono_literals;
using namespace deal_kinds;

std::unique_ptr<_insertbussinescase2> _insertbussinescase2::create(Workstation& workstation)
{
    return make<_insertbussinescase2>(workstation);
}

_insertbussinescase2::_insertbussinescase2(Workstation& workstation, const Connection& panel)
    : CaseSender{workstation, panel, "_insertbussinescase2", "InsertBussinesCase 2"},
      cars_{workstation},
      send_button_{button("cmdInsertBussinesCase", "Odeslat", [this] {
                       cmdInsertBussinesCase();
                   }).tip("Odeslat zákazníka do BDB")}
{
    set_body(frame_body(
        Row{Column{
                box("txtCZAK", "Číslo", CZAK).read_only(),
                box("txtVIN", "VIN", VIN).read_only().width(20),
                box("txtCarID", "Car ID", ZUR_CarID).read_only().tip("Identifikátor držitele vozidla v ZUR"),
                box("txtCustID", "Cust ID", ZUR_CustID).read_only().tip("Identifikátor držitele vozidla v ZUR"),
            },
            consents_box("_Dunel", face_)},
        {send_button_}));
}

void _insertbussinescase2::say(const QString& text, Icon icon, Duration timeout)
{
    workstation.desktop.message(text, icon, "ZUR", timeout);
}

Start _insertbussinescase2::begin(const Value& key)
{
    // The loader runs inside `open_case`, which reads the car and customer ids from `c_IBC`
    // afterwards, so the loader must leave that table filled.
    if (!open_case(key, Keys::order_number, [this] { return vytvorobjekt(); }))
        return Start::refused();
    return Start::work(1, 500ms);
}

bool _insertbussinescase2::vytvorobjekt()
{
    const auto serialiser = quietly<std::unique_ptr<ObjectManager>>([&] { return workstation.host.object_manager(); });
    if (!serialiser) {
        ErrCode = -91;
        ErrMessage = "není object_manager";
        return false;
    }
    int rebuilt = 0;
    // A raised error is put into the serialiser's own message and leaves `rebuilt` at 0, so the
    // test below reports a throw and a plain failure alike under -91.
    if (const std::optional<Error> error = guarded([&] { rebuilt = serialiser->_xml2object(XML); }))
        serialiser->cErrorMessage = error->message;
    if (rebuilt != 1 || !serialiser->oObject) {
        ErrCode = -91;
        ErrMessage = serialiser->cErrorMessage;
        return false;
    }
    // Moved out because the serialiser is destroyed when this method returns, while the send step
    // still needs the object.
    obj_xml = std::move(serialiser->oObject);

    const Table row = make_work_table(work_row_layout);
    row.append(work_row(*obj_xml));
    row.go_top();
    Z_ID = row["z_id"].integer();
    V_ID = row["v_id"].integer();
    VIN = row["vin"].trimmed();

    // Depends on the `Z_ID` read just above. With 0 it returns at once without a card, and on a
    // new window that ends below in -91.
    nacti_z_id_dunel();
    if (!oZakaznik) {
        ErrCode = -91;
        ErrMessage = "oZakaznik # O";
        return false;
    }
    // A card object alone is not enough: this kind marks one into which no customer was loaded.
    if (oZakaznik->Z_PF == customer_kinds::not_loaded) {
        ErrCode = -91;
        ErrMessage = "oZakaznik.Z_PF = 0";
        return false;
    }
    return true;
}

void _insertbussinescase2::nacti_z_id_dunel()
{
    if (Z_ID == 0)
        return;
    SystemObject& gokh = workstation.gokh();
    const Workspace::SelectionGuard selection{workstation.workspace()};
    // A card that is already there is kept and not read again; an error while reading leaves it
    // empty and is handled just below.
    if (!oZakaznik)
        oZakaznik = quietly<std::optional<CustomerCard>>([&] { return gokh.zakaznik_karta(Z_ID, CardMode::read); });
    if (!oZakaznik) {
        workstation.desktop.message("Nepovedlo se inicializovat třídu zákazníků", Icon::stop, "Customer", 3s);
        link.Dunel_CustId = unavailable_link;
        return;
    }
    if (gokh.znacPodp(brands::ferok) != 0) {
        const auto relations = quietly<std::unique_ptr<CustomerRelations>>([&] { return gokh.zakaznik_hodnoty(); });
        std::optional<CustomerLink> read;
        // Missing relations and a failed read both leave `read` empty, so they end in the same
        // branch: the link is reset and marked `unavailable_link`, which keeps it distinct from a
        // customer who merely has no ZUR id yet.
        if (relations)
            guarded([&] { read = read_link(*relations, oZakaznik->Z_ID); });
        if (read) {
            link = *read;
        } else {
            workstation.desktop.message("Nepovedlo se inicializovat třídu identifikátorů zákazníka", Icon::stop,
                                        "Customer", 3s);
            link = {};
            link.Dunel_CustId = unavailable_link;
        }
    }
    agreements = quietly<HostConsents>([&] { return nacti_agreement(gokh, Z_ID); });
    face_.consents = host_consent_lines(agreements, workstation.clock.now());
    // The card presents the customer's main contact person.
    if (oZakaznik->zk_id != oZakaznik->z_hkoid)
        oZakaznik->set_zk_id(oZakaznik->z_hkoid);
}

bool _insertbussinescase2::nactiobjektvozu()
{
    const FoundCar found = find_case_car(cars_, V_ID, VIN);
    // Copied even when 0, so a successful search clears an earlier local error.
    ErrCode = found.ErrCode;
    ErrMessage = found.ErrMessage;
    if (ErrCode != 0)
        _refresh_error();
    if (!found.car)
        return false;
    // The record taken may hold no ZUR id. `ZUR_CarID` is then 0 and the method still returns
    // true, so callers must test the id separately.
    oVozidlo = found.car;
    ZUR_CarID = found.ZUR_CarID;
    if (VIN.isEmpty())
        VIN = (*oVozidlo)["V_VIN"].trimmed();
    return true;
}

void _insertbussinescase2::cmdInsertBussinesCase()
{
    if (!may_send(version_2))
        return;
    // `obj_xml` and `oZakaznik` are dereferenced below and the row is read, so all three must
    // exist. Even an anonymous sale, whose request leaves the customer out, needs the card.
    if (!obj_xml || !oZakaznik || !has_work_table()) {
        ErrCode = -98;
        ErrMessage = "Chyba načtení objektu IBC";
        Odeslani_OK = false;
        _refresh_error();
        return;
    }
    const QString kind = TypeOrder.trimmed();
    const Table row = work_table();

    // A counter sale has no car section, so it needs no search. For other kinds the register is
    // asked only when there is something to search by and the ZUR id is still unknown; with `V_ID`
    // 0 and no VIN the case goes on without a car id.
    if (kind != counter_sale && (!VIN.isEmpty() || V_ID != 0) && ZUR_CarID == 0) {
        const bool taken = nactiobjektvozu();
        if (ErrCode != 0) {
            Odeslani_OK = false;
            _refresh_error();
            return;
        }
        if (taken) {
            // The row takes over what the register supplied, but a VIN that came with the payload
            // is kept.
            Record changes;
            if (ZUR_CarID != 0)
                changes.set("carid", ZUR_CarID);
            if (row["vin"].trimmed().isEmpty())
                changes.set("vin", VIN);
            row.update(changes);
        }
    }
    // A payer who is the customer himself is cleared: `PayerId` 501 with `CustId` 501 becomes 0,
    // while 502 with 501 stays. This has to precede `record()` below, whose copy goes into the
    // request.
    if (row["PayerId"].integer() == row["CustId"].integer())
        row.update({{"PayerId", 0}});

    const Record work = row.record();
    // The counter sale's collective customer is no real person to report, so the customer section
    // is left out; any other customer of a counter sale is still sent.
    const bool anonymous = kind == counter_sale && work["z_id"].integer() == workstation.gokh().iez_primyprodej;
    CaseSections sections{.TypeOrder = TypeOrder,
                          .CZAK = CZAK,
                          .BID = identity.BID,
                          .row = work,
                          .object = *obj_xml,
                          .iez_primyprodej = workstation.gokh().iez_primyprodej};
    if (!anonymous)
        sections.customer.emplace(CaseCustomer{*oZakaznik, link, agreements});
    if (kind != counter_sale)
        sections.car = CaseCar{ZUR_CarID, VIN, oVozidlo};

    Request request;
    // Building the request can raise an error. It is caught before `call`, so nothing has been
    // sent when -98 is shown.
    if (const std::optional<Error> error = guarded([&] { request = insert_business_case2(context(), sections); })) {
        ErrCode = -98;
        ErrMessage = "Chyba načtení objektu IBC";
        Odeslani_OK = false;
        _refresh_error();
        return;
    }

    const Answer answer = call(request, {});
    // `BCI` is the new case id: a row with code 5 and `BCI` 7001 counts as accepted, code 5 with
    // `BCI` 0 as refused. True also means that this call made the table, which is why the row can
    // be dereferenced without a test below.
    if (!judge(answer, "x_InsBusCase2", "BCI", &*send_button_))
        return;
    ZUR_BCI = (*first_row(answer, "x_InsBusCase2"))["BCI"].integer();
    update_custid(answer);
    update_carid(answer);
}

void _insertbussinescase2::update_custid(const Answer& answer)
{
    const std::optional<Record> first = first_row(answer, "x_InsUpdCus");
    if (!first)
        return;
    const Record& results = *first;
    const qint64 code = results["ErrCode"].integer();
    const qint64 id = results["CustId"].integer();
    // An id is taken with code 0 or -1 only. Code -1 with `CustId` 88 is written to the host; code
    // 5 with 88, or code 0 with `CustId` 0, only adds a line to the panel.
    if (id == 0 || (code != 0 && code != -1)) {
        panel_line(QString::number(code), results["ErrMessage"].trimmed());
        return;
    }
    const auto relations =
        quietly<std::unique_ptr<CustomerRelations>>([&] { return workstation.gokh().zakaznik_hodnoty(); });
    if (!relations || Z_ID == 0) {
        say("Kód zákazníka nebylo možno zapsat (gokh.locv)", Icon::stop, 3s);
        return;
    }
    ZUR_CustID = id;
    ZUR_Version = results["Version"].date_time();
    // The relations are read again just before the write, so that a record made meanwhile is rewritten, not doubled.
    LinkWrite written;
    if (guarded([&] { written = write_link(*relations, Z_ID, link, ZUR_CustID, ZUR_Version); })) {
        say("Kód zákazníka nebylo možno zapsat (gokh.locv)", Icon::stop, 3s);
        return;
    }
    // The first two messages speak of records that were already there; a newly created one is
    // announced by the last message alone, which reports whether the write was stored.
    if (written.id.existed && written.id.changed)
        say("Zapsáno nové ZUR ID.", Icon::information, 2s);
    if (written.version.existed)
        say("Zapsáno nové Version.", Icon::information, 2s);
    if (written.stored())
        say("ZUR kód zákazníka byl zapsán do Dunel", Icon::information, 1s);
    else
        say("Kód zákazníka nebylo možno zapsat (gokh.locv)", Icon::stop, 3s);
}

void _insertbussinescase2::update_carid(const Answer& answer)
{
    const std::optional<Record> first = first_row(answer, "x_InsUpdCar");
    if (!first)
        return;
    const Record& results = *first;
    const qint64 code = results["ErrCode"].integer();
    const QString message = results["ErrMessage"].trimmed();
    // Code 3 with a text shows that text. Code 3 without one, or code 0 with `CarId` 0, falls
    // through to the "no answer" line at the end; code 0 with `CarId` 42 is stored.
    if (code != 0 && !message.isEmpty())
        return panel_line(QString::number(code), message);
    if (code == 0 && results["CarId"].integer() != 0) {
        ZUR_CarID = results["CarId"].integer();
        return zapis_zur_carid();
    }
    panel_line("Error", "Není odpověď x_InsUpdCar");
}

void _insertbussinescase2::zapis_zur_carid()
{
    // The record of the case's car, and only when it carries the case's VIN: a record without a VIN, or another
    // car's, never takes this case's id or holder.
    if (V_ID == 0 || VIN.trimmed().isEmpty()) {
        panel_line("Error", "Nesoulad V_ID a VIN");
        return;
    }
    // A register that did not open ends the method without a panel line; one that opened but did
    // not accept the record for this `V_ID` and `VIN` is reported as a mismatch. Either way the
    // holder below stays untouched.
    const WrittenCar written = cars_.write(V_ID, VIN, {{"V_KEY", QString::number(ZUR_CarID)}});
    if (!written.opened)
        return;
    if (!written.accepted) {
        panel_line("Error", "Nesoulad V_ID a VIN");
        return;
    }
    if (TypeOrder.trimmed() == usedcar) {
        const WrittenCar holder = cars_.write(
            V_ID, VIN,
            {{"V_Z_ID", Z_ID}, {"V_Z_ID_O", Z_ID}, {"V_KO_ID", 0}, {"V_K_ID", QString{}}, {"v_Custcard", QString{}}});
        // True needs more than an accepted write: no field may have been refused, and the record
        // handed back must show the buyer in `V_Z_ID`.
        Vyvolej_ACC =
            holder.accepted && holder.refused.isEmpty() && holder.car && (*holder.car)["V_Z_ID"].integer() == Z_ID;
    }
    cars_.refresh_host_windows();
}

} // namespace zur
