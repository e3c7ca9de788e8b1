/*
 * Lets the user pick a code book and a language, asks ZUR for it and lists the entries. The two
 * choices are positions from 1, which `code_book_request` turns into an id and a language code.
 * Both the timer and the button run `query`, which sends the request and then looks for the result
 * table `x_CodeBook` in the workspace.
 */
#include "console/code_book_window.h"

#include "console/option_group.h"

namespace zur {

// The position is the id that is sent, so the order must not change and the "all" entry must stay
// last: 3 sends "3", while 14, the size of the list, sends an empty id.
const QStringList code_books{
    "číselník oslovení", "číselník pohlaví",    "země ISO3",     "jazyky ISO2",      "číselník regulárních výrazů",
    "model vozu",        "typ události",        "typ zákazníka", "číselník regionů", "priorita studie",
    "potvrzení dat",     "vztah zákazník auto", "stav studie",   "VŠECHNO",
};

const QStringList code_book_languages{"CZ", "SK", "DE", "EN"};

Request code_book_request(const RequestContext& context, int position, int language)
{
    // The last choice is every code book, which an empty id asks for.
    const QString id = position == code_books.size() ? QString{} : QString::number(position);
    return servlet_request(context, operations::GetCodeBook, [&](XmlWriter& xml) {
        // Language 1 is index 0, "CZ"; a position outside the list gives an empty string.
        xml.empty("Zur:CodeBookSet", {{"CodeBookId", id}, {"Language", code_book_languages.value(language - 1)}});
    });
}

std::unique_ptr<frm_free_getcodebook> frm_free_getcodebook::create(Workstation& workstation)
{
    if (!workstation.panel())
        return nullptr;
    return std::unique_ptr<frm_free_getcodebook>{new frm_free_getcodebook{workstation}};
}

frm_free_getcodebook::frm_free_getcodebook(Workstation& workstation)
    : ReferenceWindow{workstation, "frm_free_getcodebook", "GetCodeBook"},
      entries_{Grid{"grdCodeBook"}.read_only().visible_rows(12).hidden()},
      send_{button("cmdSend", "Odeslat dotaz", [this] { query(); }).as_default()}
{
    set_body(Column{
        Row{option_group("opgCodeBook", "Číselník", code_books, code_book, 2),
            Column{option_group("opgLanguage", "Jazyk", code_book_languages, language), Stretch{}}},
        Row{send_, result_line()},
        entries_,
        Row{Stretch{}, exit_button()},
    });
    arm_step(1s, [this] { query(); });
}

void frm_free_getcodebook::query()
{
    send_->setEnabled(false);
    // Enables the button again on every way out, including the early return below.
    const auto done = qScopeGuard([this] { send_->setEnabled(true); });
    send(code_book_request(context(), code_book, language), reports_this_attempt(workstation_));
    const std::optional<Table> entries = workstation_.workspace().find("x_CodeBook");
    if (!entries)
        return;
    entries->go_top();
    // The grid starts hidden and appears with the first entries.
    entries_.bind(*entries, {column("Kód", trimmed("Code")), column("Název", trimmed("Descriptio")),
                             column("Detail", trimmed("Detail"))});
    entries_->show();
    entries_->setFocus();
}

} // namespace zur
