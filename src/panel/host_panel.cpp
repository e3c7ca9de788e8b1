#include "panel/host_panel.h"

#include "helpers/logos.h"
#include "panel/queue_viewers.h"
#include "platform/core/files.h"
#include "platform/core/scoped.h"
#include "transport/block_window.h"

#include <QMouseEvent>

namespace zur {

zur_info::zur_info(Workstation& workstation)
    : PanelBase{workstation, {.not_ours = "Provozovna není Ferok"}},
      lblZUR{label("lblZUR", "ZUR")},
      Image1{picture(zur_logo(workstation.host).scaledToHeight(22, Qt::SmoothTransformation))},
      lblPocet{label("lblPocet", "")}
{
    setObjectName("goZUR");
    Image1->setObjectName("Image1");
    lblZUR.bold().on_click([this] { Click(); });
    Image1.on_click([this] { Image1_Click(); });
    lblPocet.size(7);
    fill(*this, Row{Image1, lblZUR, Stretch{}, lblPocet}, 3);
    setFixedSize(120, 30);

    place_on_screen();
    set_state_colour(panel_colours::normal);
}

zur_info* zur_info::create(Workstation& workstation)
{
    std::unique_ptr<zur_info> panel{new zur_info{workstation}};
    panel->hide();
    if (!panel->Init())
        return nullptr;
    panel->mount();
    return panel.release();
}

void zur_info::_refresh()
{
    if (NEFUNGUJE)
        return;
    lblPocet->setText(QString::number(++_pocet));
    Desktop& desktop = workstation.desktop;
    const std::vector<QWidget*> windows = desktop.open_windows();
    if (!windows.empty() && (desktop.active_window() || windows.front()->objectName() == "PRN_SET"))
        return;
    // Timers fire during the pauses of a run, and its sends: a tick then must not start a run within the run.
    if (running_ || desktop.paused() || _pocet <= 30)
        return;
    _pocet = 0;
    if (!use_zur()) {
        // Nothing can be sent: a run that it keeps from sending says why, as one from a queue that cannot record does.
        bool told = false;
        guarded([&] { told = may_run(); });
        if (told) {
            ErrInser = refusal();
            errmsg();
        }
        return;
    }
    _celkem = 0;
    guarded([&] { _celkem = count_unfinished(); });
    if (_celkem > 0) {
        lblZUR->setToolTip("Není zpracováno " + QString::number(_celkem) + " požadavků na ZUR!");
        set_state_colour(panel_colours::queue_waiting);
        guarded([&] { _zpracuj_auto(); });
    } else {
        lblZUR->setToolTip({});
    }
    close_zur();
}

bool zur_info::sees_block() const
{
    const SystemObject& gokh = workstation.gokh();
    const QString& service_login = workstation.settings.maker_service_login;
    return (gokh.uzi_ID == -1 && !service_login.isEmpty() && gokh.uzi_uzjm == service_login) ||
           (gokh.uzi_ID == -10 && gokh.uzi_uzjm == "DEMO") || workstation.settings.development_mode;
}

bool zur_info::may_run()
{
    const DateTime now = workstation.clock.now();
    const QString system_root = workstation.gokh().cfn_systemroot;
    if (const std::optional<qint64> end = sending_blocked_until(system_root, now)) {
        if (sees_block())
            workstation.desktop.message("Blokované odesílání do " + QString::number(*end), Icon::stop, "ZUR", 3s);
        return false;
    }
    const QString stamp = join_path(system_root, "Service\\CDBtime.log");
    if (file_exists(stamp)) {
        QString last;
        guarded([&] { last = read_text_file(stamp); });
        if (!stamp_allows_run(last, now))
            return false;
    }
    // A stamp that cannot be written keeps no workstation from sending.
    guarded([&] { write_text_file(stamp, digits(now)); });
    return true;
}

bool zur_info::_zpracuj_auto()
{
    if (NEFUNGUJE)
        return false;
    if (!may_run())
        return true;

    // A queue whose rows could not be closed or failed sends nothing: each run that finds it so says so once.
    if (refusal()) {
        close_zur();
        ErrInser = refusal();
        errmsg();
        return true;
    }
    UnreadableRows unreadable;
    UnreadableRows partial;
    std::optional<OpenTable> snapshot;
    const std::optional<Error> untaken =
        guarded([&] { snapshot.emplace(take_snapshot(unfinished_with_keys, false, &unreadable, &partial)); });
    close_zur();
    // What could not be read or recorded is told once, after the run.
    QStringList untold;
    if (untaken)
        untold << untaken->message;
    for (const auto& [recno, error] : unreadable)
        untold << of_queue_row(recno, error).message;
    if (snapshot) {
        const ScopedValue running{running_, true};
        for (int recno = 1; recno <= snapshot->count(); ++recno) {
            int queue_row = 0;
            bool attempted = false;
            guarded([&] {
                snapshot->go(recno);
                const TableRow row = snapshot->row();
                queue_row = static_cast<int>(row["Radek"].integer());
                Automat = true;
                take_queue_row(row);
                Poradi = static_cast<int>(row["Poradi"].integer());
                const ServiceCode* code = find_code(codes, Sluzba);
                attempted = code && (!code->kind || kontrola_idbc(*code->kind));
                if (attempted)
                    send_row(*code, &untold);
            });
            // A row that could not be read whole is told by its send; one that is held back or has no code, here.
            if (const auto damage = std::ranges::find(partial, queue_row, &UnreadableRows::value_type::first);
                !attempted && damage != partial.end())
                untold << of_queue_row(damage->first, damage->second).message;
            // One row's data folder or ZUR ids must not reach the next.
            _after_reset_param_all();
            // The queue no longer records what is sent: the rest waits for a later run.
            if (refusal())
                break;
            workstation.desktop.pause_until_input(1s);
        }
    }
    snapshot.reset();
    Automat = false;
    Poradi = 0;
    close_zur();
    if (!untold.isEmpty()) {
        ErrInser = Error{0, untold.join('\n')};
        errmsg();
    }
    return true;
}

bool zur_info::kontrola_idbc(int kind)
{
    const std::optional<Table> snapshot = workstation.workspace().find(snapshot_alias.toString());
    if (!snapshot || !earlier_case_open(*snapshot, kind, {Radek, Z_ID, V_ID, CZAK}, GuardRule::runner))
        return true;
    workstation.desktop.message("Není vyřešen předešlý případ", Icon::stop, "ZUR", 1s);
    return false;
}

void zur_info::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handle_input(*this, [this] { Click(); });
}

void zur_info::Click()
{
    workstation.desktop.shortcut_menu(
        {
            {"Dosud nezpracované", [this] { show_unsent(); }},
            {"Nikdy neodeslané", [this] { show_never_sent(); }},
        },
        this);
}

void zur_info::show_unsent()
{
    show_viewer<frm_ukazseznam>(unfinished);
}

void zur_info::show_never_sent()
{
    show_viewer<frm_ukaz20>([](const TableRow& row) { return row["Poradi"].integer() == 20; });
}

template <typename Viewer>
void zur_info::show_viewer(const RowTest& wanted)
{
    if (!use_zur())
        return;
    std::optional<OpenTable> snapshot;
    guarded([&] { snapshot.emplace(take_snapshot(wanted, true)); });
    close_zur();
    if (snapshot) {
        guarded([&] {
            Viewer viewer{*this, *snapshot};
            viewer.show_modal();
        });
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): a click acts, as on the fleet panel
void zur_info::Image1_Click(int plPages)
{
    if (open_console)
        open_console(plPages == 2 ? 2 : 1);
}

} // namespace zur
