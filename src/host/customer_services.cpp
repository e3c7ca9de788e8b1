/*
 * Switches a customer card to another contact person by copying that person's data over the
 * presented fields.
 */
#include "host/customer_services.h"

#include <algorithm>

namespace zur {

void CustomerCard::set_zk_id(qint64 id)
{
    const auto person = std::ranges::find(persons, id, &ContactPerson::zk_id);
    // An unknown id gives a person with only the id filled, so nothing of the previously presented
    // person stays behind.
    const ContactPerson presented = person == persons.end() ? ContactPerson{.zk_id = id} : *person;
    zk_id = id;
    zk_prijmeni = presented.zk_prijmeni;
    zk_jmeno1 = presented.zk_jmeno1;
    zk_Titul1 = presented.zk_Titul1;
    zk_Titul2 = presented.zk_Titul2;
    zk_oslov = presented.zk_oslov;
    zk_pohlavi = presented.zk_pohlavi;
    ZK_DatNar = presented.ZK_DatNar;
    atelspoj = presented.contacts;
    itelspoj = static_cast<int>(atelspoj.size());
}

} // namespace zur
