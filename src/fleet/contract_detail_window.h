#pragma once

// "Fleetová smlouva": one contract of the local mirror, from which the user chooses the contract with one of its
// models, or prints it.

#include "helpers/used_cursor.h"
#include "host/fleet_contract.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "workstation/workstation.h"

namespace zur {

/// The work table of one print: `d_typ` "L" leasing company, "Z" end customer, "M" extra equipment, "P" accessory.
extern const Layout c_FlDet;

/// `frm_test_getfleetdetail`: shows one contract of the mirror, in a workspace of its own. It asks ZUR nothing. Shown
/// modally, it returns when "Vybrat" or "Konec" has hidden it; the caller then reads `oSmlouva`.
class frm_test_getfleetdetail final : public Window {
public:
    /// Null without the fleet panel, or when a mirror table or the host's equipment price list cannot be opened.
    static std::unique_ptr<frm_test_getfleetdetail> create(Workstation& workstation);
    ~frm_test_getfleetdetail() override;

    /// "Do": loads the contract of that ZUR id; one that the mirror does not hold leaves the window empty.
    void DO(qint64 contract);

    /// The contract shown; 0 while none.
    qint64 ContractID = 0;
    /// The contract chosen by "Vybrat"; nothing otherwise.
    std::optional<FleetContract> oSmlouva;

    /// "Vybrat": the contract with the model current in "Vozidla", and hidden. Without a head row there is no
    /// contract to choose, and the window stays.
    void choose();
    /// "Tisk": the parties, and the equipment and accessories of the current model, through the host's print dialog.
    void print();

    /// The window's own tables: the mirror, the price list and the work tables `c_GFCD*`.
    Workspace& tables() { return tables_; }

private:
    explicit frm_test_getfleetdetail(Workstation& workstation);

    /// Opens what the window shows; false when something cannot be opened.
    bool open_tables();
    /// Names each equipment row by the price list: of the showroom's warehouse first, then of any warehouse.
    void name_equipment();

    Workstation& workstation_;
    Workspace tables_;
    /// The showroom's warehouse, whose prices name the equipment first.
    qint64 warehouse_ = 0;
    zur::UsedCursor UsedCursor;
    std::vector<OpenTable> open_;
    Grid grdModels_;
};

} // namespace zur
