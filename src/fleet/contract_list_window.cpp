/*
 * Lists the mirror's fleet contracts, finds one by number, refreshes the mirror from ZUR and
 * passes on a contract chosen in the detail window. `create` copies the fleet panel's identity and
 * opens the mirror tables in the host's workspace, where they stay open until the window is
 * destroyed. The current row of `GFCDS` is the shared state: search and the arrow keys move it,
 * the grid shows it, and `detail` opens it. A choice travels back through `oSmlouva`, from the
 * detail window to this one and from here to the caller of `choose_fleet_contract`.
 */
#include "fleet/contract_list_window.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/look.h"

#include <QLineEdit>
#include <QStyle>

namespace zur {
namespace {

constexpr QColor found_colour{248, 248, 248};
constexpr QColor not_found_colour{255, 185, 185};

/// The search box. Its keys that move the list do not reach the text.
class SearchLine : public Control<SearchLine, QLineEdit> {
public:
    SearchLine() : Control{new QLineEdit, Qt::Horizontal} { named("txtSearch"); }
};

/// One row up; from the end, to the last row.
void step_back(const Table& table)
{
    // Row numbers need not be consecutive once rows have been removed, so the walk remembers the
    // last number before the current one. With rows 1, 3 and 4 and the current row 4 it goes to 3;
    // on row 1 nothing precedes it and the position stays. At the end `here` is 0, the loop runs
    // through, and the last row is taken.
    const int here = table.recno();
    int previous = 0;
    for (const TableRow& row : table.rows()) {
        if (here != 0 && row.number() >= here)
            break;
        previous = row.number();
    }
    if (previous != 0)
        table.go(previous);
}

} // namespace

bool number_matches(const QString& Nr, const QString& typed)
{
    // Typing " 123 " finds "F0123/7". The check for an empty text is needed because every string
    // contains the empty one.
    const QString wanted = trim(typed);
    return !wanted.isEmpty() && Nr.contains(wanted, Qt::CaseInsensitive);
}

std::unique_ptr<frm_test_getfleetseznam> frm_test_getfleetseznam::create(Workstation& workstation)
{
    const Connection* fleet = workstation.goZURFleet;
    if (!fleet)
        return nullptr;
    // Taken once, so the window keeps asking under the identity it was opened with.
    const MirrorAsking asking{fleet->identity(), fleet->Parametry->p_korvel};
    std::unique_ptr<frm_test_getfleetseznam> window{new frm_test_getfleetseznam{workstation, asking}};
    if (!window->open_tables())
        return nullptr;
    return window;
}

// Unlike the detail window, this one registers its tables in the host's workspace, so `UsedCursor`
// may only be given names that this window opened or had made.
frm_test_getfleetseznam::frm_test_getfleetseznam(Workstation& workstation, MirrorAsking asking)
    : Window{workstation.desktop, "frm_test_getfleetseznam", "Fleetové smlouvy"},
      workstation_{workstation},
      asking_{std::move(asking)},
      UsedCursor{workstation.workspace()},
      grdContracts_{"grdContracts"}
{
}

frm_test_getfleetseznam::~frm_test_getfleetseznam()
{
    UsedCursor.closdataall();
    open_.clear();
}

bool frm_test_getfleetseznam::open_tables()
{
    Workspace& tables = workstation_.workspace();
    const QString data_root = workstation_.gokh().cfn_dataroot;
    const std::optional<Error> error = guarded([&] {
        // Collects the tables by name, because `Mirror` takes all seven at once and can be built
        // only when every one is open.
        std::map<QString, Table> opened;
        for (const QString& name : mirror_table_names()) {
            // A name taken in the host's workspace is an error: the table under it is not ours to close.
            OpenTable table = tables.open(native_path(join_path(data_root, mirror_file(name))), name,
                                          {.tags = mirror_layout(name).tags(), .sharing = Sharing::shared});
            opened.emplace(name, table);
            open_.push_back(std::move(table));
        }
        mirror_.emplace(Mirror{opened.at("GFCDS"), opened.at("GFCDD"), opened.at("GFCDL"), opened.at("GFCDA"),
                               opened.at("GFCDM"), opened.at("GFCDE"), opened.at("GFCDZ")});
    });
    if (error)
        return false;
    // Registered only after all tables are open. Had a name already been taken by the host,
    // registering it earlier would let the destructor close the host's table.
    UsedCursor.add(mirror_table_names());
    contracts().go_top();

    grdContracts_ = grid("grdContracts", contracts(),
                         {column("Číslo", trimmed("Nr")), column("ID kontraktu", "ContractId"),
                          column("Verze", "VersionNr").right_aligned(), column("Stav", trimmed("State")),
                          column("Od", "ValidFrom"), column("Do", "ValidTo"), column("Verze od", "VVF"),
                          column("IČ", "ConIC"), column("Zákazník", trimmed("ConName"))})
                        .read_only()
                        .visible_rows(12)
                        .on_choose([this] { detail(); });
    const SearchLine line;
    txtSearch_ = &*line;
    // `textEdited` reports only what the user types, so the `clear` in `erase` does not start a
    // search for an empty text.
    connect(txtSearch_, &QLineEdit::textEdited, this,
            [this](const QString& text) { handle_input(*this, [this, text] { search(text); }); });
    // These keys work from the search box and take the focus to the list, so the user can go on
    // with the arrow keys there.
    line.on_key(QKeyCombination{Qt::Key_Home}, [this] { to_list([](const Table& table) { table.go_top(); }); })
        .on_key(QKeyCombination{Qt::Key_End}, [this] { to_list([](const Table& table) { table.go_bottom(); }); })
        .on_key(QKeyCombination{Qt::Key_Up}, [this] { to_list(step_back); })
        .on_key(QKeyCombination{Qt::Key_Down},
                [this] {
                    to_list([](const Table& table) {
                        const int here = table.recno();
                        // Skipping past the last row would leave the list without a current row,
                        // so the position goes back to where it was.
                        if (!table.skip())
                            table.go(here);
                    });
                })
        .on_key(QKeyCombination{Qt::ControlModifier, Qt::Key_Right}, [this] { to_list({}); })
        .on_key(QKeyCombination{Qt::Key_Return}, [this] { detail(); });

    const Button eraser = button("cmdErase", "", [this] { erase(); }).visible_when([this] { return erasable_; });
    eraser->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    set_body(Column{
        grdContracts_.tall().visible_when([this] { return list_shown_; }),
        Row{box("txtNr", "Číslo smlouvy", RecordSource{contracts()}["Nr"]).read_only(), Stretch{},
            line.background([this] { return search_colour_; }).wide(), eraser},
        Row{button("cmd_Akt", "Aktualizace", [this] { refresh_mirror(); }).tip("Odeslat dotaz do ZUR"),
            button("cmdDetail", "Detail", [this] { detail(); }).tip("Zobrazení detailu smlouvy"), Stretch{},
            exit_button("cmdKonec")},
    });
    txtSearch_->setFocus();
    return true;
}

void frm_test_getfleetseznam::to_list(const std::function<void(const Table&)>& move)
{
    // An empty `move` is allowed and means that only the focus changes.
    if (move)
        move(contracts());
    grdContracts_->setFocus();
}

void frm_test_getfleetseznam::search(const QString& typed)
{
    const Table table = contracts();
    // Goes to the first contract whose number contains the text, so a longer text can move the
    // list again.
    if (table.locate([&](const TableRow& row) { return number_matches(row["Nr"].text(), typed); })) {
        search_colour_ = found_colour;
    } else {
        search_colour_ = not_found_colour;
        // Without a match there must be no current row; otherwise `detail` would open the contract
        // of an earlier search. A text emptied by hand counts as no match too.
        table.go_eof();
    }
    erasable_ = true;
}

void frm_test_getfleetseznam::erase()
{
    // The colour and the current row of the last search stay as they are.
    txtSearch_->clear();
    erasable_ = false;
    txtSearch_->setFocus();
}

void frm_test_getfleetseznam::refresh_mirror()
{
    // The list is hidden while its rows are being replaced.
    list_shown_ = false;
    refresh();
    QStringList made;
    // The contract list comes first because the details are asked for contract by contract from
    // it. When it does not arrive, the details are skipped and the mirror keeps what it had.
    if (refresh_contract_list(workstation_, *mirror_, asking_, made)) {
        list_shown_ = true;
        contracts().go_top();
        refresh();
        // Repaints at once, since the requests that follow, one for each contract, keep the
        // user-interface thread busy.
        repaint();
        refresh_contract_details(workstation_, *mirror_, asking_);
    }
    // Runs whether or not the list arrived, so the tables made by the request are registered for
    // closing in both cases.
    UsedCursor.add(made);
    list_shown_ = true;
}

void frm_test_getfleetseznam::detail()
{
    const std::unique_ptr<frm_test_getfleetdetail> window = frm_test_getfleetdetail::create(workstation_);
    if (!window)
        return;
    const Table table = contracts();
    // With no current row the id is 0, and the detail window opens empty.
    window->DO(table.eof() ? 0 : table["ContractId"].integer());
    window->show_modal();
    if (window->oSmlouva)
        oSmlouva = window->oSmlouva;
    // After "Vybrat" the list closes as well; after "Konec" in the detail window nothing is chosen
    // and the list stays open.
    if (oSmlouva)
        hide();
}

std::optional<FleetContract> choose_fleet_contract(Workstation& workstation, qint64 contract)
{
    // A given id goes straight to the detail window, and the list is never made. In both branches
    // the choice is copied out before the window is destroyed.
    if (contract != 0) {
        const std::unique_ptr<frm_test_getfleetdetail> window = frm_test_getfleetdetail::create(workstation);
        if (!window)
            return std::nullopt;
        window->DO(contract);
        window->show_modal();
        return window->oSmlouva;
    }
    const std::unique_ptr<frm_test_getfleetseznam> window = frm_test_getfleetseznam::create(workstation);
    if (!window)
        return std::nullopt;
    window->show_modal();
    return window->oSmlouva;
}

} // namespace zur
