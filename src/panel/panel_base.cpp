#include "panel/panel_base.h"

#include "helpers/file_opener.h"
#include "panel/certificate_chooser.h"
#include "platform/core/files.h"
#include "platform/core/scoped.h"
#include "platform/ui/look.h"

namespace zur {
namespace {

/// The settings table of all establishments.
constexpr QStringView settings_file = u"016\\free\\NastLirn.dbf";

SettingsRecord settings_from(const TableRow& row)
{
    const auto number = [&](const QString& field) {
        return row.has_field(field) && row[field].is_number() ? row[field].integer() : 0;
    };
    const auto text = [&](const QString& field) { return row.has_field(field) ? row[field].text() : QString{}; };
    return {number("f_id"),   text("OrgId"),     text("ClientId"), text("Certificat"),
            text("p_korvel"), number("p_flags"), number("npc")};
}

} // namespace

PanelBase::PanelBase(Workstation& workstation, PanelTraits traits)
    : QWidget{&workstation.host.main_screen()},
      Connection{workstation.gokh()},
      workstation{workstation},
      UsedCursor{workstation.workspace()},
      traits_{std::move(traits)},
      queries_{workstation.workspace()}
{
    queries_.positioning = traits_.positioning;
    setAutoFillBackground(true);
}

PanelBase::~PanelBase()
{
    UsedCursor.closdataall();
    workstation.gokh().x016_zur_enabled = false;
    if (workstation.*traits_.mount == this)
        workstation.*traits_.mount = nullptr;
}

void PanelBase::mount()
{
    workstation.*traits_.mount = this;
}

void PanelBase::place_on_screen()
{
    Connection* other = traits_.mount == &Workstation::goZUR ? workstation.goZURFleet : workstation.goZUR;
    const auto* neighbour = dynamic_cast<const QWidget*>(other);
    if (!neighbour)
        neighbour = workstation.host.goAutoDunel();
    const QWidget& screen = workstation.host.main_screen();
    move((neighbour ? neighbour->x() : screen.width()) - width() - 4, screen.height() - height() - 10);
}

void PanelBase::tell_developer(const QString& text) const
{
    if (workstation.settings.development_mode)
        workstation.desktop.message(text, Icon::stop, {}, 3s);
}

bool PanelBase::tells_failures() const
{
    return workstation.settings.development_mode || workstation.gokh().ZUR_TEST;
}

void PanelBase::set_state_colour(QColor colour)
{
    colour_ = colour;
    set_background(*this, colour);
}

QString PanelBase::queue_path() const
{
    return native_path(join_path(workstation.gokh().cfn_dataroot, queue_file.toString()));
}

bool PanelBase::Init()
{
    SystemObject& gokh = workstation.gokh();
    const Settings& settings = workstation.settings;
    if (traits_.brand_settings && gokh.oBrandSettings) {
        Parametry = brand_settings_record();
        if (!Parametry) {
            tell_developer(traits_.not_ours + " - GetKey");
            return false;
        }
    } else if (const std::optional<SettingsRecord> row = settings_row()) {
        Parametry = std::make_shared<SettingsRecord>(*row);
    } else {
        return false;
    }

    const bool test_mode = in_test_mode();
    if ((Parametry->OrgId.trimmed().isEmpty() || Parametry->ClientId.trimmed().isEmpty()) && !test_mode) {
        workstation.desktop.message("Nebyl nalezen soubor parametrů spojení", Icon::stop, {}, 3s);
        return false;
    }
    if (test_mode) {
        gokh.ZUR_TEST = true;
        Parametry->OrgId = settings.test_org_id;
        Parametry->ClientId = settings.test_client_id;
        Parametry->p_korvel = settings.test_dealer_code;
        Parametry->Certificat = settings.test_certificate;
        set_state_colour(panel_colours::test_mode);
    }
    endpoints = gokh.ZUR_TEST ? Endpoints::test(settings) : Endpoints::production(settings);

    Parametry->OrgId = Parametry->OrgId.trimmed();
    if (traits_.bid401 && std::ranges::any_of(settings.bid401_org_ids, [&](const QString& id) {
            return !id.isEmpty() && Parametry->OrgId.startsWith(id);
        }))
        BID = "401";
    Parametry->ClientId = Parametry->ClientId.trimmed();
    Parametry->Certificat = Parametry->Certificat.trimmed();
    Parametry->p_korvel = Parametry->p_korvel.trimmed();
    gokh.x016_zur_enabled = true;

    if (Parametry->Certificat.isEmpty()) {
        // A chooser that cannot be made (the store cannot be read) leaves the name empty and the panel standing: the
        // certificate test of the start then fails and turns sending off.
        std::optional<frm_set_certifikat> chooser;
        if (!guarded([&] { chooser.emplace(workstation); })) {
            chooser->show_modal();
            Parametry->Certificat = chooser->Certificat;
            if (Parametry->Certificat.isEmpty()) {
                tell_developer("Není vybrán certifikát");
                return false;
            }
        }
    }
    return true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it loads the brand settings into the host
std::shared_ptr<SettingsRecord> PanelBase::brand_settings_record()
{
    SystemObject& gokh = workstation.gokh();
    if (gokh.oBrandSettings->empty() && !gokh.x016_nacteny_provozovny) {
        gokh.znacPodpProv(gokh.f_id, brands::ferok);
        gokh.x016_nacteny_provozovny = true;
    }
    const BrandSettings& all = *gokh.oBrandSettings;
    const auto found = all.find({gokh.f_id, brands::ferok});
    return found == all.end() ? nullptr : found->second;
}

std::optional<SettingsRecord> PanelBase::settings_row()
{
    const SystemObject& gokh = workstation.gokh();
    const QString path = join_path(gokh.cfn_dataroot, settings_file.toString());
    Desktop& desktop = workstation.desktop;
    if (!file_exists(path)) {
        desktop.message("Nebyl nalezen soubor parametrů spojení", Icon::stop, {}, 3s);
        return std::nullopt;
    }
    Workspace& workspace = workstation.workspace();
    const auto selection = workspace.keep_selection();
    const std::optional<OpenTable> table = open_db(workspace, {path, 0, "NastLirn", Sharing::shared, false});
    if (!table) {
        desktop.message("Nepodařilo se načíst parametry spojení", Icon::stop, {}, 3s);
        return std::nullopt;
    }
    std::optional<TableRow> row;
    const std::optional<Error> error = guarded([&] {
        if (gokh.f_id == 0)
            row = table->find_if([](const TableRow&) { return true; });
        else
            row = table->find_if([&](const TableRow& each) { return each["f_id"].integer() == gokh.f_id; });
    });
    if (error || (!row && gokh.f_id != 0)) {
        tell_developer(traits_.not_ours + " - NastLirn, " + QString::number(gokh.f_id));
        return std::nullopt;
    }
    return row ? settings_from(*row) : SettingsRecord{};
}

bool PanelBase::in_test_mode() const
{
    const SystemObject& gokh = workstation.gokh();
    const QString& maker = workstation.settings.maker_company_code;
    const bool maker_company = !maker.isEmpty() && (traits_.company_code_prefix ? gokh.ckodfirmy.startsWith(maker)
                                                                                : gokh.ckodfirmy.trimmed() == maker);
    return maker_company || Parametry->wants_test_server() || gokh.ZUR_TEST;
}

bool PanelBase::_is_ibc2() const
{
    const QString& maker = workstation.settings.maker_company_code;
    return (!maker.isEmpty() && workstation.gokh().ckodfirmy.startsWith(maker)) || Parametry->wants_interface_2();
}

bool PanelBase::TestCert()
{
    Desktop& desktop = workstation.desktop;
    const CertificateStore& store = workstation.certificates;
    if (!store.exists()) {
        desktop.message("Není nainstalována třída CAPICOM pro zjištění certifikátu", Icon::information, "ZUR", 3s);
        return false;
    }
    if (Parametry->Certificat.isEmpty()) {
        desktop.message("Není vybrán certifikát", Icon::information, "ZUR", 3s);
        return false;
    }
    const std::optional<Certificate> certificate = store.find(Parametry->Certificat);
    if (!certificate) {
        desktop.message("Certifikát nebyl nalezen", Icon::information, "ZUR", 3s);
        return false;
    }
    const Date today = workstation.clock.today();
    const Date valid_to = certificate->valid_to.date();
    if (certificate->valid_from.date() <= today && today <= valid_to) {
        const QString days = QString::number(today.daysTo(valid_to));
        if (today.daysTo(valid_to) < 30)
            desktop.message("Certifikát bude platný jen  " + days + " dnů\n" +
                                "Informujte o této skutečnosti svého správce systému!",
                            Icon::exclamation, "ZUR", 10s);
        else
            desktop.notice("\n\n   Certifikát je platný ještě  " + days + " dnů    \n\n");
        return true;
    }
    desktop.message("Certifikát není platný od  " + display(valid_to) + "\n" +
                        "Informujte o této skutečnosti svého správce systému a společnost KVOR!",
                    Icon::stop, "ZUR", 100s);
    return false;
}

bool PanelBase::use_zur()
{
    Workspace& workspace = workstation.workspace();
    OldAlias = workspace.selected_alias();
    const std::optional<Error> error = guarded([&] {
        if (!claim_) {
            zur_.emplace(workspace.open(queue_path(), "ZUR", {.sharing = Sharing::shared}));
            return;
        }
        if (workspace.is_open("ZUR"))
            throw Error{errors::alias_in_use, "Alias ZUR je již použit"};
        zur_.emplace(workspace.own(workspace.put("ZUR", claim_->table)));
    });
    refusal_ = error ? error : recording_refusal(*zur_);
    set_state_colour(error ? panel_colours::queue_unavailable : panel_colours::queue_open);
    return !error;
}

void PanelBase::close_zur()
{
    zur_.reset();
    Workspace& workspace = workstation.workspace();
    if (!OldAlias.isEmpty())
        workspace.select(OldAlias);
    set_state_colour(workstation.gokh().ZUR_TEST ? panel_colours::test_mode : panel_colours::normal);
}

bool PanelBase::write_record()
{
    if (!use_zur()) {
        ErrInser = refusal_;
        return false;
    }
    bool written = false;
    const std::optional<Error> error = guarded([&] {
        // A row that could not be closed or failed would be sent again and again.
        if (refusal_)
            throw *refusal_;
        const QString document = CZAK.trimmed();
        if (Sluzba == "IB3" || Sluzba == "DB3") {
            neodeslat_IBC = neodeslat_IBC || zur_->count_if(unless_unreadable([&](const TableRow& row) {
                const QString code = row.salvage("Sluzba").trimmed();
                if (row.salvage("CZAK").trimmed() != document || (code != "IB3" && code != "DB3"))
                    return false;
                const RowState state = state_for_order(row);
                return !state.isOK && state.Poradi < 20;
            })) > 0;
        }
        Record row{{"DT_ADD", workstation.clock.now()},
                   {"UZ_ADD", workstation.gokh().uzi_ID},
                   {"Sluzba", Sluzba},
                   {"Z_ID", Z_ID},
                   {"V_ID", V_ID},
                   {"CZAK", CZAK},
                   {"ID_DOkl", ID_DOkl}};
        if (!AddParam.isEmpty())
            row.set("AddParam", AddParam);
        if (zur_->has_field("cesta_dat"))
            row.set("cesta_dat", CESTA_DATA);
        require_keys_fit(*zur_, row);
        // On the disk before anything is sent, so that a crash loses no event.
        Radek = zur_->append(row, Durability::synced);
        written = true;
    });
    if (error)
        ErrInser = error;
    close_zur();
    return written;
}

OpenTable PanelBase::take_snapshot(const RowTest& wanted, bool labelled, UnreadableRows* unreadable,
                                   UnreadableRows* partial)
{
    require_queue();
    Workspace& workspace = workstation.workspace();
    OpenTable snapshot = workspace.own(workspace.create(snapshot_alias.toString(), snapshot_layout(zur_->layout())));
    UnreadableRows passed_over;
    each_row(
        [&](const TableRow& row) {
            if (!wanted(row))
                return;
            Record copy;
            if (std::optional<Error> error = guarded([&] { copy = row.record(); })) {
                copy = readable_values(row, zur_->layout());
                if (partial)
                    partial->emplace_back(row.number(), std::move(*error));
            }
            copy.set("Radek", row.number());
            const ServiceCode* code = labelled ? find_code(codes, row.salvage("Sluzba").text()) : nullptr;
            copy.set("cSluzba", code ? code->label : QString{});
            snapshot.append(copy);
        },
        passed_over);
    if (unreadable)
        *unreadable = std::move(passed_over);
    snapshot.go_top();
    return snapshot;
}

int PanelBase::count_unfinished() const
{
    int open = 0;
    UnreadableRows unreadable;
    each_row([&open](const TableRow& row) { open += row["isOK"].logical() ? 0 : 1; }, unreadable);
    return open + static_cast<int>(unreadable.size());
}

void PanelBase::each_row(const std::function<void(const TableRow&)>& visit, UnreadableRows& unreadable) const
{
    require_queue();
    const auto visit_guarded = [&](const TableRow& row) {
        if (std::optional<Error> error = guarded([&] { visit(row); }))
            unreadable.emplace_back(row.number(), std::move(*error));
    };
    int walked = 0;
    const std::optional<Error> stopped = guarded([&] {
        for (const TableRow& row : zur_->rows()) {
            walked = row.number();
            visit_guarded(row);
        }
    });
    if (!stopped)
        return;
    // The walk stopped at a record that cannot be read: the rest is read record by record, and only a damaged record
    // is passed over. Anything else stands for the whole table.
    int count = 0;
    if (const std::optional<Error> error = guarded([&] { count = zur_->count(); })) {
        unreadable.emplace_back(0, *error);
        return;
    }
    for (int recno = walked + 1; recno <= count; ++recno) {
        std::optional<TableRow> row;
        if (std::optional<Error> error = guarded([&] { row = zur_->row(recno); })) {
            const bool damaged_record = error->number == errors::table_damaged;
            unreadable.emplace_back(damaged_record ? recno : 0, std::move(*error));
            if (!damaged_record)
                return;
            continue;
        }
        if (!row->deleted())
            visit_guarded(*row);
    }
}

Table PanelBase::queue_table() const
{
    require_queue();
    return static_cast<const Table&>(*zur_); // the table, without the duty to close it
}

void PanelBase::require_queue() const
{
    if (!zur_)
        throw Error{errors::no_such_alias, "Fronta požadavků ZUR není otevřena"};
}

bool PanelBase::matches(const TableRow& row) const
{
    return row["Z_ID"].integer() == Z_ID && row["V_ID"].integer() == V_ID && row["CZAK"].trimmed() == CZAK.trimmed() &&
           row["Sluzba"].trimmed() == Sluzba.trimmed();
}

std::optional<Table> PanelBase::snapshot_of_context() const
{
    std::optional<Table> snapshot = workstation.workspace().find(snapshot_alias.toString());
    if (!snapshot || snapshot->eof())
        return std::nullopt;
    const TableRow row = snapshot->row();
    if (row["Radek"].integer() != Radek || !matches(row))
        return std::nullopt;
    return snapshot;
}

bool PanelBase::update_row(const std::function<Record(const TableRow&)>& change)
{
    const std::optional<Table> snapshot = snapshot_of_context();
    const int recno = Radek;
    if (!use_zur()) {
        unrecorded_ = of_queue_row(recno, *refusal_);
        return false;
    }
    bool written = false;
    const std::optional<Error> error = guarded([&] {
        if (refusal_)
            throw *refusal_;
        const TableRow row = zur_->row(Radek);
        if (row["isOK"].logical()) {
            if (snapshot)
                snapshot->update({{"isOK", true}});
            return;
        }
        if (!matches(row))
            return;
        const Record values = change(row);
        zur_->update(Radek, values, Durability::synced);
        written = true;
        // The snapshot shows what the queue holds, so that the guards and the viewers judge by it.
        if (snapshot)
            guarded([&] { snapshot->update(values); });
    });
    close_zur();
    // A row that is no longer there was changed elsewhere.
    if (error && error->number != errors::no_such_record)
        unrecorded_ = of_queue_row(recno, *error);
    return written;
}

bool PanelBase::close_record()
{
    const DateTime now = workstation.clock.now();
    const auto sent = [&](qint64 Poradi) {
        return Record{{"dt_OK", now},
                      {"Uz_OK", workstation.gokh().uzi_ID},
                      {"ZUR_CustID", ZUR_CustID},
                      {"ZUR_CarID", ZUR_CarID},
                      {"ID_DOkl", ID_DOkl},
                      {"isOK", true},
                      {"lastcom", now},
                      {"Poradi", Poradi + 1}};
    };
    const bool closed = update_row([&](const TableRow& row) { return sent(row["Poradi"].integer()); });
    if (closed) {
        Z_ID = V_ID = ZUR_CustID = ZUR_CarID = 0;
        CZAK.clear();
        CESTA_DATA.clear();
    }
    Radek = 0;
    return closed;
}

bool PanelBase::error_record()
{
    if (tells_failures())
        workstation.desktop.message("Služba " + Sluzba + " skončila neúspěchem\n" + QString::number(ErrorCode) + "  " +
                                        ErrorMessage,
                                    Icon::stop, "ZUR", 3s);
    const DateTime now = workstation.clock.now();
    const auto failed = [&](const Value& Poradi, const Value& isOK) {
        const Attempt attempt = after_failure({static_cast<int>(Poradi.integer()), isOK.logical()}, ErrorCode);
        return Record{{"dt_err", now},
                      {"Uz_err", workstation.gokh().uzi_ID},
                      {"ZUR_CustID", ZUR_CustID},
                      {"ErrorCode", ErrorCode},
                      {"ErrorMess", ErrorMessage},
                      {"lastcom", now},
                      {"Poradi", attempt.Poradi},
                      {"isOK", attempt.isOK}};
    };
    const bool recorded = update_row([&](const TableRow& row) { return failed(row["Poradi"], row["isOK"]); });
    if (recorded) {
        Z_ID = V_ID = ZUR_CustID = ErrorCode = 0;
        CZAK.clear();
        ErrorMessage.clear();
    }
    Radek = 0;
    return recorded;
}

void PanelBase::errmsg()
{
    QString text = "Požadavek na odeslání do ZUR se nepodařilo zapsat";
    if (ErrInser)
        text += "\n" + ErrInser->message;
    workstation.desktop.message(text, Icon::stop, "ZUR", 5s);
    ErrInser.reset();
}

void PanelBase::_after_reset_param_all()
{
    Z_ID = V_ID = ID_DOkl = ZUR_CarID = ZUR_CustID = ErrorCode = 0;
    Poradi = 0;
    CZAK.clear();
    Sluzba.clear();
    ErrorMessage.clear();
    AddParam.clear();
    CESTA_DATA.clear();
    neodeslat_IBC = false;
}

void PanelBase::take_queue_row(const TableRow& row)
{
    Z_ID = row["Z_ID"].integer();
    V_ID = row["V_ID"].integer();
    CZAK = row["CZAK"].trimmed();
    Radek = static_cast<int>(row["Radek"].integer());
    Sluzba = row["Sluzba"].trimmed();
    ID_DOkl = row["ID_DOkl"].integer();
    AddParam = row["AddParam"].trimmed();
    CESTA_DATA = row.has_field("cesta_dat") ? row["cesta_dat"].trimmed() : QString{};
}

std::optional<PanelBase::Claim> PanelBase::claim_row()
{
    std::optional<Table> opened;
    std::optional<RowLock> lock;
    // A queue that cannot be opened or locked here cannot take the outcome either.
    if (std::optional<Error> error = guarded([&] {
            opened = open_table(queue_path(), {.sharing = Sharing::shared});
            refusal_ = recording_refusal(*opened);
            if (!refusal_)
                lock = opened->try_lock_row(Radek);
        }))
        refusal_ = std::move(error);
    // Nothing is sent whose outcome the row could not take.
    if (refusal_) {
        unrecorded_ = refusal_;
        return std::nullopt;
    }
    if (!lock)
        return std::nullopt; // another workstation is sending it
    std::optional<Claim> claim;
    guarded([&] {
        const Table& table = *opened;
        std::optional<TableRow> read;
        if (std::optional<Error> error = guarded([&] {
                read = table.row(Radek);
                static_cast<void>(read->record());
            })) {
            // A row that is no longer there was changed elsewhere; a damaged one is failed, and holds back no other.
            if (error->number != errors::no_such_record)
                claim.emplace(Claim{table, std::move(*lock), std::move(error)});
            return;
        }
        const TableRow& row = *read;
        const std::optional<Table> snapshot = snapshot_of_context();
        if (row["isOK"].logical()) {
            if (snapshot)
                snapshot->update({{"isOK", true}});
            return;
        }
        if (row["Sluzba"].trimmed() != Sluzba.trimmed() || row["CZAK"].trimmed() != CZAK.trimmed())
            return;
        // A cancelled move waits for the move: it is sent once the update before it has gone.
        const QString code = Sluzba.trimmed();
        if ((code == u"CCL" || code == u"CUC") &&
            earlier_location_open(table, Radek, row["V_ID"].integer(), row["AddParam"].trimmed()))
            return;
        // A business-case sender may have stored the case's car, customer and payload since the row was read.
        const Record fresh{{"Z_ID", row["Z_ID"].integer()},
                           {"V_ID", row["V_ID"].integer()},
                           {"ID_DOkl", row["ID_DOkl"].integer()},
                           {"AddParam", row["AddParam"].trimmed()}};
        if (snapshot)
            snapshot->update(snapshot->matching(fresh));
        Z_ID = fresh["Z_ID"].integer();
        V_ID = fresh["V_ID"].integer();
        ID_DOkl = fresh["ID_DOkl"].integer();
        AddParam = fresh["AddParam"].text();
        claim.emplace(Claim{table, std::move(*lock), {}});
    });
    return claim;
}

void PanelBase::queue_and_send(bool ukonceni)
{
    if (!write_record()) {
        errmsg();
    } else if (const ServiceCode* code = find_code(codes, Sluzba)) {
        const ScopedValue unattended{Automat, true};
        const ScopedValue stays_up{Ukonceni, ukonceni};
        send_row(*code);
    }
    _after_reset_param_all();
}

bool PanelBase::send_row(const ServiceCode& code, QStringList* untold)
{
    const auto tell = [&](const Error& why) {
        if (untold) {
            *untold << why.message;
            return;
        }
        ErrInser = why;
        errmsg();
    };
    unrecorded_.reset();
    std::optional<Claim> claim = claim_row();
    if (!claim) {
        if (unrecorded_)
            tell(*unrecorded_);
        return false;
    }
    claim_ = std::move(claim);
    const int row = Radek;
    std::optional<Error> error = claim_->unreadable;
    const bool readable = !error;
    if (readable && code.send)
        error = guarded([&] { code.send(*this); });
    else if (readable)
        error = Error{-1, "Služba " + code.code + " nemá odesílací metodu"};
    // An error that the send method did not record itself would otherwise leave the row as it was, and the case
    // would be retried for ever without a trace.
    if (error && Radek == row) {
        ErrorCode = error->number;
        ErrorMessage = error->message;
        error_record();
    }
    claim_.reset();
    if (unrecorded_) {
        // The row stays open and is sent again; until the queue is opened afresh, nothing more is.
        if (readable)
            refusal_ = unrecorded_;
        tell(*unrecorded_);
    }
    return true;
}

void PanelBase::take_event(const QString& code, qint64 z_id, qint64 v_id, const QString& payload)
{
    _after_reset_param_all();
    Sluzba = code;
    Z_ID = z_id;
    V_ID = v_id;
    AddParam = payload;
    Radek = 0;
}

void PanelBase::_after_edit_custcards(qint64 z_id)
{
    take_event("IUC", z_id, 0);
    if (z_id != 0)
        queue_and_send(true);
    _after_reset_param_all();
}

void PanelBase::_after_edit_car(qint64 v_id)
{
    take_event("IUV", 0, v_id);
    if (v_id != 0)
        queue_and_send();
    _after_reset_param_all();
}

void PanelBase::_assigncartocustomer(qint64 v_id)
{
    take_event("ACC", 0, v_id);
    if (v_id != 0)
        queue_and_send();
    _after_reset_param_all();
}

void PanelBase::_after_change_location(const CarLocation& location)
{
    // The stamp is the day of the event, whatever the host's object says.
    take_event("UCL", 0, location.v_id, location_payload(location, workstation.clock.today()));
    queue_and_send();
}

void PanelBase::_after_cancel_change_location(const CarLocation& location)
{
    take_event("CCL", 0, location.v_id, location_payload(location, workstation.clock.today()));
    queue_and_send();
}

void PanelBase::edit_cust()
{
    send_through<_insertupdatecustomer>(
        Z_ID, [this](_insertupdatecustomer& window) { window.Ukonceni = Ukonceni; },
        [this](_insertupdatecustomer& window) { ZUR_CustID = window.ZUR_CustID; });
}

void PanelBase::edit_car()
{
    send_through<_insertupdatecar>(V_ID, {}, [this](_insertupdatecar& window) {
        ZUR_CarID = window.ZUR_CarID;
        ZUR_CustID = window.ZUR_CustId;
    });
}

void PanelBase::ass_c_c()
{
    // The hook of the same name hides the window's class here.
    send_through<zur::_assigncartocustomer>(V_ID, {}, [this](zur::_assigncartocustomer& window) {
        ZUR_CarID = window.ZUR_CarID;
        ZUR_CustID = window.ZUR_CustId;
    });
}

void PanelBase::updatecarlocation()
{
    send_through<_updatecarlocation>(AddParam);
}

void PanelBase::cancelupdatecarlocation()
{
    send_through<_cancelupdatecarlocation>(AddParam);
}

void PanelBase::_umele_ucl()
{
    std::unique_ptr<_updatecarlocation> window;
    const std::optional<Error> error = guarded([&] {
        const CarLocation car{.v_id = V_ID, .VIN = VIN, .carid = 0, .bidnew = BID, .actionid = 0};
        AddParam = location_payload(car, workstation.clock.today().addDays(-1));
        window = _updatecarlocation::create(workstation);
    });
    if (error) {
        ErrorCode = error->number;
        ErrorMessage = error->message;
    }
    if (window) {
        window->Automat = true;
        window->DO(AddParam);
        if (!window->Odeslani_OK) {
            ErrorCode = window->ErrCode;
            ErrorMessage = window->ErrMessage;
        }
        window.reset();
    }
    Odeslani_ok = false;
    AddParam.clear();
}

template <typename Query>
void PanelBase::query(Query&& run)
{
    queries_.rcval = rcval;
    queries_.rcmsg = rcmsg;
    queries_.ErrorCode = static_cast<int>(ErrorCode);
    queries_.ErrorMessage = ErrorMessage;
    queries_.Close_Cursor = Close_Cursor;
    run(queries_);
    rcval = queries_.rcval;
    rcmsg = queries_.rcmsg;
    ErrorCode = queries_.ErrorCode;
    ErrorMessage = queries_.ErrorMessage;
    UsedCursor.add(queries_.used_tables.names());
}

void PanelBase::get_car_det(const QString& vin)
{
    query([&](PanelQueries& state) { panel_queries::get_car_det(workstation, *this, state, vin); });
}

void PanelBase::get_car_set(const QString& vin)
{
    query([&](PanelQueries& state) { panel_queries::get_car_set(workstation, *this, state, vin); });
}

void PanelBase::get_cars_on_road()
{
    query([&](PanelQueries& state) { panel_queries::get_cars_on_road(workstation, *this, state); });
}

void PanelBase::get_car_price_detail(const QString& vin)
{
    query([&](PanelQueries& state) { panel_queries::get_car_price_detail(workstation, *this, state, vin); });
}

bool PanelBase::get_car_service_packet_set(const std::optional<PacketCriteria>& criteria)
{
    bool sent = false;
    query([&](PanelQueries& state) {
        sent = panel_queries::get_car_service_packet_set(workstation, *this, state, criteria);
    });
    return sent;
}

void PanelBase::get_config_or_commission_detail(const QString& configuration)
{
    query([&](PanelQueries& state) {
        panel_queries::get_config_or_commission_detail(workstation, *this, state, configuration);
    });
}

void PanelBase::get_car_description_set(const QString& configuration)
{
    query(
        [&](PanelQueries& state) { panel_queries::get_car_description_set(workstation, *this, state, configuration); });
}

void PanelBase::get_car_orde_info_set(const QString& vin)
{
    query([&](PanelQueries& state) { panel_queries::get_car_orde_info_set(workstation, *this, state, vin); });
}

void PanelBase::close_usedcursor()
{
    UsedCursor.closdataall();
}

} // namespace zur
