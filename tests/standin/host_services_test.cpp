#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "platform/ui/desktop.h"
#include "platform/ui/grid.h"
#include "standin/host/business_cases.h"
#include "standin/host/dunel.h"
#include "standin/host/main_screen.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "tests/platform/ui/screen.h"
#include "tests/support/printing.h"
#include "tests/support/sample_origin.h"
#include "tests/support/test_user.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::ElementsAre;

constexpr int port = 18543;

/// A fresh copy of one sample installation for each test, with the host started on it.
class HostServices : public testing::Test {
protected:
    // The origin is made once for the suite and only copied for a test, so what one test writes
    // into its tables can't reach the next.
    static void SetUpTestSuite() { origin = new SampleOrigin{port}; }
    static void TearDownTestSuite() { delete origin; }

    // The host is created in the constructor's body, when the folder and the desktop it is given
    // already exist.
    HostServices() { dunel = std::make_unique<Dunel>(Installation{origin->copy_into(folder)}, desktop); }

    // Opens the table anew at each call, relative to the data root. Tables of the other modules
    // lie under the installation's folder instead and are opened there by the tests that need
    // them.
    Table table(const QString& path) const { return open_table(join_path(dunel->installation().data_root(), path)); }
    SystemObject& gokh() const { return dunel->gokh(); }

    static SampleOrigin* origin;
    SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 0}};
    Desktop desktop{clock};
    TestUser user;
    QTemporaryDir folder;
    // Declared last and so destroyed first: the host goes while the desktop, the clock and the
    // folder with its tables are still there.
    std::unique_ptr<Dunel> dunel;
};

SampleOrigin* HostServices::origin = nullptr;

// Replaces the text of a box the way a user does. The ASSERT leaves only this helper, not the
// calling test, so a missing box is reported and the test runs on.
void type_into(Window& window, const QString& box, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(box);
    ASSERT_TRUE(edit) << box.toStdString();
    edit->setFocus();
    // With the old text selected, the typed text replaces it instead of being added to it.
    edit->selectAll();
    type_text(*edit, text);
    // Return finishes the entry, as a user would, rather than leaving the box in the middle of an
    // edit.
    QTest::keyClick(edit, Qt::Key_Return);
}

void press(Window& window, const QString& button)
{
    auto* found = window.findChild<QPushButton*>(button);
    ASSERT_TRUE(found) << button.toStdString();
    found->click();
}

// Reads the card three times: as the sample has it, after direct writes to the tables, and for an
// unknown customer. The second reading proves that the card is taken from the tables at each call
// and not kept from the first.
TEST_F(HostServices, TheCardShowsTheSampleCustomerAndWhatTheComponentWritesIntoHerTables)
{
    const auto card = gokh().zakaznik_karta(sample::customer, CardMode::read);
    ASSERT_TRUE(card);
    const samples::Customer& person = sample::customers_person;
    EXPECT_EQ(card->Z_ID, sample::customer);
    EXPECT_EQ(card->Z_PF, customer_kinds::person);
    EXPECT_EQ(card->Z_HLEDAT, "Řezníčková Jitka");
    EXPECT_EQ(card->z_hkoid, sample::contact);
    EXPECT_EQ(card->zk_id, sample::contact);
    EXPECT_EQ(card->zk_prijmeni, person.last_name);
    EXPECT_EQ(card->zk_jmeno1, person.first_name);
    EXPECT_EQ(card->zk_pohlavi, 2);
    EXPECT_EQ(card->ZK_DatNar, Date(1981, 4, 17));
    EXPECT_EQ(card->ZA_ID, sample::address);
    EXPECT_EQ(card->za_ulice1, "Šeříková 214");
    EXPECT_EQ(card->ZA_PSC, person.zip_code);
    EXPECT_EQ(card->ZA_Misto, person.city);
    EXPECT_EQ(card->ZA_Stat, "CZ");
    ASSERT_EQ(card->itelspoj, 2);
    EXPECT_EQ(card->atelspoj[0].zs_typ, contact_types::mobile);
    EXPECT_EQ(card->atelspoj[0].zs_flags & 1, 1); // personal
    EXPECT_EQ(card->atelspoj[1].zs_spoj, person.email);

    // A direct write, as the customer windows make them, and a second contact person.
    const Table persons = table(table_paths::contact_persons);
    // The row is looked up by its key and updated by its number, so the test doesn't depend on
    // where the sample put it.
    persons.update(persons.find("ZK_ID", sample::contact)->number(), {{"ZK_PRIJMENI", "Nová"}});
    persons.append({{"ZK_ID", 2}, {"Z_ID", sample::customer}, {"ZK_PRIJMENI", "Řezníček"}, {"zk_pohlavi", 1}});
    const Table addresses = table(table_paths::addresses);
    addresses.update(addresses.find("ZA_ID", sample::address)->number(), {{"Za_PSC", "664 54"}});
    const auto again = gokh().zakaznik_karta(sample::customer, CardMode::read);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->zk_prijmeni, "Nová");
    EXPECT_EQ(again->ZA_PSC, "664 54");
    ASSERT_EQ(again->persons.size(), 2u);
    CustomerCard other = *again;
    // Choosing another contact person works on the loaded card alone. The contacts must change
    // along with the name: person 2 has none, so the count falls from 2 to 0 and nothing of the
    // first person stays behind.
    other.set_zk_id(2);
    EXPECT_EQ(other.zk_prijmeni, "Řezníček");
    EXPECT_EQ(other.itelspoj, 0);

    // A customer that is not there is not loaded.
    const auto nobody = gokh().zakaznik_karta(99, CardMode::read);
    // Reading an unknown customer still gives a card, marked as not loaded in `Z_PF`. Callers have
    // to look at that field, since the optional alone doesn't tell; opening the same id for
    // editing gives no card at all.
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->Z_PF, customer_kinds::not_loaded);
}

