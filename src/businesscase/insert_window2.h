#pragma once

// `_insertbussinescase2`: reports one queued business case of interface version 2 (InsertBusinessCase2) and writes
// what ZUR returned into the host: the ZUR customer id and version into the customer's relations, the ZUR car id into
// the host car and, after a used-car sale, the buyer as the car's new holder. The panel sends its codes "I20", "I23",
// "I11", "I12" and "I13" through it, with the row's payload: the business-case object as the host's serialiser wrote
// it.

#include "businesscase/case_request.h"
#include "businesscase/case_sender.h"
#include "car/host_car.h"
#include "customer/customer_boxes.h"

namespace zur {

class _insertbussinescase2 final : public CaseSender {
public:
    /// Null without a panel.
    static std::unique_ptr<_insertbussinescase2> create(Workstation& workstation);

    /// The buyer of a used car became its holder in the host.
    bool Vyvolej_ACC = false;

    // The case.

    std::optional<PropertyBag> obj_xml;
    qint64 Z_ID = 0;
    qint64 V_ID = 0;
    std::optional<CustomerCard> oZakaznik;
    std::optional<Record> oVozidlo;
    CustomerLink link;
    DateTime ZUR_Version;
    HostConsents agreements;

    /// Rebuilds the object from `XML`, makes `c_IBC` of it and loads the case's customer. False with the reason in
    /// `ErrCode` and `ErrMessage`.
    bool vytvorobjekt();
    /// Loads the host customer of `Z_ID`, its link and its consents.
    void nacti_z_id_dunel();
    /// Finds the host car of `V_ID`, else of `VIN`: true when a record was taken.
    bool nactiobjektvozu();
    /// The send step.
    void cmdInsertBussinesCase();
    void send() override { cmdInsertBussinesCase(); }

private:
    friend class SenderWindow;
    _insertbussinescase2(Workstation& workstation, const Connection& panel);

    Start begin(const Value& key) override;
    void say(const QString& text, Icon icon, Duration timeout);
    void update_custid(const Answer& answer);
    void update_carid(const Answer& answer);
    void zapis_zur_carid();

    HostCarRegister cars_;
    CustomerFace face_;
    Button send_button_;
};

} // namespace zur
