/*
 * Sorts a customer's contact records into eight fixed lines and describes what each line is called
 * elsewhere. The `ContactSlots` constructor asks `lines_for` which lines a contact may take, picks
 * the first empty one and stores the text from `cleaned` there. The enum value of a line is the
 * index both into the stored lines and into the table of `contact_lines`.
 */
#include "customer/contact_slots.h"

#include "helpers/customer_codes.h"
#include "helpers/filters.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zur {
namespace {

using enum ContactLine;

bool personal(const Telspoj& contact)
{
    // Only the lowest bit counts: flags 1 and 3 are personal, 0 and 2 are not.
    return (contact.zs_flags & 1) != 0;
}

/// The lines of the rule that the contact meets; none when it meets no rule.
std::vector<ContactLine> lines_for(const Telspoj& contact)
{
    namespace types = contact_types;
    // The order inside each returned list is the order of filling. Fax and e-mail ignore the
    // personal flag.
    const int type = contact.zs_typ;
    if (!personal(contact) && (type == types::phone || type == types::mobile))
        return {firm1, firm2};
    if (personal(contact) && type == types::mobile)
        return {mobile1, mobile2};
    if (personal(contact) && type == types::phone)
        return {private1, private2};
    if (type == types::fax)
        return {ContactLine::fax};
    if (type == types::email && contact.zs_spoj.contains(u'@'))
        return {ContactLine::email};
    return {};
}

QString cleaned(const Telspoj& contact, EmailCleaning cleaning, PhonePunctuation punctuation)
{
    if (contact.zs_typ != contact_types::email)
        return telefon(contact.zs_spoj, punctuation);
    if (cleaning == EmailCleaning::shown)
        return without(contact.zs_spoj, u" ,/\\");
    return _remove_not_09az(contact.zs_spoj, "@.\\-_");
}

} // namespace

const std::array<ContactLineKind, contact_line_count>& contact_lines()
{
    // `kind_of` indexes this table by enum value, so the rows must stay in the order of
    // `ContactLine`; a row out of place would give a line another line's fields and captions.
    static const std::array<ContactLineKind, contact_line_count> lines{{
        {private1, "PhonePrivat", "PhonePriva", "cmdPhonePriva", 10, 1, "PhonePrivat", "Tel."},
        {private2, "PhonePrivat2", "PP2", "cmdPP2", 10, 1, "PhonePrivat2", "Tel."},
        {firm1, "PhoneFirm", "PhoneFirm", "cmdPhoneFirm", 10, 0, "PhoneFirm", "Tel."},
        {firm2, "PhoneFirm2", "PF2", "cmdPF2", 10, 0, "PhoneFirm2", "Tel."},
        {fax, "FaxNr", "FaxNr", "cmdFaxNR", 20, 0, "Fax", "Fax"},
        {mobile1, "PhoneMobil", "PhoneMobil", "cmdPhoneMobil", 30, 1, "PhoneMobil", "Mob."},
        {mobile2, "PhoneMobil2", "PM2", "cmdPM2", 30, 1, "PhoneMobil2", "Mob."},
        {email, "Email", "Email", "cmdEmail", 40, 0, "email", "eMail"},
    }};
    return lines;
}

const ContactLineKind& kind_of(ContactLine line)
{
    return contact_lines()[static_cast<int>(line)];
}

ContactSlots::ContactSlots(const std::vector<Telspoj>& contacts, EmailCleaning cleaning, PhonePunctuation punctuation)
{
    for (const Telspoj& contact : contacts) {
        const std::vector<ContactLine> lines = lines_for(contact);
        // Emptiness is judged by the cleaned value. Of three personal mobiles the first two fill
        // `mobile1` and `mobile2` and the third finds no line; but if the first cleans to nothing,
        // its line stays free and the second contact takes it over, `zs_ID` included.
        const auto free = std::ranges::find_if(lines, [&](ContactLine line) { return (*this)[line].value.isEmpty(); });
        if (free != lines.end())
            lines_[static_cast<int>(*free)] = {cleaned(contact, cleaning, punctuation), contact.zs_ID};
    }
}

} // namespace zur
