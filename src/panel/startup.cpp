/*
 * Starts the component's panel for an establishment of the right brand and turns failures into
 * something the host can read. The work runs under two nested guards: the inner one confines a
 * failing certificate test, the outer one catches the rest for the host's error handler. Once the
 * panel is shown, a dated log decides whether the user is sent to the imports.
 */
#include "panel/startup.h"

#include "console/update_record.h"
#include "panel/host_panel.h"
#include "platform/core/files.h"

namespace zur {

std::unique_ptr<addcdb> addcdb::create(Workstation& workstation)
{
    if (workstation.gokh().znacPodp(brands::ferok) == 0) {
        if (workstation.settings.development_mode)
            workstation.desktop.message("Provozovna není Ferok - goKH.znacPodp(,016)", Icon::stop, {}, 3s);
        return nullptr;
    }
    // The constructor is private, so `std::make_unique` could not reach it.
    return std::unique_ptr<addcdb>{new addcdb{workstation}};
}

void addcdb::DO()
{
    const std::optional<Error> error = guarded([&] {
        zur_info* panel = zur_info::create(workstation_);
        // Without a panel the step ends with no error, so nothing is reported and `cErrorMessage`
        // stays as it was.
        if (!panel)
            return;
        panel->open_console = open_console;
        // A guard of its own lets the panel be shown even when the test throws; `NEFUNGUJE` is set
        // here only on a plain false answer.
        const std::optional<Error> test = guarded([&] {
            if (!panel->TestCert()) {
                panel->set_state_colour(panel_colours::failed);
                panel->NEFUNGUJE = true;
            }
        });
        if (test)
            workstation_.desktop.message("Test certifikátu se nepodařilo pro chybu ověřit!", Icon::information, "ZUR",
                                         2s);
        panel->show();
        make_folder(native_path(join_path(workstation_.gokh().cfn_systemroot, "106\\ZUR")));
        if (!panel->NEFUNGUJE)
            remind_of_reference_data(*panel);
    });
    if (!error || !workstation_.host.goer())
        return;
    report_quietly(workstation_.host, "addcdb", *error);
    // A text that is already there is kept.
    if (cErrorMessage.isEmpty())
        cErrorMessage = "Chyba při tvorbě objektu addcdb\r\n\r\nKonflikt:\r\nP: " + error->procedure() +
                        "\r\nL: " + QString::number(error->line()) + "\r\nE: " + QString::number(error->number) +
                        " - " + error->message;
}

void addcdb::remind_of_reference_data(zur_info& panel) const
{
    const Date today = workstation_.clock.today();
    const QString log = update_record_path(workstation_.gokh());
    if (!file_exists(log)) {
        // A missing log starts the count from today, so no reminder appears this time.
        write_text_file(log, digits(today));
        return;
    }
    if (!reference_data_stale(read_text_file(log), today))
        return;
    workstation_.desktop.message("Je třeba provést aktualizaci číselníků vozidel a dealerů\n"
                                 "Budete nastaveni na formulář a postupně klikněte na všechna tlačítka",
                                 Icon::information, "Import", 6s);
    panel.Image1_Click(2);
}

} // namespace zur
