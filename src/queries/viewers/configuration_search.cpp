/*
 * Lets the user find a configuration by its id or by a customer's name within a year, and keeps
 * the id of the chosen row for the host. The checked radio button decides the mode, and that mode
 * governs the length limit, the capitals, the year box and the kind of request. Each keystroke
 * passes through typed(), which compares it with `before_`; search() fills the grid, and
 * take_over() reads the grid's current row and hides the window.
 */
#include "queries/viewers/configuration_search.h"

#include "platform/core/text.h"
#include "queries/viewers/building_blocks.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSpinBox>

namespace zur {
namespace {

// Limits in characters for typing: the first in mode 1, the second in mode 2.
constexpr int id_length = 10;
constexpr int name_length = 70;
constexpr auto results = "x_GetConfigCommissSet";

/// The box that the user types into; Shift+Tab and Ctrl+O send from it.
class InputLine : public Control<InputLine, QLineEdit> {
public:
    InputLine() : Control{new QLineEdit, Qt::Horizontal} { named("txtInput"); }
};

} // namespace

// With today at 14 May 2024, the year 2024 gives 1 January to 14 May 2024, and 2023 gives 1
// January to 31 December 2023. The caller passes today's date at the time of the search, so a
// window left open over New Year searches the old year to its end.
ConfigurationSearch name_search(const QString& name, int year, Date today)
{
    return {.CustName = name,
            .DateConfigFrom = Date{year, 1, 1},
            .DateConfigTo = year == today.year() ? today : Date{year, 12, 31}};
}

std::unique_ptr<frm_getconfigorcommissionset> frm_getconfigorcommissionset::create(Workstation& workstation)
{
    return make<frm_getconfigorcommissionset>(workstation);
}

frm_getconfigorcommissionset::frm_getconfigorcommissionset(Workstation& workstation, Identity identity)
    : QueryWindow{workstation, std::move(identity), "frm_getconfigorcommissionset", "GetConfigOrCommisionSet"},
      by_id_{new QRadioButton{"ID Konfigurace"}},
      by_name_{new QRadioButton{"Jméno zákazníka"}},
      spnRok_{new QSpinBox},
      grdCars_{"grdCars"}
{
    by_id_->setObjectName("Option1");
    by_name_->setObjectName("Option2");
    // The first button is checked before the signal is connected. Otherwise switch_mode() would
    // run at once and use `txtInput_`, which is not set yet.
    by_id_->setChecked(true);
    auto* options = new QButtonGroup{this};
    options->addButton(by_id_, 1);
    options->addButton(by_name_, 2);
    // A change of choice toggles two buttons, one off and one on. Acting on the one that goes on
    // runs switch_mode() once.
    connect(options, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            handle_input(*this, [this] { switch_mode(); });
    });

    const int year = workstation.clock.now().date().year();
    spnRok_->setObjectName("spnRok");
    // The current year and the two before it: in 2024 the box offers 2022 to 2024. It starts
    // disabled because the id search, which is the first mode, takes no year.
    spnRok_->setRange(year - 2, year);
    spnRok_->setValue(year);
    spnRok_->setEnabled(false);

    const InputLine input;
    // `input` is a local handle that ends with the constructor. The plain pointer is kept for the
    // other methods, which need the line edit itself.
    txtInput_ = &*input;
    connect(txtInput_, &QLineEdit::textEdited, this,
            [this](const QString& text) { handle_input(*this, [this, text] { typed(text); }); });
    // The keys do not pass through the send button, so its enabling condition does not hold them
    // back. They must test for input themselves, because search() does not.
    const auto send_if_typed = [this] {
        if (has_input())
            search();
    };
    input.on_key(QKeyCombination{Qt::ShiftModifier, Qt::Key_Backtab}, send_if_typed)
        .on_key(QKeyCombination{Qt::ControlModifier, Qt::Key_O}, send_if_typed);

