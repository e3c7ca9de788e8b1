/*
 * Turns a host card or a ZUR detail row into a `CustomerFace` of display texts, and builds the
 * boxes that show such a face. `host_face` and `zur_face` decide between person and firm and fill
 * the parts; the box functions run once, when a window is laid out, and leave callbacks that read
 * the face later. A window therefore changes what is shown by assigning a new value to the same
 * face and refreshing. The boxes hold the face by reference, so it must outlive them. The
 * comparison functions between the two work on the texts alone and touch no widget.
 */
#include "customer/customer_boxes.h"

#include "helpers/customer_codes.h"
#include "platform/core/text.h"
#include "platform/ui/labels.h"

#include <QPainter>
#include <QPixmap>

namespace zur {
namespace {

QString without_blanks(const QString& text)
{
    return without(text, u" ");
}

/// A ZUR value differs when it does not begin with the host's.
bool differs(const QString& zur, const QString& host)
{
    // The test is one-sided: ZUR "Praha 5" against host "Praha" counts as equal, while ZUR "Praha"
    // against host "Praha 5" differs.
    return !zur.startsWith(host);
}

/// The small drawings beside the phone lines: a house for the private lines, a factory for the firm's.
QPixmap line_mark(bool house)
{
    QPixmap mark{14, 14};
    mark.fill(Qt::transparent);
    QPainter painter{&mark};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{QColor{70, 70, 70}, 1.2});
    if (house) {
        painter.drawPolyline(QPolygonF{{{1.5, 7}, {7, 1.5}, {12.5, 7}}});
        painter.drawRect(QRectF{3.5, 7, 7, 6});
    } else {
        painter.drawPolyline(QPolygonF{{{1, 13}, {1, 6}, {5, 3}, {5, 6}, {9, 3}, {9, 6}, {13, 3}, {13, 13}, {1, 13}}});
    }
    return mark;
}

/// The origin of a host consent: "ZUR" in the maker's blue, or "Dunel" in grey.
Label origin_mark(const QString& name, const std::function<ConsentOrigin()>& origin)
{
    // Text and colour are separate callbacks that each ask `origin` again, so both follow the face
    // at a refresh. For `none` the text is empty, and the grey that the colour callback returns
    // has nothing to paint.
    return label(name,
                 [origin] {
                     switch (origin()) {
                     case ConsentOrigin::zur:
                         return QString{"ZUR"};
                     case ConsentOrigin::host:
                         return QString{"Dunel"};
                     case ConsentOrigin::none:
                         break;
                     }
                     return QString{};
                 })
        .size(7)
        .colour([origin] {
            return origin() == ConsentOrigin::zur ? QColor{0, 70, 140} : QColor{110, 110, 110};
        });
}

} // namespace

// `consents` and `version` are left unset here, so a window that shows them fills them in
// afterwards; until then the consents box stays hidden.
CustomerFace host_face(const CustomerCard& card, const ContactSlots& contacts, const FaceStyle& style)
{
    CustomerFace face;
    const bool in_business = card.Z_PF == customer_kinds::person_in_business;
    // A person in business gets the person box only when the style asks for it; with the default
    // style the same card falls through to the firm box.
    if (card.Z_PF == customer_kinds::person || (style.person_in_business && in_business)) {
        // The fields are given by position and nearly all are `QString`, so two swapped lines
        // would still compile. The order must match `PersonFace`.
        face.person = PersonFace{trim(card.zk_prijmeni),
                                 trim(card.zk_jmeno1),
                                 trim(card.zk_Titul1),
                                 trim(card.zk_Titul2),
                                 style.stored_salutation ? trim(card.zk_oslov)
                                                         : salutation(card.Z_PF, card.zk_oslov, card.zk_pohlavi),
                                 display(card.ZK_DatNar),
                                 sex(card.zk_pohlavi),
                                 {}};
        // A person in business reaches this point only under `style.person_in_business`, so the
        // ids never appear in the default style.
        if (in_business)
            face.person->business_ids = std::pair{trim(card.z_ICO), trim(card.z_DIC)};
    } else {
        face.firm = FirmFace{trim(card.za_firma1), trim(card.z_ICO), trim(card.z_DIC)};
    }
    // The address texts are taken as the card has them, untrimmed. `address_differs` reads the
    // card itself and trims there.
    face.address = AddressFace{card.za_ulice1, {}, card.ZA_PSC, card.ZA_Misto, card.ZA_Stat, false};
    // Only the texts are copied. The `zs_ID` of each contact stays behind in `ContactSlots`, so a
    // caller that needs the record must keep that object.
    std::array<QString, contact_line_count> lines;
    for (const ContactLineKind& line : contact_lines())
        lines[static_cast<int>(line.line)] = contacts[line.line].value;
    face.contacts = lines;
    return face;
}

