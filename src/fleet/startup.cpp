/*
 * Starts the fleet panel in two steps: `create` answers null for an establishment outside the
 * fleet programme, and `DO` builds the panel, tests its certificate, shows it and makes its
 * working folder. `DO` collects an error from these steps as a value and afterwards decides
 * whether to report it.
 */
#include "fleet/startup.h"

#include "fleet/fleet_panel.h"
#include "platform/core/files.h"

namespace zur {
namespace {

/// The number of an error that the component raised on purpose, which the host's handler is not told of.
constexpr int raised_on_purpose = 2071;

} // namespace

std::unique_ptr<addcdbfleet> addcdbfleet::create(Workstation& workstation)
{
    if (workstation.gokh().znacPodp(brands::ferok_fleet) == 0) {
        if (workstation.settings.development_mode)
            workstation.desktop.message("Provozovna není Ferok Fleet - goKH.znacPodp(,016)", Icon::stop, {}, 3s);
        return nullptr;
    }
    return std::unique_ptr<addcdbfleet>{new addcdbfleet{workstation}};
}

void addcdbfleet::DO()
{
    const std::optional<Error> error = guarded([&] {
        cdbfleet_info* panel = cdbfleet_info::create(workstation_);
        // Null is a quiet end: no error arises, so nothing is reported below.
        if (!panel)
            return;
        // A certificate that fails only shows: the fleet panel goes on sending.
        const std::optional<Error> test = guarded([&] {
            if (!panel->TestCert())
                panel->set_state_colour(panel_colours::failed);
        });
        if (test)
            workstation_.desktop.message("Test certifikátu se nepodařilo pro chybu ověřit!", Icon::information, "ZUR",
                                         2s);
        panel->show();
        // The panel is already mounted and shown at this point, so a folder that cannot be made is
        // reported without taking the panel away.
        const QString folder = native_path(join_path(workstation_.gokh().cfn_systemroot, "106\\ZURFleet"));
        if (!make_folder(folder))
            throw Error{errors::cannot_write_file, "Nelze vytvořit složku " + folder};
    });
    if (!error || error->number == raised_on_purpose || !workstation_.host.goer())
        return;
    report_quietly(workstation_.host, "addcdbfleet", *error);
    // A message that is already there is kept, so this text never covers an earlier one.
    if (cErrorMessage.isEmpty())
        cErrorMessage = "Chyba při tvorbě objektu addcdbfleet\r\n\r\nKonflikt:\r\nP: " + error->procedure() +
                        "\r\nL: " + QString::number(error->line()) + "\r\nE: " + QString::number(error->number) +
                        " - " + error->message;
}

} // namespace zur
