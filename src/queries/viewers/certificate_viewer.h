#pragma once

#include "platform/http/certificate_store.h"
#include "platform/ui/window.h"
#include "workstation/workstation.h"

namespace zur {

/// What the status line says of a certificate's validity on `today`, by calendar dates, and in which colour.
struct Validity {
    QString text;
    QColor colour;
    /// Only a certificate valid that day can be taken.
    bool usable = false;
};

/// Whether a certificate whose validity has not begun yet is told apart from one that has ended: the chooser tells
/// them apart, the viewer does not.
enum class NotYetValid { as_invalid, told_apart };

Validity validity(const Certificate& certificate, Date today, NotYetValid not_yet = NotYetValid::as_invalid);

/// "Certifikát": the client certificate that the panels present to ZUR, whom it names, who issued it, and how long it
/// is still valid. It sends nothing; problems show in the window itself.
class frm_free_certifikat final : public Window {
public:
    explicit frm_free_certifikat(Workstation& workstation);

    /// The position in the store, from 1, of the certificate shown; 0 while none was found.
    int Poradi = 0;
    /// The information line.
    QString info;
    std::optional<Certificate> shown;
    Validity status;

private:
    void find_certificate();
    /// "Zobrazit certifikát": the system's dialog of the certificate at `Poradi`. A failure is passed over.
    void show_dialog();

    Workstation& workstation_;
};

} // namespace zur
