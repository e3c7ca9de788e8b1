#include "panel/certificate_chooser.h"

#include "platform/core/files.h"
#include "platform/ui/boxes.h"
#include "platform/ui/certificate_dialog.h"
#include "platform/ui/grid.h"

namespace zur {
namespace {

using namespace fields;

const Layout c_certif{text("vystaveno", 50),   date_time("ValidFrom"),  date_time("ValidTo"),    text("Vystavitel", 50),
                      text("IssuerName", 100), text("Thumbprint", 100), text("SubjectName", 100)};

} // namespace

frm_set_certifikat::frm_set_certifikat(Workstation& workstation)
    : Window{workstation.desktop, "frm_set_certifikat", "Certifikát"},
      workstation_{workstation},
      certificates_{workspace_.create("c_certif", c_certif)}
{
    const CertificateStore& store = workstation.certificates;
    bool listed = false;
    if (!store.exists()) {
        info_ = "Není nainstalována třída CAPICOM";
    } else {
        for (const Certificate& certificate : store.certificates())
            certificates_.append({{"vystaveno", certificate.subject_name.left(50)},
                                  {"ValidFrom", certificate.valid_from},
                                  {"ValidTo", certificate.valid_to},
                                  {"Vystavitel", certificate.issuer_name.left(50)},
                                  {"IssuerName", certificate.issuer},
                                  {"Thumbprint", certificate.thumbprint},
                                  {"SubjectName", certificate.subject}});
        Poradi = certificates_.count();
        certificates_.go_top();
        listed = Poradi > 0;
        if (!listed)
            info_ = "Certifikát nebyl nalezen";
    }

    const auto current = [this] {
        return Certificate{.subject_name = certificates_["vystaveno"].trimmed(),
                           .valid_from = certificates_["ValidFrom"].date_time(),
                           .valid_to = certificates_["ValidTo"].date_time()};
    };
    const auto state = [this, current] {
        return validity(current(), workstation_.clock.today(), NotYetValid::told_apart);
    };
    const RecordSource row{certificates_};
    const auto has_rows = [listed] { return listed; };

    const Grid list = grid("grdCertifikaty", row,
                           {column("Vystaveno", "vystaveno"), column("Vystavitel", "Vystavitel"),
                            column("Validfrom", "ValidFrom"), column("Validto", "ValidTo")})
                          .read_only();
    on_refresh(*this, [this] { Poradi = certificates_.eof() ? Poradi : certificates_.recno(); });

    set_body(Column{
        label("lblInfo", [this] { return info_; }).bold().colour(QColor{255, 0, 0}).visible_when([this] {
            return !info_.isEmpty();
        }),
        list.visible_when(has_rows),
        Group{{},
              Column{
                  box("txtSubjectName", "Vystaveno pro:", row["SubjectName"]).read_only().wide(),
                  box("txtIssuerName", "Vystavitel", row["IssuerName"]).read_only().wide(),
                  Row{box("txtValidFrom", "Platnost od:", row["ValidFrom"]).read_only(), label("do"),
                      box("txtValidTo", row["ValidTo"]).read_only(), Stretch{}},
                  label("lblPlatnost", [state] { return state().text; }).bold().colour([state] {
                      return state().colour;
                  }),
              }}
            .visible_when(has_rows),
        Row{button("cmdZobrazit", "Zobrazit certifikát", [this] { show_chosen(); }).visible_when(has_rows), Stretch{},
            button("cmdPrevzit", "Převzít", [this] { take(); })
                .as_default()
                .visible_when(has_rows)
                .enabled_when([state] { return state().usable; }),
            exit_button()},
    });
    if (listed)
        list->setFocus();
}

void frm_set_certifikat::show_chosen() const
{
    guarded([&] {
        const std::vector<Certificate> all = workstation_.certificates.certificates();
        if (Poradi >= 1 && Poradi <= static_cast<int>(all.size()))
            show_certificate(desktop(), all[Poradi - 1]);
    });
}

void frm_set_certifikat::take()
{
    Certificat = certificates_["vystaveno"].trimmed();
    workspace_.close("c_certif");
    const QString settings = join_path(workstation_.gokh().cfn_dataroot, "016\\free\\NastLirn.dbf");
    if (file_exists(settings)) {
        // Every establishment of the installation takes the name. Without the table, the name is still returned.
        guarded([&] {
            const Table table = open_table(native_path(settings), {.sharing = Sharing::shared});
            for (const TableRow& row : table.rows())
                table.update(row.number(), {{"certificat", Certificat}});
        });
    }
    hide();
}

} // namespace zur
