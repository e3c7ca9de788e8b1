#pragma once

// `_infozakaznikadunel`: one host customer as the host's card holds it, with the ZUR id and version of its link. It
// sends nothing and writes nothing; only the developers' launcher opens it.

#include "customer/customer_boxes.h"
#include "platform/tables/value.h"
#include "platform/ui/window.h"
#include "workstation/workstation.h"

namespace zur {

class _infozakaznikadunel final : public Window {
public:
    /// `id` is a host customer id when `kind` is empty or 0, and a ZUR customer id otherwise; a number, or a text that
    /// begins with one. None, after saying why where there is something to say: without an id (outside development
    /// mode), without a panel, with an id of another type, without the relations service, or for a ZUR id that no
    /// host customer holds.
    static std::unique_ptr<_infozakaznikadunel> create(Workstation& workstation, const Value& id, const Value& kind);

    qint64 Z_ID = 0;
    /// The kind as it was given: empty or 0 (a text "0" too) for a host customer id, any other value (a text "1" too)
    /// for a ZUR customer id.
    Value Typ = 0;
    qint64 ZUR_ID = 0;
    DateTime ZUR_Version;
    int Z_PF = 0;

    /// Loads the host customer into the boxes and the ZUR line.
    void nactizakaznika();

private:
    explicit _infozakaznikadunel(Workstation& workstation);

    Workstation& workstation_;
    CustomerFace face_;
    QString zur_line_ = "Údaje stávajícího zákazníka Dunel";
};

} // namespace zur
