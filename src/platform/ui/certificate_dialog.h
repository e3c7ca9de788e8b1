#pragma once

#include "platform/http/certificate_store.h"
#include "platform/ui/desktop.h"

namespace zur {

/// Shows whom a certificate names, who issued it and when it is valid, and returns when the user has closed the dialog.
void show_certificate(Desktop& desktop, const Certificate& certificate);

} // namespace zur