// Follows a relation through its life: absent, set, found by customer and by related id, updated,
// deleted. Two types are kept for one customer throughout, to show that an operation on one leaves
// the other alone.
TEST_F(HostServices, RelationsAreKeptInTheRelationsTable)
{
    const auto relations = gokh().zakaznik_hodnoty();
    ASSERT_TRUE(relations);
    EXPECT_TRUE(relations->_get_relat_id(sample::customer, relation_types::zur_customer_id).empty());
    constexpr qint64 version = 456'789'012; // seconds since 2010
    relations->_set_relat_id(sample::customer, relation_types::zur_customer_id, samples::person.id);
    relations->_set_relat_id(sample::customer, relation_types::zur_version, version);

    const auto id = relations->_get_relat_id(sample::customer, relation_types::zur_customer_id);
    ASSERT_EQ(id.size(), 1u);
    EXPECT_EQ(id[0].R_ID, samples::person.id);
    EXPECT_EQ(id[0].Z_ID, sample::customer);
    const auto stamp = relations->_get_relat_id(sample::customer, relation_types::zur_version);
    ASSERT_EQ(stamp.size(), 1u);
    EXPECT_EQ(stamp[0].R_ID, version);
    // The two relations must have ids of their own, because update and delete below address a
    // record by `ZR_ID` alone.
    EXPECT_NE(stamp[0].ZR_ID, id[0].ZR_ID);
    // The records are in the table, where the import window reads them.
    const auto row = table(table_paths::relations).find("ZR_ID", id[0].ZR_ID);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["R_TYP"].integer(), relation_types::zur_customer_id);

    // A relation of another customer, written directly, holds the same ZUR id.
    table(table_paths::relations)
        .append({{"Z_ID", 7}, {"R_TYP", relation_types::zur_customer_id}, {"R_ID", samples::person.id}});
    // A decoy with the same `R_ID` but another type. The search by related id must match both type
    // and id, so it finds customers 1 and 7 and leaves out 8.
    table(table_paths::relations).append({{"Z_ID", 8}, {"R_TYP", 4}, {"R_ID", samples::person.id}});
    const auto holders = relations->_get_records_by_relat_id(relation_types::zur_customer_id, samples::person.id);
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0], id[0]);
    EXPECT_EQ(holders[1].Z_ID, 7);

    relations->_update_relat_id(stamp[0].ZR_ID, version + 60);
    EXPECT_EQ(relations->_get_relat_id(sample::customer, relation_types::zur_version)[0].R_ID, version + 60);
    // Updating a record that isn't there throws, while deleting one below merely reports 0
    // records.
    EXPECT_THROW(relations->_update_relat_id(999, 1), Error);

    // The answer is the number of records deleted: 1 the first time, 0 when the same id is deleted
    // again.
    EXPECT_EQ(relations->_delete_relat_id(id[0].ZR_ID), 1);
    EXPECT_EQ(relations->_delete_relat_id(id[0].ZR_ID), 0);
    EXPECT_TRUE(relations->_get_relat_id(sample::customer, relation_types::zur_customer_id).empty());
    EXPECT_EQ(relations->_get_relat_id(sample::customer, relation_types::zur_version).size(), 1u);
}

