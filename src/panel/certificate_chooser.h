#pragma once

// "Certifikát": the user's choice of the client certificate, when the settings name none.

#include "platform/tables/workspace.h"
#include "platform/ui/window.h"
#include "queries/viewers/certificate_viewer.h"
#include "workstation/workstation.h"

namespace zur {

/// `frm_set_certifikat`: lists the certificates of the user's store. "Převzít" takes the chosen one's name, and
/// writes it into every row of the settings table.
class frm_set_certifikat final : public Window {
public:
    explicit frm_set_certifikat(Workstation& workstation);

    /// The name taken; empty when the user chose none.
    QString Certificat;
    /// The current row's number, which is the certificate's place in the store.
    int Poradi = 0;

private:
    void take();
    void show_chosen() const;

    Workstation& workstation_;
    /// Its own, so that `c_certif` goes with the window.
    Workspace workspace_;
    Table certificates_;
    QString info_;
};

} // namespace zur
