#pragma once

// `_insert_customer_from_cdbx`: a copy of the layout of the customer update window, the host's customer beside ZUR's,
// kept in the test library. It carries the controls and none of the window's state: every panel stays hidden, and
// "Konec" is the one control that does anything.

#include "platform/tables/table.h"
#include "platform/ui/window.h"
#include "workstation/workstation.h"

namespace zur {

class _insert_customer_from_cdbx {
public:
    explicit _insert_customer_from_cdbx(Workstation& workstation);

    /// The one form of the set, captioned "Form1". "Konec" hides it, and it can be shown again.
    class Form final : public Window {
    public:
        explicit Form(Workstation& workstation);

    private:
        /// What every box of the copy shows: nothing.
        QString empty_;
        /// What the warnings list shows: no warning.
        Table warnings_;
    };

    Form Form1;
};

} // namespace zur