// A consent carries no type in the answer; its place in the list tells it. Type 1 comes first and
// type 2 second, whatever the order of the rows in the table.
TEST_F(HostServices, ConsentsComeInTheOrderOfTheirTypes)
{
    const auto consents = gokh().zakaznik_szou();
    ASSERT_TRUE(consents);
    // No consents at all is an empty list and not a missing one; a missing answer is what the
    // fault test below takes for a failure.
    EXPECT_EQ(consents->_get_szou(sample::customer), std::vector<Consent>{});

    const Table rows = table(table_paths::consents);
    // Only type 2 is stored here, so the answer must have a default consent in the first place.
    // Without that filler the consent would be read as type 1.
    rows.append({{"Z_ID", sample::customer},
                 {"ou_typ", 2},
                 {"ou_value", 1},
                 {"uz_CH", -99},
                 {"ou_pozn_ext", "20240628154000"}});
    // A row of another customer with type 1, the very type that is missing. If the customer were
    // not checked, it would fill the gap.
    rows.append({{"Z_ID", 2}, {"ou_typ", 1}, {"ou_value", 1}});
    EXPECT_EQ(consents->_get_szou(sample::customer),
              (std::vector<Consent>{{}, {.ou_value = 1, .uz_CH = -99, .ou_pozn_ext = "20240628154000"}}));
    // Type 1 is appended after type 2 and still has to come first, in place of the filler.
    rows.append({{"Z_ID", sample::customer}, {"ou_typ", 1}, {"ou_value", 2}, {"uz_CH", 3}});
    EXPECT_EQ(consents->_get_szou(sample::customer),
              (std::vector<Consent>{{.ou_value = 2, .uz_CH = 3},
                                    {.ou_value = 1, .uz_CH = -99, .ou_pozn_ext = "20240628154000"}}));
}

// Puts each listed service through both kinds of fault: `Fault::error` must throw,
// `Fault::nothing` must return without an object. The name in the table is the key under which the
// fault is set.
TEST_F(HostServices, EachServiceFailsAsATestSays)
{
    struct Case {
        const char* service;
        // For services that give a list or an id the function asks whether there is a value, so
        // that one bool can stand for null pointers, empty optionals and empty lists alike.
        std::function<bool()> answered; // whether the call gave an object
    };
    const auto relations = [&] { return gokh().zakaznik_hodnoty(); };
    const std::vector<Case> cases{
        {"zakaznik_karta", [&] { return gokh().zakaznik_karta(1, CardMode::read).has_value(); }},
        {"zakaznik_hodnoty", [&] { return relations() != nullptr; }},
        {"_get_relat_id", [&] { return !relations()->_get_relat_id(1, 5).empty(); }},
        {"zakaznik_szou", [&] { return gokh().zakaznik_szou() != nullptr; }},
        {"_get_szou", [&] { return gokh().zakaznik_szou()->_get_szou(1).has_value(); }},
        {"Zakaznik_evidence", [&] { return gokh().Zakaznik_evidence().has_value(); }},
        {"object_manager", [&] { return dunel->object_manager() != nullptr; }},
        {"cDPH", [&] { return dunel->cDPH({}) != nullptr; }},
        {"fep_zur_016_2", [&] { return dunel->fep_zur_016_2() != nullptr; }},
        {"fep_pakety_016", [&] { return dunel->fep_pakety_016() != nullptr; }},
    };
    // `_get_relat_id` counts as answered only when its list isn't empty, so the final round needs
    // a relation of customer 1 with type 5.
    relations()->_set_relat_id(1, 5, 700101);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.service);
        dunel->faults.set(test.service, Fault::error);
        EXPECT_THROW(test.answered(), Error);
        dunel->faults.set(test.service, Fault::nothing);
        EXPECT_FALSE(test.answered());
        // The fault is taken back before the next case, because some cases go through another
        // service first: `_get_szou` needs a working `zakaznik_szou`.
        dunel->faults.set(test.service, Fault::none);
    }
    EXPECT_TRUE(user.windows().isEmpty()); // a failing picker shows nothing
    // Without faults, every one answers.
    user.on("Zakaznik_evidence", [](Window& picker) { picker.findChild<QPushButton*>("cmdVybrat")->click(); });
    for (const Case& test : cases)
        EXPECT_TRUE(test.answered()) << test.service;
}

