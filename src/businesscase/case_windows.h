#pragma once

// The business-case sender windows as the panel drives them: one for each family of service codes. The panel hands
// a window the row's payload and key, and reads back what the window found once its `DO` has returned:
//
//     if (const std::optional<CaseOutcome> outcome = windows._insertbussinescase2(workstation, order))
//         if (outcome->Odeslani_OK || outcome->ErrCode == -119)
//             ...

#include "platform/tables/value.h"

#include <functional>
#include <optional>

namespace zur {

class Workstation;

/// What the panel sets on a window before its `DO`.
struct CaseOrder {
    bool Automat = false;
    /// The deal kind: "0", "3", "11", "12" or "13".
    QString TypeOrder;
    /// The row's payload.
    QString XML;
    /// What `DO` is called with: the order key as a text, or a document id as a number.
    Value key;
};

/// What the panel reads of a window once its `DO` has returned.
struct CaseOutcome {
    bool Odeslani_OK = false;
    qint64 ErrCode = 0;
    QString ErrMessage;
    qint64 ZUR_CustID = 0;
    qint64 ZUR_CarID = 0;
    /// The ZUR business-case id of an insert of interface version 2.
    qint64 ZUR_BCI = 0;
    /// The car of a new-car sale.
    QString VIN;
    /// The buyer of a used car became its holder in the host: the car is to be assigned to him.
    bool Vyvolej_ACC = false;
};

/// Makes one window, has it do its work and releases it. Nothing when the window refused to be made; an error that
/// its making raised is raised.
using CaseWindow = std::function<std::optional<CaseOutcome>(Workstation& workstation, const CaseOrder& order)>;

/// The sender windows of the four families. A family left empty sends nothing: each attempt of its codes fails.
struct CaseWindows {
    CaseWindow _insertbussinescase2;
    CaseWindow _deletebussinescase2;
    CaseWindow _insertbussinescase;
    CaseWindow _deletebussinescase;
};

/// The windows that the component has.
CaseWindows case_windows();

} // namespace zur
