/*
 * Shows what ZUR returned about a customer and fetches the customer's consents. The two windows
 * read result tables that are already open, and each create method refuses when its tables are
 * not. For consents the calls run in order: getagreement::DO asks ZUR and keeps the return code
 * and message, then frm_free_getagreement displays the tables of the reply.
 */
#include "customer/detail_viewer.h"

#include "customer/customer_boxes.h"
#include "helpers/customer_codes.h"
#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "queries/viewers/building_blocks.h"

namespace zur {
namespace {

/// The id of a consent query: a number by its whole part, a text trimmed.
QString id_text(const Value& id)
{
    if (id.is_number())
        return QString::number(id.number().to_integer());
    if (id.is_text())
        return trim(id.text());
    // An id that is neither a number nor a text comes out empty, which DO takes for no customer.
    return {};
}

} // namespace

std::unique_ptr<frm_free_getcustomerdetail> frm_free_getcustomerdetail::create(Workstation& workstation)
{
    // The constructor uses both tables without a check of its own, so they have to be open before
    // it runs.
    const Workspace& tables = workstation.workspace();
    if (!tables.is_open("x_CustDetailSet") || !tables.is_open("x_DetCustomerAgreement"))
        return nullptr;
    return make<frm_free_getcustomerdetail>(workstation);
}

frm_free_getcustomerdetail::frm_free_getcustomerdetail(Workstation& workstation, Identity identity)
    : QueryWindow{workstation, std::move(identity), "frm_free_getcustomerdetail", "GetCustomerDetail"}
{
    const Table customers = tables().table("x_CustDetailSet");
    const Table consents = tables().table("x_DetCustomerAgreement");
    // The face and the salutation below are taken from the current record, so the cursor has to
    // stand on the first customer before either is read.
    consents.go_top();
    customers.go_top();
    const RecordSource row{customers};
    // The viewer shows the first customer as it stood when it was made.
    const auto face = std::make_shared<CustomerFace>(zur_face(customers.record()));
    face->address->shows_house_number = true;
    // The face carries a person part only for a person, and this alone decides whether the birth
    // name is seen.
    const bool person = face->person.has_value();
    // The lambda below captures this number by value, so the word shown stays that of the first
    // customer even if the table's cursor moves later.
    const int salutation = static_cast<int>(customers["Salutation"].integer());

    const Grid agreements = consent_grid("grdAlig", RecordSource{consents});
    const TextBox birth_name = shown("txtBirthName", "Rodné", row["BirthName"], 24);
    // A firm's box is hidden rather than left out, so one body layout serves persons and firms.
    if (!person)
        birth_name->hide();
    allow_close();
    set_body(Column{
        viewer_banner(workstation.host, "Zákazník v ZUR"),
        Cells{
            {shown("txtCustId", "ZUR ID", row["CustId"], 10), shown("txtVersion", "Update", row["Version"], 19)},
            {shown("txtPAN", "PAN", row["PAN"], 16),
             shown(
                 "txtSalutation", "Oslovení", [salutation] { return salutation_word(salutation); }, 10)},
        },
        Row{Column{
                person_box("_Detail", *face, {.behind = "Titul", .birth_day = "Narozen", .salutation = false}),
                firm_box("_Detail", *face), birth_name,
                address_box("_Detail", *face, {check_box("chkInvAdd", "Nesoulad v adrese", row["InvAdd"]).read_only()}),
                Stretch{}},
            Column{contacts_box("_Detail", *face),
                   Cells{
                       {shown("txtLanguage", "Jazyk", row["Language"], 3)},
                       {shown("txtCustomerTy", "Kategorie", row["CustomerTy"], 2),
                        shown("txtDescr", {}, row["Descr"], 24)},
                       {shown("txtCPFN", "Kontakt", row["CPFN"], 14), shown("txtCPLN", {}, row["CPLN"], 18)},
                   },
                   Stretch{}}},
        Group{"Souhlasy", agreements},
        Row{Stretch{}, exit_button("cmdKonec")},
    });
    // The boxes were built from *face; the member keeps it for the life of the window, after the
    // local pointer is gone.
    face_ = face;
    agreements->setFocus();
}

Request agreement_request(const RequestContext& context, const QString& CustId)
{
    return servlet_request(context, operations::GetAgreement, [&](XmlWriter& xml) {
        xml.empty("Zur:GetAgreementSet", {{"CustId", CustId}});
    });
}

std::unique_ptr<getagreement> getagreement::create(Workstation& workstation)
{
    if (!workstation.goZUR)
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it. Requests go out under
    // the host panel's identity unless a caller replaces the public member before DO.
    return std::unique_ptr<getagreement>{new getagreement{workstation, workstation.goZUR->identity()}};
}

getagreement::getagreement(Workstation& workstation, Identity identity)
    : identity{std::move(identity)}, workstation_{workstation}
{
}

void getagreement::DO(const Value& id)
{
    const QString text = id_text(id);
    // The text is compared as it stands after trimming: " 0 " and the number 0 stop here, while
    // "00" would be sent.
    if (text.isEmpty() || text == u"0")
        return;
    const Answer answer =
        ask(workstation_, agreement_request({workstation_.settings, identity, workstation_.clock.now()}, text));
    // When nothing was asked, rcval and rcmsg keep what an earlier call left in them, so they do
    // not show by themselves that this call reached ZUR.
    if (!answer.asked)
        return;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
}

std::unique_ptr<frm_free_getagreement> frm_free_getagreement::create(Workstation& workstation)
{
    const Workspace& tables = workstation.workspace();
    if (!tables.is_open("x_AgreementSet") || !tables.is_open("x_CustomerAgreementSet"))
        return nullptr;
    return std::unique_ptr<frm_free_getagreement>{new frm_free_getagreement{workstation}};
}

// A plain Window and not a QueryWindow: it takes no identity, so create tests the tables alone and
// needs no panel.
frm_free_getagreement::frm_free_getagreement(Workstation& workstation)
    : Window{workstation.desktop, "frm_free_getagreement", "GetVersionDetail"}
{
    const Workspace& tables = workstation.workspace();
    const Table consents = tables.table("x_CustomerAgreementSet");
    const Table results = tables.table("x_AgreementSet");
    // The Agreement box reads a single record of x_AgreementSet, so that table is put on its first
    // record before the box is made; the grid likewise starts at the first consent.
    consents.go_top();
    results.go_top();
    const Grid agreements = consent_grid("grdAlig", RecordSource{consents});
    allow_close();
    set_body(Column{
        viewer_banner(workstation.host, "Souhlasy zákazníka v ZUR"),
        Row{box("txtAgreement", "Souhlas", RecordSource{results}["Agreement"]).read_only().width(3), Stretch{}},
        agreements.tall(),
        Row{Stretch{}, exit_button("cmdKonec")},
    });
    agreements->setFocus();
}

} // namespace zur