// Edits a card through its window and checks three results: the rows in the tables, the fresh card
// returned by the call, and the callback to the host. Leaving without saving must cause none of
// them.
TEST_F(HostServices, TheCardEditorWritesTheTablesAndTellsTheHostWhatWasSaved)
{
    std::vector<qint64> saved;
    dunel->system_object().card_saved = [&](qint64 Z_ID) {
        // The host's `iCustCardZ_id` must already hold the customer when the callback runs, so
        // that a listener can read it from there as well.
        EXPECT_EQ(gokh().iCustCardZ_id, Z_ID);
        saved.push_back(Z_ID);
    };
    user.on("zakaznik_karta", [&](Window& card) {
        type_into(card, "txtZk_prijmeni", "Řezníčková-Malá");
        type_into(card, "txtTelefon", "+420 547 111 222");
        type_into(card, "txtZa_PSC", "664 54");
        // Nothing is written before "Uložit".
        EXPECT_EQ(table(table_paths::contact_persons).find("ZK_ID", sample::contact).value()["ZK_PRIJMENI"].trimmed(),
                  "Řezníčková");
        press(card, "cmdUlozit");
    });

    const auto fresh = gokh().zakaznik_karta(sample::customer, CardMode::edit);
    // The window was handled inside the call above, so the callback has run by now, and exactly
    // once.
    EXPECT_THAT(saved, ElementsAre(sample::customer));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->zk_prijmeni, "Řezníčková-Malá");
    EXPECT_EQ(fresh->ZA_PSC, "664 54");
    // The sample person had two contacts and no phone among them; the number typed in the window
    // becomes a third row instead of overwriting the mobile.
    ASSERT_EQ(fresh->itelspoj, 3);
    const auto phones = table(table_paths::phones).find_all("zk_ID", sample::contact);
    ASSERT_EQ(phones.size(), 3u); // the mobile and the e-mail as they were, and the new phone
    EXPECT_EQ(phones[0]["zs_spoj"].trimmed(), "+420 604 118 392");
    EXPECT_EQ(phones[2]["zs_typ"].integer(), contact_types::phone);
    EXPECT_EQ(phones[2]["zs_spoj"].trimmed(), "+420 547 111 222");

    // Closed without saving, it writes nothing and tells nobody; a customer that is not there opens no card.
    user.on("zakaznik_karta", [&](Window& card) { type_into(card, "txtZk_prijmeni", "Jiná"); });
    EXPECT_EQ(gokh().zakaznik_karta(sample::customer, CardMode::edit)->zk_prijmeni, "Řezníčková-Malá");
    EXPECT_EQ(gokh().zakaznik_karta(99, CardMode::edit), std::nullopt);
    // Still the one entry from the first edit: neither the abandoned card nor the unknown customer
    // has called back.
    EXPECT_EQ(saved.size(), 1u);
}

// Leaving the picker without a choice gives an empty optional, which callers must tell apart from
// a customer's id.
TEST_F(HostServices, ThePickerAnswersTheChosenCustomer)
{
    user.on("Zakaznik_evidence", [&](Window& picker) {
        EXPECT_EQ(picker.findChild<QTableView*>("grdZakaznici")->model()->rowCount(), 1);
        press(picker, "cmdVybrat");
    });
    EXPECT_EQ(gokh().Zakaznik_evidence(), sample::customer);
    user.on("Zakaznik_evidence", [](Window&) {}); // left by "Konec"
    EXPECT_EQ(gokh().Zakaznik_evidence(), std::nullopt);
}

// Two directions are tested on one open card: a value written to the table from outside appears
// only after `Refresh`, and a value typed into the card reaches the table only on saving.
TEST_F(HostServices, TheCarCardHoldsItsChangesUntilSavedAndShowsWhatTheComponentWrote)
{
    std::vector<qint64> saved;
    dunel->car_saved = [&](qint64 V_ID) { saved.push_back(V_ID); };
    // Reads the plate from a newly opened table at each call, so it shows what is stored and not
    // what the card displays.
    const auto spz = [&] { return table(table_paths::cars).find("V_ID", sample::car).value()["V_SPZ"].trimmed(); };
    user.on("car_vozy", [&](Window& card) {
        // The page is found among the application's top-level widgets, so it can only be found
        // while the card is open; after the card has closed the same search must come back empty.
        const auto pages = car_vozy_pages(QApplication::topLevelWidgets());
        ASSERT_EQ(pages.size(), 1u);
        // The component writes the ZUR car id and refreshes the page.
        const Table cars = table(table_paths::cars);
        cars.update(cars.find("V_ID", sample::car)->number(), {{"V_KEY", "5100342"}});
        EXPECT_EQ(card.findChild<QLineEdit*>("txtV_KEY")->text(), "");
        pages.front()->Refresh();
        EXPECT_EQ(card.findChild<QLineEdit*>("txtV_KEY")->text(), "5100342");

        type_into(card, "txtV_SPZ", "1BX 9999");
        EXPECT_EQ(spz(), samples::persons_car.licence_plate);
        press(card, "cmdUlozit");
        EXPECT_EQ(spz(), "1BX 9999");
    });
    dunel->open_car_card(sample::car);
    EXPECT_THAT(saved, ElementsAre(sample::car));
    // Saving the plate must not undo the key that was written to the table while the card was
    // open.
    EXPECT_EQ(table(table_paths::cars).find("V_ID", sample::car).value()["V_KEY"].trimmed(), "5100342");
    EXPECT_TRUE(car_vozy_pages(QApplication::topLevelWidgets()).empty());
    // Unlike the customer card, which answers an unknown id with an empty optional, the car card
    // throws.
    EXPECT_THROW(dunel->open_car_card(99), Error);
}

