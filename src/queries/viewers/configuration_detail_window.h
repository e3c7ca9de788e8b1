#pragma once

#include "queries/query_window.h"

namespace zur {

/// "GetConfigOrCommisionDetail": one configuration of ZUR by its id, with its packets and messages, and the
/// description of its car. In test mode both of its requests ask production ZUR.
class frm_test_getconfigorcommissiondetail final : public QueryWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_test_getconfigorcommissiondetail> create(Workstation& workstation);

    /// What the user typed.
    QString IDConfiguration;

    /// "Odeslat": GetConfigOrCommissionDetail, shown on the pages. A reply without a configuration empties them; a
    /// request that the transport refused leaves them as they were.
    void send();
    /// "Výbava vozidla": GetCarDescriptionSet, shown in the description viewer.
    void describe();

    /// The sum of the packets' prices, shown below them.
    Decimal packet_total;

private:
    friend class QueryWindow;
    frm_test_getconfigorcommissiondetail(Workstation& workstation, Identity identity);

    Asking asking() const;

    ShownTables shown_;
};

} // namespace zur
