/*
 * Runs one window per call for the host and turns whatever the window's work raises into a report
 * or a message box. A procedure first answers the probe, then sorts out arguments of the wrong
 * type, and only then works inside `guarded`, so nothing is opened for a call that is refused. Two
 * procedures hand their window back through the host's variable. The fleet one writes the chosen
 * contract into the host's system object instead.
 */
#include "entry/entry_procedures.h"

#include "car/car_window.h"
#include "console/console_window.h"
#include "customer/import_window.h"
#include "customer/popup_window.h"
#include "fleet/contract_list_window.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "queries/viewers/configuration_search.h"

namespace zur {
namespace {

/// The host's probe: a first argument that is a text beginning with "TEST".
bool probe(const Value& first, Qt::CaseSensitivity letter_case = Qt::CaseSensitive)
{
    // The type is asked first, so a number or nothing is never a probe. A prefix is enough:
    // "TEST1" counts as well, while "test" counts only where the caller passes
    // `Qt::CaseInsensitive`.
    return first.is_text() && first.text().startsWith("TEST", letter_case);
}

/// A host id: a number, and anything else 0.
qint64 id_or_zero(const Value& id)
{
    // A text is not parsed here: the text "12" gives 0, the number 12 gives 12.
    return id.is_number() ? id.integer() : 0;
}

/// Performs a procedure's work; what it raises goes to the host's error handler, without its dialog.
void quietly(Workstation& workstation, const QString& procedure, const std::function<void()>& work)
{
    if (const std::optional<Error> error = guarded(work))
        report_quietly(workstation.host, procedure, *error);
}

/// The chosen contract, when there is one, becomes the host's `oZUR_FLEET_Smlouva`.
void hand_over(Workstation& workstation, std::optional<FleetContract> chosen)
{
    // An empty choice must not be assigned, or it would clear the contract that an earlier call
    // left there.
    if (chosen)
        workstation.gokh().oZUR_FLEET_Smlouva = std::move(chosen);
}

/// The message of a failed contract list. The statement and the line are those of the step, as the platform has no
/// source lines at run time.
QString list_failure(const Error& error)
{
    // Only the number and the message come from the error. The fourth line repeats the call in
    // `_get_fleet_smlouva` as plain text, so a change of that call has to be made here by hand
    // too.
    return QStringList{"Chyba ",
                       "Error number: " + QString::number(error.number),
                       "Error message: " + error.message,
                       "Line of code with error: choose_fleet_contract(workstation, 0)",
                       "Line number of error: 0",
                       "Program with error: _get_fleet_smlouva"}
        .join('\n');
}

} // namespace

bool vytvor_frm_cdbcar(Workstation& workstation, const Value& VIN, const Value& V_ID)
{
    if (probe(VIN))
        return true;
    // Leaves before `VIN.text()` is reached; `vytvor_frm_zur` differs, as it opens with an empty
    // VIN instead.
    if (!VIN.is_text())
        return true;
    quietly(workstation, "vytvor_frm_cdbcar", [&] {
        if (const auto window = _insertupdatecar::create(workstation, VIN.text(), id_or_zero(V_ID)))
            window->show_modal();
    });
    return true;
}

bool vytvor_frm_zur(Workstation& workstation, const Value& VIN, const Value& Z_ID)
{
    if (probe(VIN))
        return true;
    // A VIN that is no text becomes an empty one, and the console is still shown.
    quietly(workstation, "vytvor_frm_zur",
            [&] { show_console(workstation, VIN.is_text() ? VIN.text() : QString{}, id_or_zero(Z_ID)); });
    return true;
}

bool vytvor_frm_cdbcust(Workstation& workstation, const Value& CustId, const Value& Z_ID)
{
    if (probe(CustId))
        return true;
    if (!CustId.is_number())
        return true;
    quietly(workstation, "vytvor_frm_cdbcust", [&] {
        if (const auto window = frm_zur_cust::create(workstation, CustId.integer(), id_or_zero(Z_ID)))
            window->show_modal();
    });
    return true;
}

bool vytvor_frm_cdbgetconfig(Workstation& workstation, HostVariable<frm_getconfigorcommissionset>& variable)
{
    if (probe(variable.value, Qt::CaseInsensitive))
        return false;
    // Made apart from the host's variable, which is replaced only after the making has succeeded;
    // an error returns with its old content untouched.
    std::unique_ptr<frm_getconfigorcommissionset> made;
    if (const std::optional<Error> error = guarded([&] { made = frm_getconfigorcommissionset::create(workstation); })) {
        report_quietly(workstation.host, "vytvor_frm_cdbgetconfig", *error);
        return true;
    }
    // Drops the old value and any window still held. The new window moves in before it is shown,
    // so the host finds it there even when showing it raises.
    variable = {{}, std::move(made)};
    // `create` may give no window without raising; the variable is then empty and there is nothing
    // to show.
    if (variable.window)
        quietly(workstation, "vytvor_frm_cdbgetconfig", [&] { variable.window->show_modal(); });
    return true;
}

bool vytvor_frm_zur_get_z_id(Workstation& workstation, HostVariable<_insert_customer_from_zur>& variable)
{
    if (probe(variable.value, Qt::CaseInsensitive))
        return false;
    // Copied now because the assignment below empties the variable, and `DO` still needs what the
    // host put there.
    const Value kept = variable.value;
    std::unique_ptr<_insert_customer_from_zur> made;
    if (const std::optional<Error> error =
            guarded([&] { made = std::make_unique<_insert_customer_from_zur>(workstation); })) {
        report_quietly(workstation.host, "vytvor_frm_zur_get_z_id", *error);
        return true;
    }
    // Needs no check for null, unlike the configuration search: `make_unique` either gives a
    // window or raises.
    variable = {{}, std::move(made)};
    quietly(workstation, "vytvor_frm_zur_get_z_id", [&] { variable.window->DO(kept); });
    return true;
}

bool _get_fleet_smlouva(Workstation& workstation, const Value& contract)
{
    if (probe(contract))
        return true;
    // Nothing, false and the number 0 all ask for the list. Each type is checked before its value
    // is read. True is neither a request for the list nor a number, so it falls through both
    // branches below.
    const bool list = contract.is_nothing() || (contract.is_logical() && !contract.logical()) ||
                      (contract.is_number() && contract.integer() == 0);
    if (list) {
        if (const std::optional<Error> error =
                guarded([&] { hand_over(workstation, choose_fleet_contract(workstation, 0)); }))
            workstation.desktop.message(list_failure(*error), Icon::question, "ERROR", 3s);
    } else if (contract.is_number()) {
        // A contract id such as 15 goes straight to its detail, and a failure here is reported
        // quietly, without the message box of the list.
        quietly(workstation, "_get_fleet_smlouva",
                [&] { hand_over(workstation, choose_fleet_contract(workstation, contract.integer())); });
    }
    return true;
}

} // namespace zur