TEST_F(HostServices, TheMainScreenOpensTheCardOfALineOfItsCustomersOrCars)
{
    MainScreen& screen = dunel->screen();
    struct Case {
        const char* agenda;
        const char* card;
        const char* id_box;
    };
    for (const auto& [agenda, card, id_box] :
         {Case{"Zákazníci", "zakaznik_karta", "txtZ_ID"}, Case{"Vozidla", "car_vozy", "txtV_ID"}}) {
        ASSERT_TRUE(screen.show_agenda(agenda));
        QString shown;
        // A structured binding is captured here under a name of its own through an initialiser,
        // since plain capture of such bindings isn't accepted by every compiler.
        user.on(card,
                [&shown, &id_box = id_box](Window& window) { shown = window.findChild<QLineEdit*>(id_box)->text(); });
        // The screen hands out its list as const, but emitting a signal needs a mutable object.
        // The signal is emitted directly, so no mouse position or visible row is needed.
        auto& list = const_cast<QTableWidget&>(screen.agenda_list());
        Q_EMIT list.cellDoubleClicked(0, 2);
        EXPECT_EQ(shown, "1") << agenda; // the id of the first line
    }
}

TEST_F(HostServices, ThePacketListShowsTheCatalogueForTheCarItIsGiven)
{
    // The group is appended last, which is why the handler below reads the last line of the grid.
    table(table_paths::packet_groups)
        .append({{"Brand", "C"}, {"Code", "SP-ORSA-3"}, {"Descriptio", "Servisní paket Orsa 3 roky / 60 000 km"}});
    QStringList shown;
    user.on("fep_pakety_016", [&](Window& list) {
        shown << list.findChild<QLabel*>("lblVIN")->text();
        const auto* grid = list.findChild<QTableView*>("grdPakety");
        shown << grid->model()->index(grid->model()->rowCount() - 1, 1).data().toString();
    });
    const auto packets = dunel->fep_pakety_016();
    ASSERT_TRUE(packets);
    packets->_get_package_list({.vin = samples::persons_car.vin});
    // A request without a car opens no list, so `shown` keeps just the two entries of the first
    // call. It is recorded in `package_lists` all the same, with an empty `vin`.
    packets->_get_package_list({});
    EXPECT_THAT(shown, ElementsAre(samples::persons_car.vin, "SP-ORSA-3"));
    ASSERT_EQ(dunel->package_lists.size(), 2u);
    EXPECT_EQ(dunel->package_lists[0].vin, samples::persons_car.vin);
    EXPECT_FALSE(dunel->package_lists[1].vin);
}