CustomerFace zur_face(const Record& detail, const FaceStyle& style)
{
    CustomerFace face;
    const auto text = [&](const QString& field) { return detail[field].trimmed(); };
    // The firm name alone decides: a row with both `FirmName` and `LastName` shows as a firm, and
    // its person fields are not read.
    if (!text("FirmName").isEmpty())
        face.firm = FirmFace{text("FirmName"), text("FirmICO"), text("FirmDIC")};
    else
        face.person = PersonFace{text("LastName"),
                                 text("FirstName"),
                                 text("TitleBefor"),
                                 text("TitleBehin"),
                                 salutation_word(detail["Salutation"].integer()),
                                 display(detail["BirthDay"].date()),
                                 text("Sex"),
                                 {}};
    // One filled id is enough to show both boxes; the other then appears blank. A firm is left out
    // because its ids are already in `FirmFace`.
    if (face.person && style.zur_business_ids && (!text("FirmICO").isEmpty() || !text("FirmDIC").isEmpty()))
        face.person->business_ids = std::pair{text("FirmICO"), text("FirmDIC")};
    // The house number is filled in, but `shows_house_number` keeps its default of false, so a
    // window that wants it visible must set that flag after this call.
    face.address = AddressFace{text("Street"), text("HouseNr"), text("ZipCode"),
                               text("City"),   text("Country"), detail["InvAdd"].integer() != 0};
    std::array<QString, contact_line_count> lines;
    // `zur_field` leads from the line to the reply's field, for example `private2` to "PP2". The
    // values are only trimmed, not cleaned as the host's contacts are.
    for (const ContactLineKind& line : contact_lines())
        lines[static_cast<int>(line.line)] = text(line.zur_field);
    face.contacts = lines;
    face.version = version_line(detail["Version"].date_time(), detail["CustId"].integer());
    return face;
}

QString version_line(DateTime version, qint64 id)
{
    return display(version) + " " + QString::number(id);
}

bool address_differs(const AddressFace& zur, const CustomerCard& card)
{
    // Blanks inside a post code are ignored, so "110 00" and "11000" are equal. The house number
    // is not compared, as the host's address has no separate field for it.
    return differs(trim(zur.Street), trim(card.za_ulice1)) ||
           differs(without_blanks(zur.ZipCode), without_blanks(card.ZA_PSC)) ||
           differs(trim(zur.City), trim(card.ZA_Misto)) || differs(trim(zur.Country), trim(card.ZA_Stat));
}

// ZUR "777 123" against host "777123456" is no difference, while ZUR "777123456" against host "777
// 123" is one. An empty ZUR value never differs.
bool contact_differs(const QString& zur, const QString& host)
{
    // The other way round from the address: the host's line must begin with ZUR's value.
    return !zur.isEmpty() && !without_blanks(host).startsWith(without_blanks(zur));
}

QString host_post_code(const QString& zur)
{
    QString code = without_blanks(zur);
    // Only the length is tested, not that the characters are digits: "11000" becomes "110 00",
    // "1100" stays as it is, and "110 00" loses its blank and gets it back.
    if (code.size() != 5)
        return code;
    return code.left(3) + " " + code.mid(3);
}

