/*
 * Checks how host customers are found for a customer that ZUR knows, and how a host customer is
 * made from ZUR's data, on table files in a temporary folder. The fixture creates the five tables,
 * and customer() writes a customer, an address and a contact that refer to each other by id. The
 * table tests then run a search or a creation and compare ids, or read the new rows back through
 * them. The pattern test needs no tables; its rules explain which names the person search finds.
 */
#include "customer/import_search.h"
#include "host/system_object.h"
#include "platform/core/files.h"
#include "standin/host/tables.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace paths = standin::table_paths;

// Answers both virtual calls in place, so that a test can pass create_host_customer a dealer whose
// plain fields it has set.
struct Dealer final : SystemObject {
    int znacPodp(int) override { return 1; }
    void znacPodpProv(qint64, int) override {}
};

/// The host's customer tables, empty, in the layouts of a fresh installation.
class HostCustomers : public testing::Test {
protected:
    // The path serves twice: it picks the layout and names the file under the folder. An unlisted
    // path throws, so the fixture fails to build instead of testing without a table.
    Table make(const char* path) const
    {
        for (const standin::TableFile& file : standin::data_tables())
            if (QString{file.path} == path)
                return create_table_file(native_path(join_path(folder.path(), path)), file.layout);
        throw std::runtime_error{path};
    }

    /// A customer with one contact person and a main address; the customer's id.
    qint64 customer(int kind, const QString& surname, const QString& first_name, const QString& ico = {},
                    const QString& dic = {}, qint64 merged_into = 0) const
    {
        const qint64 id = tables.customers
                              .row(tables.customers.append({{"Z_PF", kind},
                                                            {"Z_Hledat", surname + " " + first_name},
                                                            {"Z_ICO", ico},
                                                            {"Z_DIC", dic},
                                                            {"Z_NAHRID", merged_into}}))["Z_ID"]
                              .integer();
        const qint64 address =
            tables.addresses
                .row(tables.addresses.append(
                    {{"Z_ID", id}, {"Za_Ulice1", "Ulice " + surname}, {"Za_Misto", "Brno"}}))["ZA_ID"]
                .integer();
        tables.persons.append({{"Z_ID", id}, {"ZK_PRIJMENI", surname}, {"ZK_JMENO1", first_name}});
        // Customer and address name each other, so one must be written first without its partner.
        // The customer gets the address id here; recno() must still stand on the row appended
        // above, so append no other customer in between.
        tables.customers.update(tables.customers.recno(), {{"Z_aproid", address}});
        return id;
    }

    // Stays before tables: members are built in the order of their declaration, and make() uses
    // the folder's path. At the end the tables go first, then the folder.
    QTemporaryDir folder;
    HostCustomerTables tables{make(paths::customers), make(paths::contact_persons), make(paths::addresses),
                              make(paths::phones), make(paths::relations)};
};