/// A business case with every kind of value, and texts that a serialiser could spoil.
PropertyBag awkward_case()
{
    PropertyBag invoice;
    // The number is larger than 32 bits can hold, so a serialiser that goes through `int` would
    // spoil it.
    invoice.set("ID", "F<1>")
        .set("InvoiceNr", qint64{9'876'543'210})
        .set("InvoiceDate", DateTime{2024, 6, 28, 15, 40, 0});
    PropertyBag line;
    // Quotes, a hash and a backslash test the escaping, and 1.250 is a decimal with three places,
    // next to the two places of the price.
    line.set("Text", "Olej 5W-30 \"Longlife\" #2 \\ 1 l").set("ExpeditionUnitsCount", Decimal::scaled(1250, 3));
    PropertyBag bag;
    bag.set("z_id", 1)
        .set("Price", Decimal::scaled(-846200, 2))
        .set("DriverLastName", "Pekařství U Tří žezel & syn; ′€ 😀")
        .set("OrderDescr", "řádek 1\r\nřádek 2\tkonec  ")
        .set("DateInitiation", Date{2024, 6, 27})
        .set("DateExpiry", Date{})
        .set("Fleet", false)
        .set("ServiceAdvisor", "")
        .set("InsuranceCase", Value{})
        .set("Invoice", invoice)
        .set("RWA", Collection{})
        .set("DocumentRecords", Collection{line, PropertyBag{}});
    return bag;
}

TEST_F(HostServices, TheSerialiserGivesBackEveryValueAlsoThroughTheQueue)
{
    const auto serialiser = dunel->object_manager();
    ASSERT_TRUE(serialiser);
    const PropertyBag original = awkward_case();
    ASSERT_EQ(serialiser->_object2xml(original), 1) << serialiser->cErrorMessage.toStdString();
    for (const QChar character : serialiser->cXML)
        ASSERT_LT(character.unicode(), 128); // whatever the code page of the table that keeps it

    // Stored in the queue's payload, as the panel keeps it, and rebuilt by another serialiser.
    const Table queue = table(table_paths::queue);
    queue.append({{"Sluzba", "I23"}, {"AddParam", serialiser->cXML}});
    const auto rebuilder = dunel->object_manager();
    // The table is opened again from its path, so the text comes from what was stored and not from
    // the serialiser that wrote it.
    ASSERT_EQ(rebuilder->_xml2object(open_table(queue.path()).row(1)["AddParam"].text()), 1)
        << rebuilder->cErrorMessage.toStdString();
    ASSERT_TRUE(rebuilder->oObject);
    EXPECT_TRUE(*rebuilder->oObject == original);
    EXPECT_EQ((*rebuilder->oObject)["OrderDescr"].text(), "řádek 1\r\nřádek 2\tkonec  ");
    EXPECT_EQ((*rebuilder->oObject)["DriverLastName"].text(), "Pekařství U Tří žezel & syn; ′€ 😀");
    EXPECT_TRUE((*rebuilder->oObject)["InsuranceCase"].is_nothing());
    EXPECT_EQ(rebuilder->oObject->items("DocumentRecords")->size(), 2u);

    // Four ways to be unreadable: empty, a property without a kind, a number that isn't one, and a
    // document cut in half. The rebuilder still holds the good object at first, so a failure must
    // also clear `oObject`.
    for (const QString& broken : {QString{}, QString{"<object><property name=\"x\"/></object>"},
                                  QString{"<object><property name=\"x\" kind=\"number\" value=\"1,2,3\"/></object>"},
                                  serialiser->cXML.left(serialiser->cXML.size() / 2)}) {
        EXPECT_EQ(rebuilder->_xml2object(broken), 0) << broken.toStdString();
        EXPECT_FALSE(rebuilder->oObject);
        EXPECT_FALSE(rebuilder->cErrorMessage.isEmpty());
    }
    // Set after the serialiser was created: the fault is looked up at the call, so objects already
    // handed out fail too.
    dunel->faults.set("_object2xml", Fault::nothing);
    EXPECT_EQ(serialiser->_object2xml(original), 0);
    EXPECT_FALSE(serialiser->cErrorMessage.isEmpty());
}

// Three settings decide the result, as the cases show: `dph_tcal` 1 takes the amount as including
// VAT, `dph_desm` is the number of decimal places kept, and `dph_zaok` rounds to the nearest (0),
// away from zero (1) or towards it (2).
TEST(DocumentVat, CalculatesAndRoundsUnderTheDocumentsSettings)
{
    struct Case {
        VatSettings settings;
        Decimal base;
        Decimal rate;
        Decimal vat;
    };
    const auto amount = [](qint64 hellers) { return Decimal::scaled(hellers, 2); };
    const std::vector<Case> cases{
        // The sample invoice: its base at 21 %, and its total with VAT by the coefficient.
        {{.dph_desm = 2}, amount(59916529), 21, amount(12582471)},
        {{.dph_tcal = 1, .dph_desm = 2}, 724990, 21, amount(12582471)},
        // Half a heller goes away from zero, also for a credit note.
        {{.dph_desm = 2}, amount(250), 21, amount(53)},
        {{.dph_desm = 2}, amount(-250), 21, amount(-53)},
        // Whole crowns: to the nearest, up and down.
        {{.dph_zaok = 0, .dph_desm = 0}, amount(47810), 21, 100},
        {{.dph_zaok = 1, .dph_desm = 0}, amount(47810), 21, 101},
        {{.dph_zaok = 2, .dph_desm = 0}, amount(47810), 21, 100},
        {{.dph_zaok = 1, .dph_desm = 0}, amount(-47810), 21, -101},
        {{.dph_zaok = 1, .dph_desm = 0}, 500, 21, 105},
        {{.dph_zaok = 2, .dph_desm = 1}, amount(1234), 12, amount(140)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.base.to_text() + " " + QString::number(test.settings.dph_zaok)).toStdString());
        EXPECT_EQ(DocumentVat{test.settings}.DPHApprox(test.base, test.rate), test.vat);
    }
}

// Builds a workshop order and a counter sale from the sample tables and checks how their parts
// agree with each other, then the identity alone, unknown numbers and a fault.
TEST_F(HostServices, TheBrandModuleBuildsTheWorkshopOrderAndTheCounterSale)
{
    // The order's `CustId` is compared with the id in this relation further down, so the row has
    // to be there before the order is built.
    table(table_paths::relations).append({{"Z_ID", sample::customer}, {"R_TYP", 5}, {"R_ID", samples::person.id}});
    const auto builder = dunel->fep_zur_016_2();
    ASSERT_TRUE(builder);

    // The spaces around the number must be ignored, as table fields come padded.
    const auto order = builder->_get_order_object(" " + QString{sample::order} + " ");
    ASSERT_TRUE(order) << builder->cErrorMessage.toStdString();
    EXPECT_EQ(builder->iResult, 1);
    EXPECT_EQ((*order)["z_id"], Value{sample::customer});
    EXPECT_EQ((*order)["v_id"], Value{sample::car});
    EXPECT_EQ((*order)["VIN"], Value{samples::persons_car.vin});
    EXPECT_EQ((*order)["carid"], Value{0});
    EXPECT_EQ((*order)["CustId"], Value{samples::person.id});
    EXPECT_EQ((*order)["CurrentKm"], Value{24310});
    EXPECT_EQ((*order)["OrgId"], Value{sample::dealer_code});
    EXPECT_EQ((*order)["NPC"], Value{sample::npc});
    EXPECT_EQ((*order)["Price"], Value{Decimal::scaled(846200, 2)});
    // 21 % of 8 462.00 is 1 777.02, and the two together make the 10 239.02 expected as the
    // invoice's price below.
    EXPECT_EQ((*order)["VAT"], Value{Decimal::scaled(177702, 2)});
    EXPECT_EQ((*order)["RealSpentTimeUnitsTotal"], Value{30});
    EXPECT_EQ((*order)["DriverPhone"], Value{"+420 604 118 392"});
    EXPECT_EQ((*order)["CreationDate"], Value{DateTime(2024, 6, 27, 8, 10, 0)});
    const Collection& invoices = *order->items("Invoice");
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices[0]["Price"], Value{Decimal::scaled(1023902, 2)});
    EXPECT_EQ(invoices[0]["BillerSurname"], Value{"Nováková"});
    EXPECT_EQ(invoices[0]["BillerName"], Value{"Petra"});
    const Collection& records = *order->items("DocumentRecords");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["Type"], Value{"L"});
    // The labour's one checked worker has 30 time units, the same as the order's total above.
    const PropertyBag& worker = (*records[0].object("Labour")->items("workerslist"))[0];
    EXPECT_EQ(worker["Surname"], Value{"Dvořák"});
    EXPECT_EQ(worker["SpentTimeUnits"], Value{30});
    EXPECT_EQ(records[1]["Type"], Value{"S"});
    EXPECT_TRUE(records[1].object("Part"));
    // A record points to its invoice by id; the two must agree, or the line can't be assigned to a
    // bill.
    EXPECT_EQ((*records[1].items("DocumentBillRef"))[0]["BusinessDocumentRef"], invoices[0]["ID"]);

    // The whole object comes back from its payload.
    const auto serialiser = dunel->object_manager();
    ASSERT_EQ(serialiser->_object2xml(*order), 1);
    ASSERT_EQ(serialiser->_xml2object(serialiser->cXML), 1);
    EXPECT_TRUE(*serialiser->oObject == *order);

    const auto identity = builder->_get_order_id(sample::order);
    ASSERT_TRUE(identity);
    // The short form must give the same identity as the full order, so that either can be used to
    // recognise it.
    for (const char* name : {"z_id", "v_id", "VIN", "LocalOrderId", "LocalOrderIdRow", "OrgId"})
        EXPECT_EQ((*identity)[name], (*order)[name]) << name;

    const auto sale = builder->_get_order_object(sample::receipt);
    ASSERT_TRUE(sale);
    EXPECT_EQ((*sale)["v_id"], Value{0});
    EXPECT_EQ((*sale)["VIN"], Value{""});
    EXPECT_EQ((*sale)["Price"], Value{Decimal::scaled(217800, 2)});
    EXPECT_EQ((*sale->items("Invoice"))[0]["PaymentMethod"], Value{"K"});
    EXPECT_EQ(sale->items("DocumentRecords")->size(), 2u);
    // A counter sale has no car, yet `v_id` and `VIN` are present with empty values, whereas
    // `OrderListPrice` is left out altogether.
    EXPECT_FALSE(sale->has("OrderListPrice"));

    // An unknown number and an empty one end alike, and `iResult` is checked after each call
    // because the builder is used again and again.
    for (const char* unknown : {"Z9", ""}) {
        EXPECT_FALSE(builder->_get_order_object(unknown));
        EXPECT_EQ(builder->iResult, -1);
        EXPECT_FALSE(builder->_get_order_id(unknown));
        EXPECT_EQ(builder->iResult, -1);
    }
    dunel->faults.set("_get_order_object", Fault::nothing);
    EXPECT_FALSE(builder->_get_order_object(sample::order));
    EXPECT_LT(builder->iResult, 0);
    EXPECT_FALSE(builder->cErrorMessage.isEmpty());
}

