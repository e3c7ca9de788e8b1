#pragma once

// What ZUR holds about one customer: the detail viewer over a GetCustomerDetail reply, the consent query object and
// the consent viewer over its reply. They read the caller's result tables and close none of them.

#include "queries/query_window.h"

namespace zur {

struct CustomerFace;

/// "GetCustomerDetail": the first customer of `x_CustDetailSet` with the consents of `x_DetCustomerAgreement`.
class frm_free_getcustomerdetail final : public QueryWindow {
public:
    /// None without a panel, or without the two tables.
    static std::unique_ptr<frm_free_getcustomerdetail> create(Workstation& workstation);

private:
    friend class QueryWindow;
    frm_free_getcustomerdetail(Workstation& workstation, Identity identity);

    /// What the boxes show.
    std::shared_ptr<const CustomerFace> face_;
};

/// GetAgreement: a ZUR customer's consents.
Request agreement_request(const RequestContext& context, const QString& CustId);

/// `getagreement`: asks ZUR for one customer's consents and leaves `x_AgreementSet` and `x_CustomerAgreementSet` to
/// its caller, who closes them.
class getagreement {
public:
    /// None without the host panel; the fleet panel does not stand in for it.
    static std::unique_ptr<getagreement> create(Workstation& workstation);

    /// A number counts by its whole part, a text without the blanks around it; 0 or blanks send nothing.
    void DO(const Value& id);

    QString rcval;
    QString rcmsg;
    Identity identity;

private:
    getagreement(Workstation& workstation, Identity identity);
    Workstation& workstation_;
};

/// "GetVersionDetail": the consents of `x_CustomerAgreementSet` and the `Agreement` of `x_AgreementSet`.
class frm_free_getagreement final : public Window {
public:
    /// None without `x_AgreementSet` and `x_CustomerAgreementSet`.
    static std::unique_ptr<frm_free_getagreement> create(Workstation& workstation);

private:
    explicit frm_free_getagreement(Workstation& workstation);
};

} // namespace zur
