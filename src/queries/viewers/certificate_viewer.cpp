/*
 * Finds the client certificate that the panels' parameters name, judges its validity by calendar
 * dates and shows both. The constructor searches once and keeps the result in members, which the
 * controls read through lambdas. Either the information line or the details are visible, because
 * `info` is set only where no certificate was found. The system's dialog does not use the stored
 * certificate: it reads the store again and goes by the position kept from the search.
 */
#include "queries/viewers/certificate_viewer.h"

#include "platform/core/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/certificate_dialog.h"

namespace zur {
namespace {

constexpr QColor red{255, 0, 0};
constexpr QColor dark_blue{0, 64, 128};
constexpr int short_validity_days = 30;

} // namespace

// Both end dates count as valid, and times of day play no part. On 10 March a certificate that
// ends on 8 April has 29 days left and is told in red as short; one that ends on 9 April has 30
// and is told in blue. On its last day it has 0 days left and is still usable.
Validity validity(const Certificate& certificate, Date today, NotYetValid not_yet)
{
    const Date from = certificate.valid_from.date();
    const Date to = certificate.valid_to.date();
    // Has to come before the next test, which also catches a validity that has not begun and would
    // give it the general text.
    if (today < from && not_yet == NotYetValid::told_apart)
        return {"Certifikát ještě není platný", red};
    if (today < from || today > to)
        return {"Certifikát není platný", red};
    const qint64 days = today.daysTo(to);
    if (days < short_validity_days)
        return {QString{"Certifikát bude platný jen %1 dnů"}.arg(days), red, true};
    return {QString{"Certifikát je platný ještě %1 dnů"}.arg(days), dark_blue, true};
}

frm_free_certifikat::frm_free_certifikat(Workstation& workstation)
    : Window{workstation.desktop, "frm_free_certifikat", "Certifikát"}, workstation_{workstation}
{
    find_certificate();
    // The controls read `shown` when they are asked, and both helpers give an empty text while
    // there is no certificate. A pointer to member lets one helper serve several fields; the dates
    // have their own because they go through `display`.
    const auto found = [this] { return shown.has_value(); };
    const auto value = [this](QString Certificate::*member) {
        return [this, member] { return shown ? (*shown).*member : QString{}; };
    };
    const auto moment = [this](DateTime Certificate::*member) {
        return [this, member] { return shown ? display((*shown).*member) : QString{}; };
    };

    set_body(Column{
        label("lblInfo", [this] { return info; }).visible_when([this] { return !info.isEmpty(); }),
        Column{
            box("txtSubject", "Vystaveno pro:", value(&Certificate::subject_name)).read_only().width(40),
            box("txtIssuer", "Vystavitel", value(&Certificate::issuer_name)).read_only().width(40),
            Row{box("txtValidFrom", "Platnost od:", moment(&Certificate::valid_from)).read_only().width(19),
                box("txtValidTo", "do", moment(&Certificate::valid_to)).read_only().width(19), Stretch{}},
            label("lblStatus", [this] { return status.text; }).bold().colour([this] { return status.colour; }),
        }
            .named("cntDetail")
            .visible_when(found),
        Row{button("cmdShow", "Zobrazit certifikát", [this] { show_dialog(); }).visible_when(found), Stretch{},
            exit_button("cmdKonec").as_default()},
    });
}

void frm_free_certifikat::find_certificate()
{
    if (!workstation_.certificates.exists()) {
        info = "Není nainstalována třída CAPICOM";
        return;
    }
    QString name;
    if (workstation_.goZUR)
        name = trim(workstation_.goZUR->Parametry->Certificat);
    // Where both panels are present this name replaces the one taken above, so the order of the
    // two tests decides.
    if (workstation_.goZURFleet)
        name = trim(workstation_.goZURFleet->Parametry->Certificat);
    try {
        // An empty name would begin every subject: it names no certificate.
        const std::vector<Certificate> all = workstation_.certificates.certificates();
        // The loop runs on after a match, so the last matching certificate stays: with matches at
        // positions 2 and 5, `Poradi` ends as 5. `shown` and `Poradi` are set together and have to
        // describe the same certificate.
        for (int position = 1; const Certificate& certificate : all) {
            if (has_prefix(certificate.subject_name, name)) {
                shown = certificate;
                Poradi = position;
            }
            ++position;
        }
    } catch (const Error&) {
        // A failure of the store ends like a search without a match, with the same message, and
        // both members are put back together.
        shown.reset();
        Poradi = 0;
    }
    if (!shown) {
        info = "Certifikát nebyl nalezen";
        return;
    }
    status = validity(*shown, workstation_.clock.now().date());
}

void frm_free_certifikat::show_dialog()
{
    try {
        if (!workstation_.certificates.exists())
            return;
        const std::vector<Certificate> all = workstation_.certificates.certificates();
        // `Poradi` is 0 when nothing was found, and the store may hold fewer certificates now than
        // at the search. Positions count from 1 and the vector from 0, so position 5 is element 4.
        if (Poradi < 1 || Poradi > static_cast<int>(all.size()))
            return;
        show_certificate(desktop(), all[static_cast<std::size_t>(Poradi - 1)]);
    } catch (const Error&) {
        // The store changed meanwhile: nothing to show.
    }
}

} // namespace zur