// The invoice data come back through an out parameter, with 1 for success and a negative code for
// failure.
TEST_F(HostServices, TheShowroomBuildsTheNewCarSaleOfItsInvoice)
{
    const auto builder = dunel->reportdoc();
    ASSERT_TRUE(builder);
    std::optional<PropertyBag> sale;
    ASSERT_EQ(builder->_get_invoice_data(sample::invoice, sale), 1) << builder->cErrorMessage.toStdString();
    ASSERT_TRUE(sale);
    EXPECT_EQ((*sale)["LocalOrderId"], Value{800'000'123});
    EXPECT_EQ((*sale)["LocalOrderIdRow"], Value{sample::invoice});
    EXPECT_EQ((*sale)["v_id"], Value{sample::new_car});
    EXPECT_EQ((*sale)["VIN"], Value{sample::new_car_vin});
    EXPECT_EQ((*sale)["z_pf"], Value{customer_kinds::person});
    EXPECT_EQ((*sale)["Price"], Value{724990});
    // The VAT contained in the price of 724 990, the same figure as in the coefficient case of the
    // VAT test.
    EXPECT_EQ((*sale)["VAT"], Value{Decimal::scaled(12582471, 2)});
    EXPECT_EQ((*sale)["CurrentKm"], Value{8});
    EXPECT_EQ((*sale)["LeasingStatus"], Value{0});

    // The invoice exists but isn't a credit note, which has its own code, -4, apart from -1 for an
    // unknown number. `sale` still holds the result of the call before, so this also shows that a
    // failure empties it.
    EXPECT_EQ(builder->_get_creditnote_data(sample::invoice, sale), -4);
    EXPECT_FALSE(sale);
    EXPECT_EQ(builder->_get_invoice_data(999, sale), -1);
    EXPECT_EQ(builder->iResult, -1);
    EXPECT_FALSE(builder->cErrorMessage.isEmpty());
}