Group person_box(const QString& side, const CustomerFace& face, const PersonCaptions& captions)
{
    // Makes a callback for one member of `PersonFace`. The inner lambda copies the member pointer
    // but refers to the caller's face, and returns an empty text when there is no person, since
    // reading through an empty optional is undefined.
    const auto value = [&face](QString PersonFace::*member) {
        return [&face, member] { return face.person ? (*face.person).*member : QString{}; };
    };
    const auto ids = [&face] { return face.person && face.person->business_ids; };
    // The pair holds the IČ first and the DIČ second, as both face functions fill it; `ico` picks
    // between them.
    const auto id = [&face](bool ico) {
        return [&face, ico] {
            if (!face.person || !face.person->business_ids)
                return QString{};
            return ico ? face.person->business_ids->first : face.person->business_ids->second;
        };
    };
    // Salutation, birth day and sex share a row, so that the box stays as low as the firm's.
    LayoutItems about{shown("txtDatNar" + side, captions.birth_day, value(&PersonFace::BirthDay), 10),
                      shown("txtPohlavi" + side, "Pohlaví", value(&PersonFace::Sex), 2)};
    // `captions` is read only now, while the box is built, unlike the face; changing it later has
    // no effect.
    if (captions.salutation)
        about.insert(about.begin(), shown("txtOsloveni" + side, "Oslovení", value(&PersonFace::Salutation), 8));
    const std::vector<LayoutItems> rows{
        {shown("txtPrijmeni" + side, "Příjmení", value(&PersonFace::LastName), 18),
         shown("txtJmeno" + side, "Jméno", value(&PersonFace::FirstName), 12)},
        {shown("txtTitul" + side, captions.before, value(&PersonFace::TitleBefore), 8),
         shown("txtZaJmenem" + side, captions.behind, value(&PersonFace::TitleBehind), 8)},
        about,
        {shown("txtFOICO" + side, "IČ", id(true), 12).visible_when(ids),
         shown("txtFODIC" + side, "DIČ", id(false), 14).visible_when(ids)},
    };
    // Person and firm boxes can both be laid out for one side, and the face decides at each
    // refresh which one is seen. A side can thus change from person to firm without a new layout.
    return Group{{}, Cells{rows}}.named("cnt_FO" + side).visible_when([&face] { return face.person.has_value(); });
}

Group firm_box(const QString& side, const CustomerFace& face)
{
    const auto value = [&face](QString FirmFace::*member) {
        return [&face, member] { return face.firm ? (*face.firm).*member : QString{}; };
    };
    return Group{{},
                 Cells{
                     {shown("txtFirma" + side, "Firma", value(&FirmFace::FirmName), 34)},
                     {shown("txtICO" + side, "IČ", value(&FirmFace::ICO), 12),
                      shown("txtDIC" + side, "DIČ", value(&FirmFace::DIC), 14)},
                 }}
        .named("cnt_PO" + side)
        .visible_when([&face] { return face.firm.has_value(); });
}

Group address_box(const QString& side, const CustomerFace& face, const LayoutItems& address_extra)
{
    const auto value = [&face](QString AddressFace::*member) {
        return [&face, member] { return face.address ? (*face.address).*member : QString{}; };
    };
    // The country, the caller's extra items and a stretch are gathered first and then appended to
    // post code and town, so all share one row. The stretch comes last and takes the spare width,
    // which keeps the items together on the left.
    LayoutItems last{shown("txtStat" + side, "Stát", value(&AddressFace::Country), 4).visible_when([&face] {
        return face.address && face.address->shows_country;
    })};
    last.insert(last.end(), address_extra.begin(), address_extra.end());
    last.push_back(Stretch{});
    // An address without the flag hides this box, even when `HouseNr` holds a text.
    const TextBox house = shown("txtHouseNr" + side, {}, value(&AddressFace::HouseNr), 6).visible_when([&face] {
        return face.address && face.address->shows_house_number;
    });
    LayoutItems place{shown("txtPSC" + side, {}, value(&AddressFace::ZipCode), 7),
                      shown("txtMesto" + side, {}, value(&AddressFace::City), 20)};
    place.insert(place.end(), last.begin(), last.end());
    return Group{
        "Adresa",
        Cells{
            {Row{shown("txtUlice" + side, {}, value(&AddressFace::Street), 30), house, Stretch{}}.caption("Ulice")},
            {Row{place}.caption("PSČ, město")},
        }}
        .named("cnt_adresa" + side)
        .visible_when([&face] { return face.address.has_value(); });
}

