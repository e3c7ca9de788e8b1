#include "businesscase/case_windows.h"

namespace zur {

CaseWindows case_windows()
{
    // The windows are joined in here as they are built; until then their codes cannot be sent.
    return {};
}

} // namespace zur
