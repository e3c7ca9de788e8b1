/*
 * Opens the certificate dialog and collects the text of every label in it. The handler for the
 * dialog's title must be registered before `show_certificate`, because it runs during that call
 * and the labels are read then.
 */
#include "platform/ui/certificate_dialog.h"
#include "platform/ui/window.h"
#include "tests/support/printing.h"
#include "tests/support/test_user.h"

#include <gmock/gmock.h>

namespace zur {
namespace {

TEST(CertificateDialog, ShowsTheCertificate)
{
    standin::SimulatedClock clock;
    Desktop desktop{clock};
    TestUser user;
    const Certificate certificate{.subject_name = "Autocentrum Těšany",
                                  .subject = "CN=Autocentrum Těšany, O=Ferok, C=CZ",
                                  .issuer = "CN=Ferok Dealer CA, O=Ferok, C=CZ",
                                  .valid_from = {2024, 1, 2, 3, 4, 5},
                                  .valid_to = {2026, 1, 1, 23, 59, 59},
                                  .thumbprint = "5F3A0C91D27E44B8A6C0139E7D52F8B04A61CE27"};
    QStringList shown;
    user.on("Certifikát", [&](Window& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            shown << label->text();
    });

    show_certificate(desktop, certificate);

    // Times are written day first, with the seconds. Only a superset is asked for, so captions and
    // further labels may change without breaking the test.
    EXPECT_THAT(shown, testing::IsSupersetOf<QString>({certificate.subject, certificate.issuer, certificate.thumbprint,
                                                       "02.01.2024 03:04:05", "01.01.2026 23:59:59"}));
}

} // namespace
} // namespace zur
