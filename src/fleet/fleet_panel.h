#pragma once

// `cdbfleet_info`, the fleet panel `_screen.goZURFleet`: the panel base for establishments of the fleet programme, with
// its offers and commissions, the cars on the road and the choice of a fleet contract. It has no queue runner of its
// own: the rows its hooks could not send go again only by the host panel's runner.

#include "fleet/contract_detail_window.h"
#include "fleet/offers.h"
#include "panel/panel_base.h"
#include "platform/ui/labels.h"

namespace zur {

class cdbfleet_info final : public PanelBase {
public:
    /// Resolves the settings from `NastLirn` and mounts the panel as `workstation.goZURFleet`, on the host's main
    /// screen; null when the establishment cannot be served. Its parent, the main screen, owns it.
    static cdbfleet_info* create(Workstation& workstation);

    /// The host's periodic call: it counts, and sends nothing.
    void _refresh();
    /// Whether the settings ask for the test server: the maker's own company, or bit 1 of `p_flags`. It does not ask
    /// whether the host is in test mode already.
    bool _is_test() const;
    /// Opens the console, on its page 2 when `plPages` is 2.
    void Image1_Click(int plPages = 1);
    /// Opens the administration console on a page.
    std::function<void(int page)> open_console;

    // The operations of the offer and car services. None returns a value: the outcome is in `rcval`, `rcmsg`,
    // `ErrorCode`, `ErrorMessage` and the result tables. When the transport refuses to send, an offer, a commission
    // and an offer state end with -1 "Požadavek nebyl odeslán".

    /// GetOfferState: the maker's decision on an offer, in `x_GetOfferState`.
    void get_offer_state(const Value& offer);
    /// InsertUpdateOffer: reports an offer made under a fleet contract. Refused with -88 without a number of cars.
    void insert_update_offer(const FleetOffer& toOffer);
    /// InsertCommission: orders the cars of an offer, in `x_InsertComm` and `oInsertCommission`. Refused with -1
    /// without a plan date.
    void insertcommission(const FleetOffer& toOffer);
    /// GetCarsOnRoad2: the cars on their way, in `x_GetCarsOnRoad`. In test mode it asks production ZUR, unless the
    /// working folder holds testserver.inf.
    void get_cars_on_road2();

    // The hooks of saved customers and cars and of a car's assignment, the two location senders and the artificial
    // location update are the panel base's. A car's move and the business cases reach ZUR through the host panel
    // alone.

    void _after_change_location(const CarLocation&) = delete;
    void _after_cancel_change_location(const CarLocation&) = delete;
    void _after_close_order(const QString&) = delete;
    void _after_delete_order(const QString&) = delete;
    void _after_close_newcar(qint64) = delete;
    void _after_delete_newcar(qint64) = delete;
    void _after_close_used_car(const QString&, const std::optional<QString>& = {}) = delete;
    void _after_delete_used_car(const QString&, const std::optional<QString>& = {}) = delete;
    void _after_close_sell_parts(const QString&) = delete;
    void _after_delete_sell_parts(const QString&) = delete;
    void _after_close_rent_car(const QString&, const std::optional<QString>& = {}) = delete;
    void _after_delete_rent_car(const QString&, const std::optional<QString>& = {}) = delete;

    /// Lets the user choose a fleet contract: in its detail window for a contract id, in the list for none (0 or
    /// false). The chosen one becomes `oZUR_FLEET_Smlouva`; otherwise that stays as it was.
    void get_fleet_smlouva(const Value& contract);

    /// The commissions of the last InsertCommission; nothing until one has brought some, and again from the start of
    /// the next.
    std::optional<std::vector<CommissionRow>> oInsertCommission;
    /// The fleet contract last chosen; nothing until one is.
    std::optional<FleetContract> oZUR_FLEET_Smlouva;

    Label lblZUR;
    Label Image1;
    Label lblPocet;

private:
    explicit cdbfleet_info(Workstation& workstation);

    /// The context of a request with the panel's identity.
    RequestContext context() const;
    /// Sends an offer-service request, and takes its outcome.
    Answer send(const Request& request, const QString& table);
};

} // namespace zur
