#include "platform/ui/certificate_dialog.h"

#include "platform/ui/window.h"

namespace zur {
namespace {

/// A value that can be copied, as for a message to the issuer.
Label detail(const QString& name, const QString& caption, const QString& text)
{
    Label value = label(name, text).caption(caption);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

} // namespace

void show_certificate(Desktop& desktop, const Certificate& certificate)
{
    Window dialog{desktop, "certificate_dialog", "Certifikát"};
    dialog.set_body(Column{
        heading(certificate.subject_name),
        Group{"Informace o certifikátu",
              Column{
                  detail("lblSubject", "Vystaveno pro:", certificate.subject),
                  detail("lblIssuer", "Vystavitel:", certificate.issuer),
                  detail("lblValidFrom", "Platnost od:", display(certificate.valid_from)),
                  detail("lblValidTo", "Platnost do:", display(certificate.valid_to)),
                  detail("lblThumbprint", "Otisk SHA-1:", certificate.thumbprint),
              }},
        Row{Stretch{}, dialog.exit_button("cmdOK", "OK").as_default()},
    });
    dialog.allow_close();
    dialog.show_modal();
}

} // namespace zur
