#pragma once

// The InsertUpdateCustomer request: one host customer, its link and its consents, as ZUR is to insert or update it.
//
//     ask(workstation, insert_update_customer(context, {card, link, consents, Vynutit}));

#include "customer/consents.h"
#include "customer/customer_link.h"
#include "transport/request.h"

namespace zur {

/// `ActionId` of a customer send.
namespace customer_actions {
/// The update of a linked customer.
inline constexpr QStringView update = u"0";
/// The same update, forced after ZUR reported a conflict.
inline constexpr QStringView forced = u"1";
/// A customer without a link.
inline constexpr QStringView insert = u"2";
} // namespace customer_actions

/// Everything that one send says of the customer.
struct CustomerSend {
    const CustomerCard& card;
    const CustomerLink& link;
    const HostConsents& consents;
    /// 1 after ZUR refused a send with a code that asks for force.
    int Vynutit = 0;
};

/// The `Zur:CustomerDetailSet` of the request. Values keep their national characters.
void write_customer(XmlWriter& xml, const CustomerSend& send, DateTime now);

/// The whole request, in its CDATA frame declared Windows-1250.
Request insert_update_customer(const RequestContext& context, const CustomerSend& send);

} // namespace zur
