#pragma once

// The requests of the business-case windows that send a flat record (record_windows.h): each a function of the record
// that the window read into `c_IBC`, in that record's layout.

#include "customer/consents.h"
#include "platform/tables/layout.h"
#include "platform/tables/record.h"
#include "transport/request.h"

namespace zur {

/// The layouts of `c_IBC`: a deletion of interface version 2, the insert and a deletion of interface version 1.
extern const Layout deletion2_layout;
extern const Layout parameter_layout;
extern const Layout deletion1_layout;

/// The DeleteBusinessCase2 request of a deletion record, with the panel's organisation id where the record has none
/// and the case's ZUR id where it is not 0.
Request delete_business_case2(const RequestContext& context, const Record& record, const QString& TypeOrder,
                              const QString& CZAK, qint64 ZUR_BCI);

/// The InsertBusinessCase request of a parameter record, whose `PayerId` the send step has cleared where it equals
/// `CustId`, and its holder's consents (`Z_PF` 10: the host's; any other kind: both granted now).
Request insert_business_case(const RequestContext& context, const Record& record, const QString& TypeOrder,
                             const HostConsents& consents, const QString& p_korvel);

/// The DeleteBusinessCase request of a deletion record.
Request delete_business_case(const RequestContext& context, const Record& record, const QString& TypeOrder);

/// The DeleteBusinessCase2 request that names the case by its ZUR id alone.
Request delete_business_case_by_id(const RequestContext& context, const QString& BusinessCaseId,
                                   const QString& TypeOrder);

} // namespace zur
