#pragma once

// The InsertBusinessCase2 request: one `Zur:BusinessCase` with the case's customer and car as the host holds them,
// its header, for a workshop order its RWA entries and packets, its invoices and its document lines. The sender
// window gathers what the host holds and hands it here; every section is a function of those values:
//
//     const Request request = insert_business_case2(context, {.TypeOrder = "3", .CZAK = CZAK, ...});

#include "customer/consents.h"
#include "customer/customer_link.h"
#include "host/property_bag.h"
#include "platform/tables/record.h"
#include "transport/request.h"

#include <optional>

namespace zur {

/// The case's customer as the host holds it.
struct CaseCustomer {
    const CustomerCard& card;
    const CustomerLink& link;
    const HostConsents& consents;
};

/// The case's car: its ZUR id, or the VIN and the host record that describe it.
struct CaseCar {
    qint64 ZUR_CarID = 0;
    QString VIN;
    /// The host car record; none when the register could not be had.
    std::optional<Record> record;
};

/// Everything one request says of the case.
struct CaseSections {
    /// The deal kind: "0", "3", "11", "12" or "13".
    QString TypeOrder;
    /// The order key, sent as the row id of the case.
    QString CZAK;
    /// The panel's brand id.
    QString BID;
    /// `c_IBC`, as the send step has completed it.
    const Record& row;
    const PropertyBag& object;
    /// The host's anonymous customer of counter sales.
    qint64 iez_primyprodej = 0;
    /// None: no customer section.
    std::optional<CaseCustomer> customer;
    /// None: no car section.
    std::optional<CaseCar> car;
};

/// This request's text normaliser: a backslash and a number sign become "-", an ampersand "a".
QString conv_and_case(const QString& text);

/// The 16-bit checksum of a related order key, over its text as the object holds it.
quint16 key_checksum(const QString& key);

/// `Zur:CustomerAgreement`: a person's consents of the host that are set, numbered as they are written, or for any
/// other kind of customer both granted now.
void add_agreements(XmlWriter& xml, const HostConsents& consents, int Z_PF, DateTime now);
void add_customer(XmlWriter& xml, const CaseCustomer& customer, DateTime now);
/// Nothing when the car has neither a ZUR id nor a VIN.
void add_car(XmlWriter& xml, const CaseCar& car, Date today);
/// `Zur:BusinessCaseHeader`.
void add_relatedbusinesscases(XmlWriter& xml, const CaseSections& sections);
void add_rwas(XmlWriter& xml, const PropertyBag& object);
void add_packets(XmlWriter& xml, const PropertyBag& object);
void add_businessdocuments(XmlWriter& xml, const CaseSections& sections);
void add_documentrecords(XmlWriter& xml, const CaseSections& sections);

/// The whole of `Zur:BusinessCase`, its sections in their order.
void write_business_case(XmlWriter& xml, const CaseSections& sections, DateTime now);

/// The request, in its CDATA frame behind the comment that names the case.
Request insert_business_case2(const RequestContext& context, const CaseSections& sections);

/// The comment in front of `aStream` that names a case for the archive.
QString case_comment(const QString& TypeOrder, const QString& key);

} // namespace zur
