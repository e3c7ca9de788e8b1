/*
 * Checks the customer element that write_customer builds from a card, a link and the host's
 * consents. The tests send hand-made data through customer_of, which writes the element under a
 * root of its own, parses the text again and hands back the parsed element, so the expectations
 * are about decoded values and not raw text. The clock is the constant now, which makes derived
 * dates and versions predictable.
 */
#include "customer/customer_request.h"
#include "platform/xml/document.h"

#include <gmock/gmock.h>

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const DateTime now{2024, 7, 2, 8, 30, 15};

// Some values need cleaning on the way out: the surname is padded, the street has a slash that
// becomes a hyphen (214/3 to 214-3), and 664 54 must lose its space.
CustomerCard person()
{
    CustomerCard card{.Z_ID = 1, .Z_PF = customer_kinds::person};
    card.zk_prijmeni = " Řezníčková ";
    card.zk_jmeno1 = "Jitka";
    card.zk_oslov = "paní";
    card.zk_pohlavi = 2;
    card.ZK_DatNar = Date{1981, 4, 17};
    card.za_ulice1 = "Šeříková 214/3";
    card.ZA_PSC = "664 54";
    card.ZA_Misto = "Těšany";
    card.ZA_Stat = "CZE";
    return card;
}

CustomerCard firm()
{
    CustomerCard card{.Z_ID = 2, .Z_PF = customer_kinds::firm, .z_ICO = " 25596641 "};
    card.za_firma1 = "Pekařství U Tří žezel s.r.o.";
    return card;
}

// The version lies one hour before now, so 07:30:15 in the output can only come from the link and
// 08:30:15 only from the clock.
const CustomerLink linked{
    .Dunel_CustId = 700101, .Dunel_5_ZR_ID = 1, .Dunel_Version = DateTime{2024, 7, 2, 7, 30, 15}, .Dunel_6_ZR_ID = 2};

/// The customer element as ZUR reads it.
XmlElement customer_of(const CustomerSend& send)
{
    XmlWriter xml;
    {
        // The scope lives in its own block, so the root is closed before the text is read below.
        const XmlWriter::Scope root = xml.open("Zur:ROOT", {{"xmlns:Zur", "urn:zur"}});
        write_customer(xml, send, now);
    }
    // Parsed documents are kept until the program ends, since the element returned belongs to one
    // of them and is read after this function has left.
    static std::vector<XmlDocument> kept;
    const std::optional<XmlDocument> document = XmlDocument::parse(xml.text());
    if (!document)
        throw std::runtime_error{xml.text().toStdString()};
    kept.push_back(*document);
    return *kept.back().first("Zur:CustomerDetailSet");
}

std::vector<QString> names(const XmlElement& element)
{
    std::vector<QString> all;
    for (const XmlAttribute& attribute : element.attributes())
        all.push_back(attribute.name.toString());
    return all;
}

TEST(CustomerRequest, PersonWithoutLinkGoesAsInsertWithoutConsents)
{
    CustomerCard card = person();
    card.atelspoj = {{1, contact_types::mobile, 1, "602 111 222"}, {2, contact_types::email, 0, "j.r@posta.example"}};
    HostConsents consents;
    // The host does hold a consent, yet no child element may appear while there is no link.
    consents.consents[0] = Consent{2, 0, "20240115101112"};
    consents.Agreement_count = 1;
    const XmlElement customer = customer_of({card, CustomerLink{}, consents, 1});
    // ElementsAre fixes the order as well as the set. The two titles are listed although person()
    // leaves them unset.
    EXPECT_THAT(names(customer), ElementsAre("Number", "CustId", "Version", "ActionId", "CustomerTyp", "Salutation",
                                             "FirstName", "LastName", "TitleBefore", "TitleBehind", "BirthDay", "Sex",
                                             "Street", "City", "ZipCode", "Country", "PhoneMobil", "Email"));
    EXPECT_EQ(customer.attribute("CustId"), "");
    EXPECT_EQ(customer.attribute("Version"), "2024-07-02T08:30:15");
    EXPECT_EQ(customer.attribute("ActionId"), "2");
    EXPECT_EQ(customer.attribute("Salutation"), "2");
    EXPECT_EQ(customer.attribute("LastName"), "Řezníčková");
    EXPECT_EQ(customer.attribute("BirthDay"), "1981-04-17");
    EXPECT_EQ(customer.attribute("Sex"), "F");
    EXPECT_EQ(customer.attribute("Street"), "Šeříková 214-3");
    EXPECT_EQ(customer.attribute("ZipCode"), "66454");
    EXPECT_EQ(customer.attribute("PhoneMobil"), "602111222");
    EXPECT_THAT(customer.children(), IsEmpty());
}

