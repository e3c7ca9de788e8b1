#pragma once

// The eight contact lines of a customer, as every customer window shows them and as InsertUpdateCustomer carries
// them. A contact of the host's card goes to the first free line of the first rule that it meets; a contact that finds
// its lines full, or meets no rule, is dropped.
//
// | rule (first match wins)                  | lines                          |
// |------------------------------------------|--------------------------------|
// | not personal, phone or mobile            | firm phone, second firm phone  |
// | personal mobile                          | mobile, second mobile          |
// | personal phone                           | private phone, second private  |
// | fax                                      | fax                            |
// | e-mail with an at sign                   | e-mail                         |

#include "helpers/customer_codes.h"
#include "host/customer_services.h"

#include <array>

namespace zur {

/// The lines, in the order in which windows show them and requests carry them.
enum class ContactLine { private1, private2, firm1, firm2, fax, mobile1, mobile2, email };
inline constexpr int contact_line_count = 8;

/// What one line is called where, and what a contact copied into the host on that line becomes.
struct ContactLineKind {
    ContactLine line;
    /// The attribute of InsertUpdateCustomer.
    QString attribute;
    /// The field of the customer detail reply.
    QString zur_field;
    /// The copy button of the ZUR side.
    QString button;
    /// What the host contact record of a copy is: `zs_typ`, `zs_flags`, `zs_nazev`.
    int zs_typ;
    int zs_flags;
    QString zs_nazev;
    /// The caption in the boxes.
    QString caption;
};
const std::array<ContactLineKind, contact_line_count>& contact_lines();
const ContactLineKind& kind_of(ContactLine line);

/// How the e-mail line is cleaned: windows take out blanks, commas and slashes; the request keeps only digits, letters
/// and `@ . \ - _`.
enum class EmailCleaning { shown, sent };

/// One filled line: its cleaned value and the host contact record it came from.
struct ContactValue {
    QString value;
    qint64 zs_ID = 0;
    bool operator==(const ContactValue&) const = default;
};

/// The lines of one customer.
class ContactSlots {
public:
    ContactSlots() = default;
    /// Fills the lines from the card's contacts in their order. Phones and the fax are cleaned by `telefon`, which
    /// keeps the punctuation only for the host customer view. A line counts as full once it holds a cleaned value.
    ContactSlots(const std::vector<Telspoj>& contacts, EmailCleaning cleaning,
                 PhonePunctuation punctuation = PhonePunctuation::removed);

    const ContactValue& operator[](ContactLine line) const { return lines_[static_cast<int>(line)]; }

private:
    std::array<ContactValue, contact_line_count> lines_;
};

} // namespace zur
