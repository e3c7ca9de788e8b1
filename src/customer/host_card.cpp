/*
 * Puts a customer card on its main contact person, then fills in or corrects the country before
 * the card is used further.
 */
#include "customer/host_card.h"

#include "platform/core/text.h"

namespace zur {

void prepare_card(CustomerCard& card, const SystemObject& gokh)
{
    if (card.zk_id != card.z_hkoid)
        card.set_zk_id(card.z_hkoid);
    const QString country = trim(card.ZA_Stat);
    const bool czech = gokh.iNarodspec == 1;
    if (country.isEmpty() || (czech && country == u"CZK"))
        card.ZA_Stat = czech ? QString{"CZE"} : gokh.cez_za_stat;
}

} // namespace zur