Group contacts_box(const QString& side, const CustomerFace& face, const BesideLine& beside)
{
    using enum ContactLine;
    // Two lines to a row, so that the box stays low.
    const std::array<std::array<ContactLine, 2>, 4> pairs{
        {{private1, private2}, {firm1, firm2}, {mobile1, mobile2}, {fax, email}}};
    std::vector<LayoutItems> rows;
    for (const auto& pair : pairs) {
        LayoutItems row;
        for (const ContactLine which : pair) {
            const ContactLineKind& line = kind_of(which);
            const int index = static_cast<int>(which);
            // The index is the enum value, not the place in `pairs`. The pairs can be rearranged
            // on screen without mixing up values, although `fax` comes before the mobiles in the
            // enum and after them here.
            const auto value = [&face, index] { return face.contacts ? (*face.contacts)[index] : QString{}; };
            const bool house = which == private1 || which == private2;
            const bool factory = which == firm1 || which == firm2;
            LayoutItems item{shown("txt" + line.zur_field + side, {}, value, which == email ? 26 : 13)};
            // Private and firm lines carry the same caption, "Tel.", so the drawing is what tells
            // them apart. Mobile, fax and e-mail have captions of their own and get none.
            if (house || factory)
                item.push_back(picture(line_mark(house)));
            // An empty `std::function` tests false, so windows without copy buttons skip this.
            // Otherwise it is called once for each of the eight lines during layout.
            if (beside)
                item.push_back(beside(which));
            row.push_back(Row{item}.caption(line.caption));
        }
        rows.push_back(row);
    }
    return Group{{}, Cells{rows}}.named("cnt_Spojeni" + side).visible_when([&face] {
        return face.contacts.has_value();
    });
}

Group consents_box(const QString& side, const CustomerFace& face)
{
    std::vector<LayoutItems> rows;
    for (int kind = 0; kind < 2; ++kind) {
        // `kind` is captured by value because the callback runs long after the loop has ended.
        // Without consents it yields a default line with empty texts.
        const auto line = [&face, kind] { return face.consents ? (*face.consents)[kind] : ConsentLine{}; };
        // Brand and side together keep the names distinct: brand "260" on side "_Dunel" gives
        // "lblStav260_Dunel".
        const QString suffix = consent_kinds()[kind].brand + side;
        rows.push_back({label("lblStav" + suffix, [line] { return line().status; })
                            .bold()
                            .colour([line] { return line().colour; })
                            .caption(consent_kinds()[kind].caption),
                        origin_mark("lblPuvod" + suffix, [line] { return line().origin; }),
                        label("lblCas" + suffix, [line] { return line().stamp; })});
    }
    return Group{{}, Cells{rows}}.named("cnt_Agrrement" + side).visible_when([&face] {
        return face.consents.has_value();
    });
}

std::vector<GridColumn> consent_columns()
{
    // These columns read the fields of ZUR's records directly, so the grid does not pass through
    // `ConsentLine` and its colours.
    return {column("Značka", "Znacka").centred(), column("Souhl.", "Agreement").check(),
            column("Tel.", "AgrPho").check(), column("Datum", "AgrVer"),
            column("Důvod odmítnutí", trimmed("ART")).wrapped()};
}

Grid consent_grid(const QString& name, const RecordSource& consents)
{
    return grid(name, consents, consent_columns()).read_only().visible_rows(3);
}

TextBox shown(const QString& name, const QString& caption, const Bound& value, int characters)
{
    // Every text box of the person, firm, address and contacts boxes is made here, so a change to
    // this line reaches all of them at once.
    return box(name, caption, value).read_only().width(characters);
}

} // namespace zur
