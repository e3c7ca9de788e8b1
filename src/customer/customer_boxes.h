#pragma once

// The boxes in which every customer window shows one side of a customer: person, firm, address, contacts, consents
// and the version line. A side is first made into a `CustomerFace` of display texts, by rules that know nothing of
// widgets; the boxes read the face at every refresh and show only the parts that it holds.
//
//     CustomerFace dunel = host_face(card, consents, clock.now());
//     set_body(Row{customer_boxes(u"_Dunel", dunel), customer_boxes(u"_ZUR", zur, copy_buttons)});

#include "customer/consents.h"
#include "customer/contact_slots.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout.h"

#include <optional>

namespace zur {

struct PersonFace {
    QString LastName;
    QString FirstName;
    QString TitleBefore;
    QString TitleBehind;
    QString Salutation;
    QString BirthDay;
    QString Sex;
    /// A person in business shows its IČ and DIČ, where the window asks for it.
    std::optional<std::pair<QString, QString>> business_ids;
};

struct FirmFace {
    QString FirmName;
    QString ICO;
    QString DIC;
};

struct AddressFace {
    QString Street;
    QString HouseNr;
    QString ZipCode;
    QString City;
    QString Country;
    /// ZUR holds the address as invalid.
    bool InvAdd = false;
    /// The host customer-card view leaves the country out.
    bool shows_country = true;
    /// Only the detail viewer shows ZUR's house number; the windows that compare and copy keep it hidden.
    bool shows_house_number = false;
};

/// One side of a customer as a window shows it. A part that is missing keeps its box hidden.
struct CustomerFace {
    std::optional<PersonFace> person;
    std::optional<FirmFace> firm;
    std::optional<AddressFace> address;
    std::optional<std::array<QString, contact_line_count>> contacts;
    std::optional<std::array<ConsentLine, 2>> consents;
    /// The version line: "DD.MM.YYYY hh:mm:ss id", or what the window says instead.
    QString version;
};

/// Where the windows show a side differently: the synchronisation window as it is by default, the import window
/// with every member set.
struct FaceStyle {
    /// The host's kind 30 shows in the person box, with its IČ and DIČ, rather than in the firm box.
    bool person_in_business = false;
    /// The host's salutation as the card stores it, rather than as ZUR's code.
    bool stored_salutation = false;
    /// A ZUR person with an IČ or a DIČ shows them.
    bool zur_business_ids = false;
};
inline constexpr FaceStyle import_style{true, true, true};

/// The host's side: the person box for kind 10, the firm box for every other. Contacts as `ContactSlots` shows them.
CustomerFace host_face(const CustomerCard& card, const ContactSlots& contacts, const FaceStyle& style = {});
/// ZUR's side from a row of `x_CustDetailSet`: the firm box when `FirmName` is not empty, else the person box.
CustomerFace zur_face(const Record& detail, const FaceStyle& style = {});

/// "DD.MM.YYYY hh:mm:ss id"; the version is blank when empty.
QString version_line(DateTime version, qint64 id);

// The comparison of the two sides, where a ZUR value differs when it does not begin with the host's.

/// The address: street, post code (both without blanks), town and country, each by that rule; so an empty host
/// value never differs.
bool address_differs(const AddressFace& zur, const CustomerCard& card);
/// One contact line: the ZUR value is not empty, and the host's line without blanks does not begin with it without
/// blanks.
bool contact_differs(const QString& zur, const QString& host);
/// A ZUR post code as the host keeps it: five characters, once blanks are out, as three, a blank and two; any other
/// as it is without blanks.
QString host_post_code(const QString& zur);

/// What a window may place beside one contact line or the address: a copy button.
using BesideLine = std::function<LayoutItem(ContactLine)>;

/// How the person box is labelled where a window labels it otherwise than the synchronisation window does.
struct PersonCaptions {
    /// The titles before and behind the name.
    QString before = "Titul";
    QString behind = "za jménem";
    QString birth_day = "Datum narození";
    /// The detail viewer shows the salutation for every customer beside the box, and so not in it.
    bool salutation = true;
};

/// The boxes of one side, named after it: `cnt_FO` + `side` (person), `cnt_PO` (firm), `cnt_adresa` (address),
/// `cnt_Spojeni` (contacts), `cnt_Agrrement` (consents). `beside` adds an item to each contact line, and
/// `address_extra` to the address box.
Group person_box(const QString& side, const CustomerFace& face, const PersonCaptions& captions = {});
Group firm_box(const QString& side, const CustomerFace& face);
Group address_box(const QString& side, const CustomerFace& face, const LayoutItems& address_extra = {});
Group contacts_box(const QString& side, const CustomerFace& face, const BesideLine& beside = {});
Group consents_box(const QString& side, const CustomerFace& face);

/// The columns of ZUR's consents: "Značka", "Souhl.", "Tel.", "Datum", "Důvod odmítnutí".
std::vector<GridColumn> consent_columns();
/// The consents of ZUR's replies as a read-only list.
Grid consent_grid(const QString& name, const RecordSource& consents);

/// A read-only box `characters` wide: how the customer windows show one value.
TextBox shown(const QString& name, const QString& caption, const Bound& value, int characters);

} // namespace zur