TEST(ImportSearch, NamePatternsLetAccentsAndSignsStandForAnyCharacter)
{
    EXPECT_EQ(name_pattern(" Hrách "), "HR?CH");
    // The wildcard comes from the ZUR side alone: Hrách gives HR?CH and finds HRACH, but Hrach
    // gives HRACH and misses Hrách. A hyphen counts too, so Nováková-Šmídová finds a name with a
    // blank there. The whole name has to match, hence no Hráchová, and an empty pattern does not
    // match Petr.
    const struct {
        const char* zur;
        const char* host;
        bool matches;
    } cases[] = {
        {"Hrách", "HRÁCH", true},
        {"Hrách", "Hrách", true},
        {"Hrách", "HRACH", true},
        {"Hrach", "Hrách", false},
        {"Nováková-Šmídová", "Novakova Smidova", true},
        {"Hrách", "Hráchová", false},
        {"", "", true},
        {"", "Petr", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches_pattern(name_pattern(c.zur), c.host), c.matches) << c.zur << " / " << c.host;
}

TEST_F(HostCustomers, FirmsByIcoElseByDicWithoutTheMergedAndTheLinked)
{
    const qint64 wanted = customer(20, "Pekařství", "", "90417364", "CZ90417364");
    customer(20, "Sloučená", "", "90417364", {}, wanted); // merged into another customer
    const qint64 linked = customer(20, "Napojená", "", "90417364");
    // This customer is tied to ZUR id 700199 already, which rules it out although its IČO matches.
    tables.relations.append({{"Z_ID", linked}, {"R_TYP", 5}, {"R_ID", 700199}});
    const qint64 by_dic = customer(20, "Jen DIČ", "", {}, "CZ55501234");

    EXPECT_THAT(firm_candidates(tables, "90417364", "CZ90417364").Z_IDs, ElementsAre(wanted));
    // The DIČ counts only without an IČ.
    EXPECT_THAT(firm_candidates(tables, "11111111", "CZ55501234").Z_IDs, IsEmpty());
    EXPECT_THAT(firm_candidates(tables, "", "CZ55501234").Z_IDs, ElementsAre(by_dic));
    const Candidates found = firm_candidates(tables, "90417364", "");
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(found.rows[0]["ZUR_ID"].text(), "");
}

TEST_F(HostCustomers, PersonsByNameOfPersonsOnlyOncePerContact)
{
    const qint64 person = customer(10, "HRÁCH", "Petr");
    const qint64 in_business = customer(30, "Hrach", "Petr", "12345678");
    customer(20, "Hrach", "Petr"); // a firm's contact is no candidate
    customer(10, "Hrách", "Pavel");
    tables.persons.append({{"Z_ID", person}, {"ZK_PRIJMENI", "hrách"}, {"ZK_JMENO1", "petr"}});

    const Candidates found = person_candidates(tables, "Hrách", "Petr");
    // One entry per matching contact row, in the order of appending: the first contact of person,
    // in_business, then the second contact of person in small letters. Hence the same id twice.
    EXPECT_THAT(found.Z_IDs, ElementsAre(person, in_business, person));
    // The candidate row brings the main address along, and column names are found in any case:
    // za_Ulice1 was written as Za_Ulice1.
    EXPECT_EQ(found.rows[0]["za_Ulice1"].trimmed(), "Ulice HRÁCH");
    EXPECT_EQ(found.rows[0]["ZA_MISTO"].trimmed(), "Brno");
    EXPECT_EQ(found.rows[1]["z_pf"].integer(), 30);
    // Without an accent there is no wildcard, so HRÁCH and hrách drop out and the Hrach of kind 30
    // remains.
    EXPECT_THAT(person_candidates(tables, "Hrach", "Petr").Z_IDs, ElementsAre(in_business));
}

TEST_F(HostCustomers, CreatesAFirmOrAPersonFromZursCustomer)
{
    Dealer gokh;
    gokh.uzi_ID = 3;
    gokh.iez_vychsplatnost = 14;
    const Record firm{{"FirmName", "Pekařství U Tří žezel s.r.o."},
                      {"FirmICO", "90417364"},
                      {"FirmDIC", ""},
                      {"Street", "Mlýnská"},
                      {"ZipCode", "67401"},
                      {"City", "Třebíč"},
                      {"Country", "CZE"},
                      {"CPFN", " "},
                      {"CPLN", ""},
                      {"PhoneFirm", "+420555010301"},
                      {"Email", "provoz@example.cz"}};
    const qint64 made = create_host_customer(tables, firm, gokh);
    const TableRow customer = *tables.customers.find("Z_ID", made);
    EXPECT_EQ(customer["Z_PF"].integer(), 20);
    EXPECT_EQ(customer["Z_DODAVAT"].integer(), 1);
    EXPECT_EQ(customer["Z_ODBERAT"].integer(), 0);
    EXPECT_EQ(customer["z_dnuspl"].integer(), 14);
    const TableRow contact = *tables.persons.find("ZK_ID", customer["Z_hkoID"].integer());
    // CPFN is blank and CPLN empty, so the contact gets fixed words in place of a name.
    EXPECT_EQ(contact["ZK_JMENO1"].trimmed(), "Jmeno");
    EXPECT_EQ(contact["ZK_PRIJMENI"].trimmed(), "Prijmeni");
    EXPECT_EQ((*tables.addresses.find("ZA_ID", customer["Z_aproid"].integer()))["Za_Misto"].trimmed(), "Třebíč");
    std::vector<QString> written;
    for (const TableRow& phone : tables.phones.rows())
        written.push_back(phone["zs_nazev"].trimmed() + "=" + phone["zs_typ"].text());
    // In the order of the host's import: the e-mail before the firm's phone.
    EXPECT_THAT(written, ElementsAre("email=40", "PhoneFirm=10"));

    const Record person{{"FirstName", "Jan"},          {"LastName", "Hrách"}, {"TitleBefor", "Ing."},
                        {"FirmICO", "12345678"},       {"Salutation", 4},     {"Sex", "M"},
                        {"BirthDay", Date{1970, 5, 1}}};
    const TableRow made_person = *tables.customers.find("Z_ID", create_host_customer(tables, person, gokh));
    // An IČO without a FirmName makes kind 30; the firm above, with both, became 20.
    EXPECT_EQ(made_person["Z_PF"].integer(), 30);
    EXPECT_EQ(made_person["Z_Hledat"].trimmed(), "Hrách Jan, Ing.");
    EXPECT_EQ(made_person["Z_ODBERAT"].integer(), 1);
    const TableRow person_contact = *tables.persons.find("ZK_ID", made_person["Z_hkoID"].integer());
    EXPECT_EQ(person_contact["zk_oslov"].trimmed(), "Společnost");
    EXPECT_EQ(person_contact["zk_pohlavi"].integer(), 1);
    EXPECT_EQ(person_contact["ZK_DatNar"].date(), (Date{1970, 5, 1}));
}

} // namespace
} // namespace zur
