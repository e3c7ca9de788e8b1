#pragma once

// The business-case windows that send a flat record rather than the whole object: the deletion of interface version 2
// (`_deletebussinescase2`, DeleteBusinessCase2 by the case's car and local order ids), the insert and the deletion
// of interface version 1 (`_insertbussinescase`, `_deletebussinescase`), and the deletion of interface version 2 by
// the case's ZUR id (`_deletebussinescase_2x`), which the panel does not use. Each reads its record into `c_IBC`,
// sends from its one-shot step and writes nothing into the host. Their requests are in record_requests.h.

#include "businesscase/case_sender.h"
#include "customer/consents.h"
#include "customer/customer_boxes.h"

namespace zur {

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
