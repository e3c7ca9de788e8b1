/*
 * Drives one import from the window's timer: load the linked host customer, fetch the ZUR
 * customer, then search the host tables for a match. Each step arms the next, and a step that gets
 * no result ends the chain. The search leaves its outcome in `Akce`, which decides the button
 * offered: unlink, link or create. Linking, creating and unlinking finish by arming a recheck,
 * which runs the search again over the state they left in `Z_ID` and `link`. The open host tables
 * are held from one search to the next and let go while the customer card is edited.
 */
#include "customer/import_window.h"

#include "customer/host_card.h"
#include "helpers/customer_codes.h"
#include "helpers/table_openers.h"
#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "queries/requests.h"

namespace zur {
namespace {

constexpr auto title = "ZUR";
const QColor linked_green{0, 128, 0};

/// The host's customer tables that the search opens a further time, each under an alias of its own.
constexpr HostTable customers_table{u"Zakaznik\\zakaz_EV.dbf", u"ZAKEV_XX"};
// The ZAK.._XX and ZEREL_XX names keep these openings apart from tables the host may hold open
// under other aliases. Their order in `open_host_tables` matters, not their order here.
constexpr HostTable persons_table{u"Zakaznik\\zakaz_ko.dbf", u"ZAKKO_XX"};
constexpr HostTable addresses_table{u"Zakaznik\\zakadr_d.dbf", u"ZAKAD_XX"};
constexpr HostTable phones_table{u"Zakaznik\\zakaz_ts.dbf", u"ZAKTS_XX"};
constexpr HostTable relations_table{u"Zakaznik\\ze_relat.dbf", u"ZEREL_XX"};

// Empty without a panel; the constructor then falls back on a fixed identity, so the window can
// still be built.
std::optional<Identity> identity_of(const Workstation& workstation)
{
    if (const Connection* panel = workstation.panel())
        return panel->identity();
    return std::nullopt;
}

} // namespace

_insert_customer_from_zur::_insert_customer_from_zur(Workstation& workstation)
    : Window{workstation.desktop, "_insert_customer_from_zur", "Aktualizace zákazníka Dunel <-> ZEZ"},
      BusyCover{static_cast<Window&>(*this)},
      identity{identity_of(workstation).value_or(Identity{"CZE", "260", "CZ", {}, {}})},
      UsedCursor{tables},
      workstation{workstation},
      lblTest{label("lblTest", "TESTOVACÍ SERVER").bold().colour(QColor{255, 0, 0})},
      cmdInfo{button("cmdInfo", "Info zákazník", [this] { fetch(); }).hidden()},
      cmdZrusit{button("cmdZrusit", "Zrušit napojení", [this] { unlink_customer(); })
                    .tip("Zrušit spojení zákazníka na ZUR")
                    .hidden()},
      cmdKontrola{button("cmdKontrola", "Kontrola", [this] { kontrola(); }).hidden()},
      cmdNapojit{
          button("cmdNapojit", "Napojit na ZUR", [this] { link_customer(); }).tip("Napojit zákazníka na ZUR").hidden()},
      cmdCreatezZUR{button("cmdCreatezZUR", "Vytvořit zákazníka", [this] { create_customer(); })
                        .tip("Napojit zákazníka na ZUR")
                        .hidden()},
      cmbUkazKartuZakaznika{button("cmbUkazKartuZakaznika", "Karta zákazníka", [this] { karta_zakaznika(); })},
      cntgrd2{Group{{}, Row{}}},
      lblNadpis{heading({})},
      cgrd2{"cgrd2"}
{
    // The host's tables are shared with the host, and rows it has deleted are not seen.
    tables.show_deleted(false);
    if (!workstation.gokh().ZUR_TEST)
        lblTest->hide();
    // Choosing a row in the grid and pressing "Vybrat" both end in `choose`, so the two ways
    // cannot drift apart.
    cgrd2.read_only().visible_rows(5).on_choose([this] { choose(); });
    // The group is filled here and not in the initialiser list because `lblNadpis` and `cgrd2` are
    // declared after it, so they are not yet constructed when it is initialised.
    cntgrd2 = Group{{}, Column{lblNadpis, cgrd2, Row{Stretch{}, button("cmdVybrat", "Vybrat", [this] { choose(); })}}}
                  .named("cntgrd2")
                  .hidden();
    // The card can be opened for a real customer id, so 0 and -999 both hide the button. It also
    // stays away while the candidate list is up, when no customer has been settled on.
    cmbUkazKartuZakaznika.visible_when([this] { return Z_ID > 0 && cntgrd2->isHidden(); });
    const PersonCaptions titles{.before = "Titul před", .behind = "za"};
    // Each side's version line stands once that side is shown; the host's reads "." until a link gives it a version.
    const auto shown_side = [](const CustomerFace& face) { return face.person || face.firm; };
    const Label dunel_version = label("lblDunelVersion", [this] { return dunel_.version; })
                                    .bold()
                                    .colour([this] {
                                        // Green marks a link made in this window; a link that was
                                        // merely loaded stays black.
                                        return link_written_ ? linked_green : QColor{0, 0, 0};
                                    })
                                    .visible_when([this, shown_side] { return shown_side(dunel_); });
    dunel_.version = ".";
    set_body(Column{
        Row{Stretch{}, lblTest},
        Row{
            Column{heading("Údaje zákazníka z Dunel"), person_box("_Dunel", dunel_, titles), firm_box("_Dunel", dunel_),
                   address_box("_Dunel", dunel_), contacts_box("_Dunel", dunel_), consents_box("_Dunel", dunel_),
                   dunel_version, Stretch{}},
            Column{heading("Údaje zákazníka ZUR"), person_box("_ZUR", zur_, titles), firm_box("_ZUR", zur_),
                   address_box("_ZUR", zur_,
                               {check_box("chkInvAdd", "Nesoulad v adrese",
                                          [this] { return zur_.address && zur_.address->InvAdd; })
                                    .read_only()}),
                   contacts_box("_ZUR", zur_), consents_box("_ZUR", zur_),
                   label("lblCDBversion", [this] { return zur_.version; }).bold().visible_when([this, shown_side] {
                       return shown_side(zur_);
                   }),
                   Stretch{}},
        },
        cntgrd2,
        message_line(),
        Row{cmdInfo, cmdZrusit, cmdKontrola, cmdNapojit, cmdCreatezZUR, cmbUkazKartuZakaznika, Stretch{},
            exit_button("cmdKonec")}
            .named("cntTlacitka"),
        errors.cntErrors,
        warnings.cntVystraha,
    });
}

// Lets go in order of dependence: the candidate list first, then `host_`, which was built from the
// entries of `opened_`, then those entries, and last the tables registered in `UsedCursor`.
_insert_customer_from_zur::~_insert_customer_from_zur()
{
    candidate_table_.reset();
    host_.reset();
    opened_.clear();
    UsedCursor.closdataall();
}

// Built anew for each request, so it carries the clock's time of that moment.
RequestContext _insert_customer_from_zur::context() const
{
    return {workstation.settings, identity, workstation.clock.now()};
}

void _insert_customer_from_zur::say(const QString& text, Icon icon, Duration timeout)
{
    workstation.desktop.message(text, icon, title, timeout);
}

// The first step is armed before `show_modal`, because that call returns once the window is
// closed. With anything but a text `ZUR_CustID` keeps its 0 and the load step returns without
// arming another.
void _insert_customer_from_zur::DO(const Value& id)
{
    if (id.is_text()) {
        ZUR_CustID = leading_integer(trim(id.text()));
        Automat = true;
        View_Only = true;
    }
    arm(import_steps::load, 500ms);
    show_modal();
}

// The timer reads `Akce` when it fires, not when it is armed. Since `porovnat` stores its outcome
// in the same field, and the numbers overlap (3 is both `recheck` and `one`), a step has to be
// started through here and not by relying on what `Akce` holds.
void _insert_customer_from_zur::arm(int akce, Duration delay)
{
    Akce = akce;
    arm_step(delay, [this] { step(Akce); });
}

void _insert_customer_from_zur::step(int akce)
{
    switch (akce) {
    case import_steps::load:
        nacti_z_id_dunel();
        break;
    case import_steps::fetch:
        // A fetch that brings no customer ends the chain here, so no search follows it.
        if (fetch())
            arm(import_steps::search, 500ms);
        break;
    case import_steps::search:
    case import_steps::recheck:
        kontrola();
        break;
    default:
        break;
    }
}

// Loading.

void _insert_customer_from_zur::nacti_z_id_dunel()
{
    // Without a ZUR id nothing is armed, and the chain stops at its first step.
    if (ZUR_CustID == 0)
        return;
    // The previous customer is forgotten first, so a reload that finds no holder leaves 0 here and
    // the search starts afresh.
    Z_ID = 0;
    Z_PF = 0;
    oZakaznik.reset();
    SystemObject& gokh = workstation.gokh();
    if (gokh.znacPodp(brands::ferok) != 0) {
        const auto relations = quietly<std::unique_ptr<CustomerRelations>>([&] { return gokh.zakaznik_hodnoty(); });
        if (!relations) {
            workstation.desktop.message("Nepovedlo se inicializovat třídu identifikátorů zákazníka", Icon::stop,
                                        "Customer", 3s);
            // The negative value lets the host tell "could not look" from 0, "nobody linked". It
            // also fails the `Z_ID > 0` test below, so no card is read for it.
            Z_ID = unavailable_link;
        } else {
            link = {};
            const auto holders = quietly<std::vector<CustomerRelation>>(
                [&] { return relations->_get_records_by_relat_id(relation_types::zur_customer_id, ZUR_CustID); });
            // When several host customers hold the same ZUR id, the first record returned decides.
            // With no holder `link` stays empty, which later sends `porovnat` into the candidate
            // search.
            if (!holders.empty()) {
                Z_ID = holders.front().Z_ID;
                link = quietly<CustomerLink>([&] { return read_link(*relations, Z_ID); });
                // The holder's first relation 5 may be another record than the one that named it.
                link.Dunel_CustId = ZUR_CustID;
                link.Dunel_5_ZR_ID = holders.front().ZR_ID;
            }
        }
    }
    // Comes after `link` is filled, because the version line of the host side is made from it.
    if (Z_ID > 0)
        zobraz_ozakaznik(Z_ID);
    if (!View_Only)
        cmdInfo->show();
    // The ZUR customer is fetched whether or not a host customer was found; the search needs its
    // data when there is none.
    arm(import_steps::fetch, 500ms);
}

// Also used for a candidate that is not linked yet. When the card cannot be read or was not
// loaded, it returns before `dunel_` is touched.
void _insert_customer_from_zur::zobraz_ozakaznik(qint64 id)
{
    SystemObject& gokh = workstation.gokh();
    oZakaznik = quietly<std::optional<CustomerCard>>([&] { return gokh.zakaznik_karta(id, CardMode::read); });
    agreements = quietly<HostConsents>([&] { return nacti_agreement(gokh, id); });
    if (!oZakaznik || oZakaznik->Z_PF == customer_kinds::not_loaded)
        return;
    CustomerCard& card = *oZakaznik;
    prepare_card(card, gokh);
    // `host_face` builds a whole new face, so the old version text is saved and put back when
    // there is no link. An unlinked candidate thus still shows the "." set by the constructor.
    const QString version = dunel_.version;
    dunel_ = host_face(card, ContactSlots{card.atelspoj, EmailCleaning::shown}, import_style);
    dunel_.consents = host_consent_lines(agreements, workstation.clock.now());
    dunel_.version = link.Dunel_CustId > 0 ? version_line(link.Dunel_Version, link.Dunel_CustId) : version;
}

// Returns true once `ZUR_Detail`, the version, the consents and the ZUR face have all been
// replaced. On false those four keep their earlier values, though `rcval` and `rcmsg` may already
// be those of the new answer.
bool _insert_customer_from_zur::fetch()
{
    if (ZUR_CustID == 0)
        return false;
    shape_on();
    const Answer answer = ask(workstation, customer_detail(context(), ZUR_CustID, {.encoding = Encoding::windows_1250}),
                              {.workspace = &tables});
    shape_off();
    if (!answer.asked)
        return false;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    show_result(rcval, rcmsg);
    // Registered before the check below, so the tables of an answer without customer detail are
    // recorded for closing too.
    UsedCursor.add(answer.UsedCursor);
    if (!answer.made("x_CustDetailSet"))
        return false;
    const Table details = tables.table("x_CustDetailSet");
    // The version and the record are both read from the current row, so the table is placed on its
    // first row beforehand.
    details.go_top();
    ZUR_Version = details["Version"].date_time();
    ZUR_Detail = details.record();
    zur_agreements = nacti_zur_agreement(tables.find("x_DetCustomerAgreement"));
    zur_ = zur_face(*ZUR_Detail, import_style);
    zur_.consents = zur_consent_lines(zur_agreements);
    return true;
}

// The candidate search.

std::optional<HostCustomerTables> _insert_customer_from_zur::open_host_tables()
{
    // The old openings are dropped before the same files are opened under the same aliases again;
    // `host_` goes first because it was built from `opened_`.
    host_.reset();
    opened_.clear();
    // Collected in a local list, so one file that fails to open leaves `opened_` empty and not
    // half filled.
    std::vector<OpenTable> opened;
    for (const HostTable& file : {customers_table, persons_table, addresses_table, phones_table, relations_table}) {
        std::optional<OpenTable> table = open_host_table(tables, workstation.gokh(), file);
        if (!table)
            return std::nullopt;
        opened.push_back(std::move(*table));
    }
    opened_ = std::move(opened);
    // The positions follow the file list of the loop above and the member order of
    // `HostCustomerTables`. Reordering one of the three without the others would, for instance,
    // search persons in the address table.
    return HostCustomerTables{opened_[0], opened_[1], opened_[2], opened_[3], opened_[4]};
}

// Reopens the host tables, judges the present state and shows the matching button. It starts by
// hiding the old list, since its rows came from the previous search.
void _insert_customer_from_zur::porovnat()
{
    cntgrd2->hide();
    candidate_table_.reset();
    host_ = open_host_tables();
    // `Akce` keeps its value here, and `cmdKontrola` offers another try; `kontrola` hides that
    // button once the tables have opened.
    if (!host_) {
        show_result({}, "Neúspěšné otevření souborů zákazníků, vyvolejte kontrolu znovu!");
        cmdKontrola->show();
        return;
    }
    Akce = import_outcomes::linked;
    New_Z_ID = 0;
    candidates_ = {};
    // Both are needed: a proposed candidate already stands in `Z_ID`, but it counts as linked once
    // relation 5 has a record. A linked customer is not searched for, and `Akce` stays `linked`.
    if (Z_ID != 0 && link.Dunel_5_ZR_ID != 0) {
        cmdZrusit->show();
    } else if (ZUR_Detail) {
        const QString ico = (*ZUR_Detail)["FirmICO"].trimmed();
        const QString dic = (*ZUR_Detail)["FirmDIC"].trimmed();
        // Either number makes it a firm: an empty IČ with a filled DIČ searches firms, and both
        // empty searches persons by name.
        const bool firm = !ico.isEmpty() || !dic.isEmpty();
        candidates_ =
            firm ? firm_candidates(*host_, ico, dic)
                 : person_candidates(*host_, (*ZUR_Detail)["LastName"].text(), (*ZUR_Detail)["FirstName"].text());
        // Rows are counted, not customers. One customer with two contacts of the same name gives
        // two rows, so the outcome is `several_persons` and the user chooses from a list even
        // though both rows lead to the same `Z_ID`.
        const std::size_t count = candidates_.rows.size();
        if (count == 1) {
            Akce = import_outcomes::one;
            New_Z_ID = candidates_.Z_IDs.front();
        } else if (firm) {
            Akce = count == 0 ? import_outcomes::no_firm : import_outcomes::several_firms;
        } else {
            Akce = count == 0 ? import_outcomes::no_person : import_outcomes::several_persons;
        }
    }
    show_result({}, "Akce " + QString::number(Akce));
    switch (Akce) {
    case import_outcomes::no_firm:
    case import_outcomes::no_person:
        cmdCreatezZUR->show();
        break;
    case import_outcomes::several_firms:
    case import_outcomes::several_persons:
        // No candidate is settled yet, so the host would read back 0 until the user chooses one.
        // Creating a new customer is offered beside the list, in case none of them fits.
        Z_ID = 0;
        show_candidates(Akce);
        cmdCreatezZUR->show();
        break;
    // A single match is shown and proposed, but nothing is written until the user confirms. `Z_PF`
    // is taken from `oZakaznik`, so the card has to be read before it.
    case import_outcomes::one:
        cmdNapojit->show();
        zobraz_ozakaznik(New_Z_ID);
        Z_ID = New_Z_ID;
        Z_PF = oZakaznik ? oZakaznik->Z_PF : 0;
        break;
    default:
        break;
    }
}

// Builds the list from `candidates_`. The layout is the host table's own plus the columns that the
// search adds, so it has to grow with the rows that `firm_candidates` and `person_candidates`
// return.
void _insert_customer_from_zur::show_candidates(int outcome)
{
    const bool firms = outcome == import_outcomes::several_firms;
    const Layout layout =
        firms ? host_->customers.layout() + Layout{fields::text("ZUR_ID", 10)}
              : host_->persons.layout() +
                    Layout{fields::numeric("z_pf", 2), fields::text("za_Ulice1", 50), fields::text("ZA_MISTO", 40)};
    // The list is a work table of its own, which the window closes when a candidate is chosen.
    candidate_table_ = tables.own(tables.create(firms ? "c_ZAKEV_XX" : "c_ZAKKO_XX", layout));
    for (const Record& row : candidates_.rows)
        candidate_table_->append_matching(row);
    // Appending moves the current row; `choose` reads whichever row is current, so the list starts
    // on its first.
    candidate_table_->go_top();
    lblNadpis->setText(firms ? "Zákazníci se stejným IČ či DIČ" : "Zákazníci se stejným jménem");
    cgrd2.bind(
        static_cast<const Table&>(*candidate_table_),
        firms ? std::vector<GridColumn>{column("Společnost", trimmed("Z_hledat")), column("IČ", "Z_ICO"),
                                        column("DIČ", "Z_DIC")}
              : std::vector<GridColumn>{column({}, trimmed("Zk_Titul1")), column("Příjmení", trimmed("ZK_Prijmeni")),
                                        column("Jméno", trimmed("zk_jmeno1")), column("Ulice", trimmed("za_ulice1")),
                                        column("Město", trimmed("za_misto"))});
    cntgrd2->show();
    cntgrd2->raise();
    cgrd2->setFocus();
}

// Turns the current row into the proposal, as `porovnat` does for a single match. It does nothing
// when the list is closed or stands past its last row.
void _insert_customer_from_zur::choose()
{
    if (!candidate_table_ || candidate_table_->eof())
        return;
    cntgrd2->hide();
    // The id is read before the list is closed on the next line, since the row goes with it.
    New_Z_ID = (*candidate_table_)["Z_ID"].integer();
    candidate_table_.reset();
    zobraz_ozakaznik(New_Z_ID);
    Z_ID = New_Z_ID;
    Z_PF = oZakaznik ? oZakaznik->Z_PF : 0;
    cmdNapojit->show();
    cmdCreatezZUR->hide();
    // The list of namesakes has gone: the window gives its room back.
    fit_height();
}

// Linking and creating.

void _insert_customer_from_zur::link_customer()
{
    if (workstation.desktop.question("Chcete napojit zákazníka na ZUR?", title, 15s)) {
        napojit_na_zur();
        cmdNapojit->hide();
    }
    // Armed after a refusal too: the recheck then finds no relation 5 and searches again, while
    // after a link it finds one and offers to undo it.
    arm(import_steps::recheck, 200ms);
}

// Ties `New_Z_ID` to `ZUR_CustID`. It returns false before writing anything when there is no
// proposal, when the relations cannot be had or when the host customer belongs to another ZUR
// customer.
bool _insert_customer_from_zur::napojit_na_zur()
{
    if (New_Z_ID == 0) {
        say("New_Z_ID je prázdné", Icon::stop, 3s);
        return false;
    }
    const auto relations =
        quietly<std::unique_ptr<CustomerRelations>>([&] { return workstation.gokh().zakaznik_hodnoty(); });
    if (!relations) {
        say("Kód zákazníka nebylo možno napojit (gokh.locv)", Icon::stop, 3s);
        return false;
    }
    // A host customer that holds another ZUR id is not linked to this one as well.
    const auto held = quietly<CustomerLink>([&] { return read_link(*relations, New_Z_ID); });
    // A customer holding 700101 is refused for 700102, while one holding no id, or 700102 already,
    // passes.
    if (held.Dunel_CustId > 0 && held.Dunel_CustId != ZUR_CustID) {
        say("Kód zákazníka nebylo možno napojit (gokh.locv)", Icon::stop, 3s);
        return false;
    }
    // Only a relation that the window knows no record of is written.
    guarded([&] {
        // The record id is kept in `link` because the recheck judges by it whether the customer is
        // linked.
        if (link.Dunel_5_ZR_ID == 0)
            link.Dunel_5_ZR_ID =
                write_relation(*relations, New_Z_ID, relation_types::zur_customer_id, ZUR_CustID).ZR_ID;
        if (link.Dunel_6_ZR_ID == 0) {
            const RelationWrite version =
                write_relation(*relations, New_Z_ID, relation_types::zur_version, _prev_d_version(ZUR_Version));
            link.Dunel_6_ZR_ID = version.ZR_ID;
            if (version.stored)
                Odeslani_OK = true;
        }
    });
    Z_ID = New_Z_ID;
    link.Dunel_CustId = ZUR_CustID;
    link.Dunel_Version = ZUR_Version;
    dunel_.version = version_line(link.Dunel_Version, link.Dunel_CustId);
    zur_.version = version_line(ZUR_Version, ZUR_CustID);
    say("ZUR kód zákazníka byl zapsán do Dunel", Icon::information, 1s);
    link_written_ = true;
    return true;
}

void _insert_customer_from_zur::create_customer()
{
    if (workstation.desktop.question("Chcete vytvořit zákazníka podle ZUR?", title, 15s)) {
        cntgrd2->hide();
        candidate_table_.reset();
        const std::optional<Error> failed = guarded([&] {
            // `karta_zakaznika` lets the tables go, and a press before the next search would find
            // none, so they are opened here if needed.
            if (!host_)
                host_ = open_host_tables();
            // Thrown inside `guarded`, so missing tables or missing ZUR data reach the same
            // message as a failed write.
            if (!host_ || !ZUR_Detail)
                throw Error{errors::invalid_argument, "chybí tabulky zákazníků"};
            Z_ID = create_host_customer(*host_, *ZUR_Detail, workstation.gokh());
            // `napojit_na_zur` links whatever `New_Z_ID` names, so the new id goes there first.
            // `link` is emptied as well: record ids left from another customer would keep the
            // relations of the new one from being written.
            New_Z_ID = Z_ID;
            link = {};
            napojit_na_zur();
            // Read after the linking, so that the face gets its version line from the filled
            // `link`.
            zobraz_ozakaznik(Z_ID);
            Z_PF = oZakaznik ? oZakaznik->Z_PF : 0;
            cmdCreatezZUR->hide();
        });
        if (failed)
            say("Zákazníka nebylo možno zapsat " + failed->message, Icon::stop, 3s);
    }
    New_Z_ID = 0;
    arm(import_steps::recheck, 200ms);
}

void _insert_customer_from_zur::unlink_customer()
{
    if (workstation.desktop.question("Chcete nevratně zrušit napojení zákazníka na ZUR?", title, 15s)) {
        const auto relations =
            quietly<std::unique_ptr<CustomerRelations>>([&] { return workstation.gokh().zakaznik_hodnoty(); });
        if (!relations) {
            say("Kód zákazníka nebylo možno smazat", Icon::information, 5s);
        } else {
            guarded([&] { unlink(*relations, link); });
            cmdZrusit->hide();
            link_written_ = false;
        }
    }
    arm(import_steps::recheck, 200ms);
}

// `host_` tells whether the search could open its tables; if not, the button that `porovnat`
// showed stays for another try.
void _insert_customer_from_zur::kontrola()
{
    porovnat();
    if (host_)
        cmdKontrola->hide();
}

void _insert_customer_from_zur::karta_zakaznika()
{
    if (Z_ID <= 0)
        return;
    SystemObject& gokh = workstation.gokh();
    Automat = false;
    // Stays raised over both the edit and the reload, and is lowered once the reload is done.
    gokh.x016_ZUR_Not_After_Edit_Custcard = true;
    // The card may change the tables that the search holds open: they are let go first.
    candidate_table_.reset();
    host_.reset();
    opened_.clear();
    quietly<std::optional<CustomerCard>>([&] { return gokh.zakaznik_karta(Z_ID, CardMode::edit); });
    // Runs whether or not the user changed the card. It looks the holder up again by `ZUR_CustID`,
    // so a candidate that was not linked drops out of `Z_ID`, and the fetch it arms leads to a new
    // search that reopens the tables.
    nacti_z_id_dunel();
    gokh.x016_ZUR_Not_After_Edit_Custcard = false;
    Automat = true;
}

} // namespace zur
