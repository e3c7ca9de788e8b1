#include "host/host.h"

#include "platform/core/scoped.h"

namespace zur {

bool report_quietly(Host& host, const QString& reporter, const Error& error)
{
    ErrorHandler* const goer = host.goer();
    if (!goer)
        return false;
    const ScopedValue no_dialog{goer->lPreskocDialog, true};
    guarded([&] { goer->Handle(reporter, error); }); // there is nobody left to tell
    return true;
}

} // namespace zur