// Calls no service: it follows the keys between the modules' tables, so that a sample whose rows
// no longer fit together is noticed here.
TEST_F(HostServices, TheSampleHoldsAUsedCarSaleAndARentalOfTheCustomer)
{
    const QString root = dunel->installation().folder();
    const Table sold = open_table(join_path(root, module_paths::used_car_archive));
    ASSERT_EQ(sold.visible_count(), 1);
    const TableRow car = sold.row(1);
    EXPECT_EQ(car["IDZ_Kvor"].integer(), sample::customer);
    const auto record = open_table(join_path(root, module_paths::used_car_record_archive)).find("H_Zaka", "1042");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["ID_Kvor"].integer(), sample::used_car);
    // The sale names its invoice by document number. Both sides are trimmed because the fields may
    // be padded to different widths.
    const auto invoice = open_table(join_path(root, module_paths::used_car_invoices)).find_if([&](const TableRow& row) {
        return row["c_dokl"].trimmed() == car["a_fakt"].trimmed();
    });
    ASSERT_TRUE(invoice);
    EXPECT_EQ((*invoice)["Hodn"].number(), car["a_cenapr"].number());
    // The car sold is also in the host's own table of cars, linked by the VIN and not by an id.
    EXPECT_TRUE(table(table_paths::cars).find("V_VIN", car["a_ciskar"].trimmed()));

    const Table rentals = open_table(join_path(root, module_paths::rentals));
    ASSERT_EQ(rentals.visible_count(), 1);
    const TableRow rental = rentals.row(1);
    EXPECT_EQ(rental["IDP_Kvor"].integer(), sample::customer);
    EXPECT_TRUE(table(table_paths::workshop_orders).find("CZAK", rental["Ciszak"].trimmed()));
    // The rental knows its car only by the fleet's number; the fleet table then leads to the
    // host's `V_ID`.
    const auto fleet_car = open_table(join_path(root, module_paths::rental_cars)).find_if([&](const TableRow& row) {
        return row["ACis"].trimmed() == rental["Acis"].trimmed();
    });
    ASSERT_TRUE(fleet_car);
    EXPECT_TRUE(table(table_paths::cars).find("V_ID", (*fleet_car)["Id_Kvor"].integer()));
    const auto bill = open_table(join_path(root, module_paths::rental_invoices)).find_if([&](const TableRow& row) {
        return row["C_Obje"].trimmed() == rental["Acis_sml"].trimmed();
    });
    ASSERT_TRUE(bill);
    EXPECT_EQ((*bill)["Hodn"].number(), Decimal{1694}); // 2 days of 700 and 21 % VAT
}

TEST_F(HostServices, ThePrintDialogShowsTheRowsItIsHanded)
{
    // A table in memory with a layout of its own, not one of the installation's: the dialog must
    // take its rows from the object it is handed.
    const Table rows{Layout{fields::text("typ", 1), fields::text("kod", 10), fields::text("nazev", 55)}};
    rows.append({{"typ", "L"}, {"kod", "27082993"}, {"nazev", "Ferok Leasing a.s."}});
    rows.append({{"typ", "M"}, {"kod", "PW2"}, {"nazev", "Paket Zima"}});
    QStringList shown;
    user.on("Tisk", [&](Window& dialog) {
        shown << dialog.findChild<QLabel*>("lblSestava")->text();
        const auto* grid = dialog.findChild<QTableView*>("grdRadky");
        // Indices count from 0, so this is the third column, `nazev`, of the second row.
        shown << QString::number(grid->model()->rowCount()) << grid->model()->index(1, 2).data().toString();
        press(dialog, "cmdTisk");
    });
    const auto dialog = dunel->frm_PrnDialog(rows, "ZurFleetDet", "Tisk");
    ASSERT_TRUE(dialog);
    // Creating the dialog shows nothing yet; the handler runs during this call, which is why
    // `shown` is checked after it.
    dialog->show_modal();
    EXPECT_THAT(shown, ElementsAre("ZurFleetDet", "2", "Paket Zima"));
    // The host hands out the dialog by a more general type. The cast to a reference throws if it
    // is another kind of window, and the count proves that pressing the button printed once.
    EXPECT_EQ(dynamic_cast<PrintDialogWindow&>(*dialog).prints(), 1);
}

} // namespace
} // namespace zur::standin