TEST(CustomerRequest, BirthDaySexAndSalutationFollowTheirRules)
{
    struct Case {
        int days_ago;
        int sex;
        QString salutation_text;
        bool with_birth_day;
        QString salutation;
        // No value means that the attribute is missing, an empty text that it is there but empty.
        std::optional<QString> sex_letter;
    };
    // A birthday is sent from 3650 to 365000 days of age, both included; 3649 and 365001 fall out.
    // The salutation follows the text if there is one, so Slečna gives 3 even with sex 1, and
    // otherwise repeats the sex number: 2, 0 and 3. Sex 0 drops the Sex attribute, while 3 sends
    // it empty.
    for (const Case& c : std::vector<Case>{
             {3650, 1, "pan", true, "1", "M"},
             {3649, 2, "", false, "2", "F"},
             {0, 0, "", false, "0", std::nullopt},
             {365000, 3, "", true, "3", ""},
             {365001, 1, "Slečna", false, "3", "M"},
         }) {
        CustomerCard card = person();
        card.ZK_DatNar = now.date().addDays(-c.days_ago);
        card.zk_pohlavi = c.sex;
        card.zk_oslov = c.salutation_text;
        const XmlElement customer = customer_of({card, CustomerLink{}, HostConsents{}});
        EXPECT_EQ(customer.has_attribute("BirthDay"), c.with_birth_day) << c.days_ago;
        EXPECT_EQ(customer.attribute("Salutation"), c.salutation) << c.days_ago;
        EXPECT_EQ(customer.has_attribute("Sex"), c.sex_letter.has_value()) << c.days_ago;
        if (c.sex_letter) {
            EXPECT_EQ(customer.attribute("Sex"), *c.sex_letter);
        }
    }
    CustomerCard empty_date = person();
    empty_date.ZK_DatNar = {};
    EXPECT_FALSE(customer_of({empty_date, CustomerLink{}, HostConsents{}}).has_attribute("BirthDay"));
}

TEST(CustomerRequest, FirmNameIsCutBeforeItIsEscaped)
{
    CustomerCard card = firm();
    card.za_firma1 = QString(80, 'A');
    EXPECT_EQ(customer_of({card, CustomerLink{}, HostConsents{}}).attribute("FirmName"), QString(71, 'A'));
    // 69 letters and two more characters make exactly 71 and pass whole. Were the text escaped
    // first, the ampersand alone would grow to several characters and the cut would fall inside
    // its reference.
    card.za_firma1 = QString(69, 'B') + "&C";
    const XmlElement customer = customer_of({card, CustomerLink{}, HostConsents{}});
    EXPECT_EQ(customer.attribute("FirmName"), QString(69, 'B') + "&C");
    EXPECT_EQ(customer.attribute("FirmICO"), "25596641");
    EXPECT_FALSE(customer.has_attribute("FirmDIC"));
    EXPECT_EQ(customer.attribute("CustomerTyp"), "2");
    EXPECT_EQ(customer.attribute("Salutation"), "4");
}

TEST(CustomerRequest, LinkedPersonSendsItsPresentConsents)
{
    HostConsents consents;
    // The consent sits in slot 1 this time, with slot 0 left at its default. The row made from it
    // is still number 0, because rows are counted and not slots.
    consents.consents[1] = Consent{2, 0, "20240115101112"};
    consents.Agreement_count = 1;
    const XmlElement customer = customer_of({person(), linked, consents, 0});
    EXPECT_EQ(customer.attribute("CustId"), "700101");
    EXPECT_EQ(customer.attribute("Version"), "2024-07-02T07:30:15");
    EXPECT_EQ(customer.attribute("ActionId"), "0");
    const XmlElement agreement = *customer.child("Zur:CustomerAgreement");
    EXPECT_EQ(agreement.attribute("Count"), "1");
    const std::vector<XmlElement> rows = agreement.children("Zur:CustomerAgreementSet");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].attribute("Number"), "0");
    EXPECT_EQ(rows[0].attribute("AgreementBID"), "401");
    EXPECT_EQ(rows[0].attribute("Agreement"), "1");
    EXPECT_EQ(rows[0].attribute("AgreementVersion"), "2024-01-15T10:11:12");

    // Forced, and with no consent present: the element stays empty.
    const XmlElement forced = customer_of({person(), linked, HostConsents{}, 1});
    EXPECT_EQ(forced.attribute("ActionId"), "1");
    EXPECT_THAT(forced.children(), IsEmpty());
}

TEST(CustomerRequest, LinkedFirmGrantsBothConsentsNow)
{
    // The consents handed in are empty, so both rows come from the writer and their times from
    // now.
    const XmlElement customer = customer_of({firm(), linked, HostConsents{}, 0});
    const XmlElement agreement = *customer.child("Zur:CustomerAgreement");
    EXPECT_EQ(agreement.attribute("Count"), "2");
    const std::vector<XmlElement> rows = agreement.children("Zur:CustomerAgreementSet");
    ASSERT_EQ(rows.size(), 2u);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].attribute("Number"), QString::number(row));
        EXPECT_EQ(rows[row].attribute("Agreement"), "1");
        EXPECT_EQ(rows[row].attribute("AgreementVersion"), "2024-07-02T08:30:15");
    }
    EXPECT_EQ(rows[1].attribute("AgreementBID"), "401");
}

TEST(CustomerRequest, TheMarkerOfAFailedServiceIsNoLink)
{
    // The version is filled in, but the id is the marker, so the customer must go out as an insert
    // with an empty CustId and the marker itself must not reach ZUR.
    const CustomerLink failed{.Dunel_CustId = unavailable_link, .Dunel_Version = now};
    const XmlElement customer = customer_of({person(), failed, HostConsents{}, 0});
    EXPECT_EQ(customer.attribute("CustId"), "");
    EXPECT_EQ(customer.attribute("ActionId"), "2");
}

} // namespace
} // namespace zur
