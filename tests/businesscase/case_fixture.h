#pragma once

// The business-case windows' workstation: the sample installation with the stand-in host on it, a mounted panel of
// the sample dealer, and the stand-in ZUR over HTTPS on loopback.

#include "host/business_case_services.h"
#include "standin/service/service.h"
#include "tests/businesscase/sample_fixture.h"
#include "tests/support/loopback.h"

#include <QLineEdit>

namespace zur {

namespace sample = standin::sample;

class CaseWindowTest : public SampleTest {
protected:
    CaseWindowTest()
    {
        const Settings settings = loopback_settings(service, installation());
        station = std::make_unique<Workstation>(*dunel, settings, clock, desktop);
        panel.Parametry->Certificat = sample::certificate;
        panel.Parametry->OrgId = sample::org_id;
        panel.Parametry->ClientId = sample::client_id;
        panel.Parametry->p_korvel = sample::dealer_code;
        panel.endpoints = Endpoints::production(settings);
        station->goZUR = &panel;
    }

    /// The workshop order "Z1" as the host's builder makes it.
    PropertyBag order() const
    {
        std::optional<PropertyBag> built = dunel->fep_zur_016_2()->_get_order_object(sample::order);
        if (!built)
            throw Error{errors::unexpected, "no order"};
        return *built;
    }

    /// The text that the host's serialiser makes of the object: the payload of a queue row.
    QString serialised(const PropertyBag& object) const
    {
        const std::unique_ptr<ObjectManager> serialiser = dunel->object_manager();
        if (serialiser->_object2xml(object) != 1)
            throw Error{errors::unexpected, serialiser->cErrorMessage};
        return serialiser->cXML;
    }

    Table cars() const { return table(standin::table_paths::cars); }
    Record car(qint64 V_ID) const
    {
        const Table register_ = cars();
        return register_.seek("V_ID", V_ID) ? register_.record() : Record{};
    }

    /// The customer's relation of the type; 0 for none.
    qint64 relation(qint64 Z_ID, int type) const
    {
        const std::vector<CustomerRelation> found = dunel->gokh().zakaznik_hodnoty()->_get_relat_id(Z_ID, type);
        return found.empty() ? 0 : found.front().R_ID;
    }

    static QString text_of(const QWidget& window, const QString& box)
    {
        const auto* line = window.findChild<QLineEdit*>(box);
        return line ? line->text() : QString{};
    }

    standin::Service service{installation().pki_folder()};
    Connection panel{dunel->gokh()};
    std::unique_ptr<Workstation> station;
};

} // namespace zur
