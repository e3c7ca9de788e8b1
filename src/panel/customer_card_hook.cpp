#include "panel/customer_card_hook.h"

#include "panel/host_panel.h"

namespace zur {

void zur_hook::_after_edit_custcard()
{
    SystemObject& gokh = workstation_.gokh();
    if (std::exchange(gokh.x016_ZUR_Not_After_Edit_Custcard, false))
        return;
    if (gokh.iCustCardZ_id == 0)
        return;
    if (auto* panel = dynamic_cast<zur_info*>(workstation_.goZUR))
        panel->_after_edit_custcards(gokh.iCustCardZ_id);
}

} // namespace zur