    grdCars_.read_only().visible_rows(8);
    allow_close();
    set_body(Column{
        viewer_banner(workstation.host, "Konfigurace a komise"),
        Row{Group{{}, Row{LayoutItem{by_id_}, LayoutItem{by_name_}}}.named("optInput"), Stretch{}},
        Row{input.caption("Hledat"), label("Rok"), LayoutItem{spnRok_},
            send_button("cmdGetConOrCSet", [this] { search(); }).tip("Odeslat dotaz do ZUR").enabled_when([this] {
                return has_input();
            })},
        grdCars_.tall(),
        cover.message_line(),
        Row{button("cmdPrevzit", "Převzít", [this] { take_over(); }).enabled_when([this] {
                // The same test as in take_over(): there must be a result table with a current
                // row, so an empty result leaves the button disabled.
                const auto table = shown_.source(results).table();
                return table && !table->eof();
            }),
            Stretch{}, exit_button("cmdKonec")},
    });
    txtInput_->setFocus();
}

int frm_getconfigorcommissionset::mode() const
{
    return by_name_->isChecked() ? 2 : 1;
}

// The text is neither cut nor put in capitals on a change of mode. It becomes the new `before_`,
// so that typed() measures the next edit against it: a name of 30 characters carried into mode 1
// can be shortened to 29, but not lengthened.
void frm_getconfigorcommissionset::switch_mode()
{
    spnRok_->setEnabled(mode() == 2);
    before_ = txtInput_->text();
    txtInput_->setFocus();
}

bool frm_getconfigorcommissionset::has_input() const
{
    return !is_blank(txtInput_->text());
}

// textEdited reports the user's edits and not setText(), so the correction below does not call
// this method again. An edit is refused only if the text is both over the limit and longer than
// before. With 10 characters in mode 1 an eleventh is dropped; pasting 12 over "AB" brings back
// "AB" and keeps no part of the paste.
void frm_getconfigorcommissionset::typed(const QString& text)
{
    // The limit is for typing: a text that is there already is never cut.
    const int limit = mode() == 1 ? id_length : name_length;
    QString wanted = mode() == 1 ? upper(text) : text;
    if (wanted.size() > limit && wanted.size() > before_.size())
        wanted = before_;
    if (wanted != text) {
        // setText() moves the cursor to the end, so its place is noted first. An "a" typed between
        // "A" and "B" gives "AAB" with the cursor still at 2. The minimum keeps it inside a text
        // that has become shorter.
        const int cursor = std::min(txtInput_->cursorPosition(), static_cast<int>(wanted.size()));
        txtInput_->setText(wanted);
        txtInput_->setCursorPosition(cursor);
    }
    before_ = wanted;
}

// Mode 1 sends the id alone; mode 2 sends the name with the dates of the chosen year.
void frm_getconfigorcommissionset::search()
{
    const QString text = trim(txtInput_->text());
    const ConfigurationSearch wanted = mode() == 1
                                           ? ConfigurationSearch{.IDConfiguration = text}
                                           : name_search(text, spnRok_->value(), workstation().clock.now().date());
    Asking asking;
    // In test mode the search asks production ZUR, and the host stays in test mode.
    if (workstation().gokh().ZUR_TEST)
        asking.route = production_servlet(workstation().settings);
    const Answer answer = query(configurations(context(), wanted), asking);
    shown_.take(answer, tables(), {results});
    if (shown_.shows(results)) {
        tables().select(results);
        // The table is put on its first row before the grid is bound, so that "Převzít" has a row
        // to take as soon as the result holds one.
        tables().table(results).go_top();
        grdCars_.bind(shown_.source(results), {
                                                  column("ID konfig", "IDC"),
                                                  column("Dealer", "OrgId").centred(),
                                                  column("Datum", "DateConfig").centred(),
                                                  column("Zákazník", "CustName"),
                                                  column("ZUR V ID", "CarId"),
                                                  column("ZUR Z ID", "CustId"),
                                              });
        grdCars_->setFocus();
    }
}

// Without a current row nothing changes and the window stays open. The id is trimmed, so the host
// gets it without the column's padding.
void frm_getconfigorcommissionset::take_over()
{
    const auto table = shown_.source(results).table();
    if (!table || table->eof())
        return;
    IDConfiguration = table->row()["IDC"].trimmed();
    hide();
}

} // namespace zur
