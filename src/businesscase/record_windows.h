#pragma once

// The business-case windows that send a flat record rather than the whole object: the deletion of interface version 2
// (`_deletebussinescase2`, DeleteBusinessCase2 by the case's car and local order ids), the insert and the deletion
// of interface version 1 (`_insertbussinescase`, `_deletebussinescase`), and the deletion of interface version 2 by
// the case's ZUR id (`_deletebussinescase_2x`), which the panel does not use. Each reads its record into `c_IBC`,
// sends from its one-shot step and writes nothing into the host.

#include "businesscase/case_sender.h"
#include "customer/consents.h"
#include "customer/customer_boxes.h"

namespace zur {

/// `c_IBC` of each window.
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

class _deletebussinescase2 final : public CaseSender {
public:
    static std::unique_ptr<_deletebussinescase2> create(Workstation& workstation);

    void cmdDeleteBussinesCase();

private:
    friend class SenderWindow;
    _deletebussinescase2(Workstation& workstation, const Connection& panel);

    Start begin(const Value& key) override;
    void send() override { cmdDeleteBussinesCase(); }

    Button send_button_;
};

class _insertbussinescase final : public CaseSender {
public:
    static std::unique_ptr<_insertbussinescase> create(Workstation& workstation);

    int Z_PF = 0;
    qint64 v_id = 0;
    HostConsents agreements;

    /// Reads the parameter record and the holder's consents.
    bool vytvorobjekt();
    /// Completes the ZUR car id from the host's register; true when the car was found.
    bool nactiobjektvozu();
    void cmdInsertBussinesCase();

private:
    friend class SenderWindow;
    _insertbussinescase(Workstation& workstation, const Connection& panel);

    Start begin(const Value& key) override;
    void send() override { cmdInsertBussinesCase(); }

    CustomerFace face_;
    Button send_button_;
};

class _deletebussinescase final : public CaseSender {
public:
    static std::unique_ptr<_deletebussinescase> create(Workstation& workstation);

    void cmdDeleteBussinesCase();

private:
    friend class SenderWindow;
    _deletebussinescase(Workstation& workstation, const Connection& panel);

    Start begin(const Value& key) override;
    void send() override { cmdDeleteBussinesCase(); }

    Button send_button_;
};

class _deletebussinescase_2x final : public CaseSender {
public:
    /// `XML` holds the case's ZUR id as a text, `CZAK` the host's document number; `DO` takes no key.
    static std::unique_ptr<_deletebussinescase_2x> create(Workstation& workstation);

    void cmdDeleteBussinesCase();

private:
    friend class SenderWindow;
    _deletebussinescase_2x(Workstation& workstation, const Connection& panel);

    Start begin(const Value& key) override;
    void send() override { cmdDeleteBussinesCase(); }

    Button send_button_;
};

} // namespace zur
