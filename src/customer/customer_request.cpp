/*
 * Turns one host customer into the XML of an insert or update request. write_customer derives the
 * action from the link, gathers the person or firm, address and contact attributes into one set,
 * and then writes the element either empty or with the consents nested in it. One `now` from the
 * request context serves the version, the age check and the consent times, so that they agree
 * within a request.
 */
#include "customer/customer_request.h"

#include "customer/contact_slots.h"
#include "helpers/cleaners.h"
#include "helpers/customer_codes.h"
#include "helpers/escaping.h"
#include "helpers/formats.h"
#include "platform/core/text.h"

namespace zur {
namespace {

/// A birth day is sent when it lies from 3650 to 365000 days back, both ends included.
bool plausible_birth_day(Date birth, Date today)
{
    if (!birth.isValid())
        return false;
    // The count is positive for a past date, so a birth day in the future fails the lower bound.
    // Someone born on 2015-01-01 is first sent on 2024-12-29, exactly 3650 days later.
    const qint64 days = birth.daysTo(today);
    return days >= 3650 && days <= 365000;
}

// The arguments of add_if are worked out before it sees its condition, so _dtoxml also runs for an
// invalid date and sex for a code of 0.
void add_person(XmlAttributes& attributes, const CustomerCard& card, Date today)
{
    attributes.add("CustomerTyp", "1")
        .add("Salutation", salutation(card.Z_PF, card.zk_oslov, card.zk_pohlavi))
        .add("FirstName", conv_and(trim(card.zk_jmeno1)))
        .add("LastName", conv_and(trim(card.zk_prijmeni)))
        .add("TitleBefore", trim(card.zk_Titul1))
        .add("TitleBehind", trim(card.zk_Titul2))
        .add_if(plausible_birth_day(card.ZK_DatNar, today), "BirthDay", _dtoxml(card.ZK_DatNar))
        .add_if(card.zk_pohlavi != 0, "Sex", sex(card.zk_pohlavi));
}

void add_firm(XmlAttributes& attributes, const CustomerCard& card)
{
    // The name is cut before it is escaped, so that no reference is cut.
    attributes.add("CustomerTyp", "2")
        .add("Salutation", salutation(card.Z_PF, card.zk_oslov, card.zk_pohlavi))
        .add("FirmName", conv_and(trim(card.za_firma1).left(71)))
        .add("FirmICO", trim(card.z_ICO))
        .add_filled("FirmDIC", trim(card.z_DIC));
}

void add_address(XmlAttributes& attributes, const CustomerCard& card)
{
    // The blanks leave the postal code before the cut to 6 characters: "110 00" becomes "11000"
    // and loses no digit to a blank.
    attributes.add("Street", conv_and(trim(card.za_ulice1)))
        .add("City", conv_and(trim(card.ZA_Misto)))
        .add("ZipCode", without(card.ZA_PSC, u" ").left(6))
        .add("Country", trim(card.ZA_Stat));
}

void add_contacts(XmlAttributes& attributes, const CustomerCard& card)
{
    // The attributes follow contact_lines(), so a line added to that table goes out without a
    // change here.
    const ContactSlots slots{card.atelspoj, EmailCleaning::sent};
    for (const ContactLineKind& line : contact_lines())
        attributes.add_filled(line.attribute, trim(slots[line.line].value));
}

void consent_row(XmlWriter& xml, int number, const QString& brand, const QString& agreement, const QString& version)
{
    xml.empty("Zur:CustomerAgreementSet",
              {{"Number", number}, {"AgreementBID", brand}, {"Agreement", agreement}, {"AgreementVersion", version}});
}

void write_consents(XmlWriter& xml, const CustomerSend& send, DateTime now)
{
    const QString now_text = ttoxml(now);
    if (send.card.Z_PF != customer_kinds::person) {
        // A linked firm agrees to both, whatever the host holds.
        const XmlWriter::Scope agreement = xml.open("Zur:CustomerAgreement", {{"Count", "2"}});
        consent_row(xml, 0, "260", "1", now_text);
        consent_row(xml, 1, "401", "1", now_text);
        return;
    }
    // `Count` counts every consent present; a row goes only for a refusal or a grant.
    const XmlWriter::Scope agreement = xml.open("Zur:CustomerAgreement", {{"Count", send.consents.Agreement_count}});
    // Numbers the rows written and not the kinds, so that a skipped kind leaves no gap.
    int number = 0;
    for (std::size_t kind = 0; kind < send.consents.consents.size(); ++kind) {
        // `kind` indexes both the host's consents and consent_kinds(), so the two must keep the
        // same order.
        const std::optional<Consent>& consent = send.consents.consents[kind];
        if (!consent || (consent->ou_value != 1 && consent->ou_value != 2))
            continue;
        // The host's 1 and 2 go out as 0 and 1. Consents of 2, none and 1 give row 0 with
        // Agreement 1 and row 1 with Agreement 0.
        consent_row(xml, number++, consent_kinds()[kind].brand, QString::number(consent->ou_value - 1),
                    conv_cdtot(consent->ou_pozn_ext, now));
    }
}

} // namespace

void write_customer(XmlWriter& xml, const CustomerSend& send, DateTime now)
{
    const CustomerCard& card = send.card;
    // An id without a version does not count as linked. Such a customer goes out as an insert with
    // an empty CustId and the current time as its version, and Vynutit has no effect.
    const bool linked = send.link.linked();
    XmlAttributes attributes{
        {"Number", "0"},
        {"CustId", linked ? QString::number(send.link.Dunel_CustId) : QString{}},
        {"Version", linked ? conv_cdtot(send.link.Dunel_Version, now) : ttoxml(now)},
        {"ActionId", (!linked             ? customer_actions::insert
                      : send.Vynutit != 0 ? customer_actions::forced
                                          : customer_actions::update)
                         .toString()},
    };
    if (card.Z_PF == customer_kinds::person)
        add_person(attributes, card, now.date());
    else
        add_firm(attributes, card);
    add_address(attributes, card);
    add_contacts(attributes, card);

    // A linked firm needs no consent at the host, because write_consents gives it two fixed rows.
    // A linked person without one gets no consent element at all.
    const bool with_consents = linked && (card.Z_PF != customer_kinds::person || send.consents.Agreement_count > 0);
    if (!with_consents) {
        xml.empty("Zur:CustomerDetailSet", attributes);
        return;
    }
    // The named scope lasts until the function returns, so the consents are written while it is
    // still open.
    const XmlWriter::Scope customer = xml.open("Zur:CustomerDetailSet", attributes);
    write_consents(xml, send, now);
}

Request insert_update_customer(const RequestContext& context, const CustomerSend& send)
{
    return servlet_request(context, operations::InsertUpdateCustomer,
                           [&](XmlWriter& xml) { write_customer(xml, send, context.now); });
}

} // namespace zur
