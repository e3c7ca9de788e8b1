/*
 * Runs one business case through a sender window and hands the result back as plain data. `run`
 * makes a window of the chosen type, sets its mode, deal kind and payload before `DO`, and copies
 * what was found before the window is destroyed on return. `case_windows` binds that one template
 * to the four window classes, so a caller gets functions and no window object.
 */
#include "businesscase/case_windows.h"

#include "businesscase/insert_window2.h"
#include "businesscase/record_windows.h"

namespace zur {
namespace {

/// Makes a window of type `W`, hands it the order, runs its `DO` and reads it before it goes.
template <typename W>
std::optional<CaseOutcome> run(Workstation& workstation, const CaseOrder& order)
{
    const std::unique_ptr<W> window = W::create(workstation);
    if (!window)
        return std::nullopt;
    window->Automat = order.Automat;
    window->TypeOrder = order.TypeOrder;
    window->XML = order.XML;
    window->DO(order.key);
    CaseOutcome outcome{.Odeslani_OK = window->Odeslani_OK,
                        .ErrCode = window->ErrCode,
                        .ErrMessage = window->ErrMessage,
                        .ZUR_CustID = window->ZUR_CustID,
                        .ZUR_CarID = window->ZUR_CarID,
                        .ZUR_BCI = window->ZUR_BCI,
                        .VIN = window->VIN};
    // Decided at compile time: a window class without a `Vyvolej_ACC` member skips the copy, and
    // its outcome keeps false.
    if constexpr (requires { window->Vyvolej_ACC; })
        outcome.Vyvolej_ACC = window->Vyvolej_ACC;
    return outcome;
}

} // namespace

CaseWindows case_windows()
{
    return {
        ._insertbussinescase2 = run<_insertbussinescase2>,
        ._deletebussinescase2 = run<_deletebussinescase2>,
        ._insertbussinescase = run<_insertbussinescase>,
        ._deletebussinescase = run<_deletebussinescase>,
    };
}

} // namespace zur
