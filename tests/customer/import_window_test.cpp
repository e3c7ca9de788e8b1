/*
 * Drives the window that brings a ZUR customer into the host, from the id given to DO to the
 * relations and customer rows left in the tables. A test that works in the window queues handlers
 * on the scripted user first; DO then shows the window, and the handlers read its fields and press
 * its buttons. Successful linking or creation shows the window again with Akce 0, so those tests
 * queue a second handler. Once DO returns, the window's fields and the tables are compared, and
 * unmet() tells whether an expected step was left out.
 */
#include "customer/import_window.h"
#include "tests/customer/customer_fixture.h"

#include <QTableView>

namespace zur {
namespace {

using standin::Choice;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ImportWindow : public CustomerTest {};

TEST_F(ImportWindow, TheOneMatchingPersonIsLinkedAndThenFoundLinked)
{
    user.on("_insert_customer_from_zur", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "Akce 3");
        EXPECT_EQ(text_of(shown, "txtPrijmeni_Dunel"), samples::person.last_name);
        EXPECT_EQ(text_of(shown, "txtOsloveni_Dunel"), "Paní");
        EXPECT_EQ(text_of(shown, "txtPrijmeni_ZUR"), samples::person.last_name);
        EXPECT_TRUE(shows(shown, "cmdNapojit"));
        EXPECT_FALSE(shows(shown, "cmdCreatezZUR"));
        EXPECT_FALSE(shows(shown, "cmdInfo"));
        // Queued before the click, because the question comes up while the click is still being
        // handled.
        user.answer("Chcete napojit zákazníka na ZUR?", Choice::yes);
        click(shown, "cmdNapojit");
    });
    // A second handler for the same window: it waits for the showing that follows the linking and
    // is no alternative to the first.
    user.on("_insert_customer_from_zur", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "Akce 0");
        EXPECT_TRUE(shows(shown, "cmdZrusit"));
        EXPECT_TRUE(shows(shown, "cmbUkazKartuZakaznika"));
        EXPECT_EQ(text_of(shown, "lblDunelVersion"), "15.01.2024 09:30:00 700101");
        shown.way_out()->click();
    });
    _insert_customer_from_zur window{workstation};
    // The id goes in as text; the same id given as a number is ignored, as
    // AnIdThatIsNoTextLeavesTheWindowEmpty shows.
    window.DO(QString::number(samples::person.id));
    EXPECT_EQ(window.Z_ID, sample::customer);
    EXPECT_TRUE(window.Odeslani_OK);
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(samples::person.id));
    // The relation holds a number, so the sample's ISO text is first turned into the seconds that
    // _prev_d_version counts.
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_version),
                ElementsAre(_prev_d_version(DateTime::from_iso(QString{samples::customer_version}))));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(ImportWindow, AFirmThatTheHostLacksIsCreatedAndLinked)
{
    user.on("_insert_customer_from_zur", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "Akce 1");
        EXPECT_EQ(text_of(shown, "txtFirma_ZUR"), samples::firm.firm_name);
        user.answer("Chcete vytvořit zákazníka podle ZUR?", Choice::yes);
        click(shown, "cmdCreatezZUR");
    });
    user.on("_insert_customer_from_zur", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "Akce 0");
        EXPECT_EQ(text_of(shown, "txtFirma_Dunel"), samples::firm.firm_name);
        shown.way_out()->click();
    });
    _insert_customer_from_zur window{workstation};
    window.DO(QString::number(samples::firm.id));
    // A new row has a higher id than the sample customer. The test ends here otherwise, since the
    // row is looked up by this id next.
    ASSERT_GT(window.Z_ID, sample::customer);
    EXPECT_TRUE(window.Odeslani_OK);
    const TableRow created = *host_table(standin::table_paths::customers).find("Z_ID", window.Z_ID);
    EXPECT_EQ(created["Z_ICO"].trimmed(), samples::firm.ico);
    EXPECT_EQ(created["Z_PF"].integer(), 20);
    EXPECT_THAT(relations_of(window.Z_ID, relation_types::zur_customer_id), ElementsAre(samples::firm.id));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(ImportWindow, EachSidesVersionLineStandsOnlyOnceThatSideIsShown)
{
    // 799999 is not found, so neither line shows; the firm is known on the ZUR side alone; the
    // person is found on both sides.
    const struct {
        qint64 id;
        const char* outcome;
        bool host_shown;
        bool zur_shown;
    } cases[] = {
        {799999, "Zákazník nebyl nalezen", false, false},
        {samples::firm.id, "Akce 1", false, true},
        {samples::person.id, "Akce 3", true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        // The reference to each stays valid, as DO runs the handler before this turn of the loop
        // ends.
        user.on("_insert_customer_from_zur", [&](Window& shown) {
            EXPECT_EQ(text_of(shown, "lblMessage"), each.outcome);
            EXPECT_EQ(shows(shown, "lblDunelVersion"), each.host_shown);
            EXPECT_EQ(shows(shown, "lblCDBversion"), each.zur_shown);
            shown.way_out()->click();
        });
        _insert_customer_from_zur window{workstation};
        window.DO(QString::number(each.id));
    }
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(ImportWindow, AHostCustomerOfAnotherZurIdIsNotLinked)
{
    // The customer already belongs to ZUR id 700199, while the window is opened for the person's
    // id. Linking is still offered, so the clash comes to light only after the user has agreed.
    link(sample::customer, 700199, DateTime{2024, 1, 1, 0, 0, 0});
    user.on("_insert_customer_from_zur", [&](Window& shown) {
        user.answer("Chcete napojit zákazníka na ZUR?", Choice::yes);
        click(shown, "cmdNapojit");
    });
    _insert_customer_from_zur window{workstation};
    window.DO(QString::number(samples::person.id));
    EXPECT_FALSE(window.Odeslani_OK);
    EXPECT_THAT(user.box_texts(), Contains("Kód zákazníka nebylo možno napojit (gokh.locv)"));
    // The earlier id stays; it is neither replaced nor joined by a second relation.
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(700199));
}

TEST_F(ImportWindow, AnIdThatIsNoTextLeavesTheWindowEmpty)
{
    // A number is refused even though 700101 is a known id, and a text without digits yields no
    // id. Both end before a request is sent.
    for (const Value& id : {Value{qint64{700101}}, Value{"abc"}}) {
        _insert_customer_from_zur window{workstation};
        window.DO(id);
        EXPECT_EQ(window.Z_ID, 0);
        EXPECT_EQ(window.ZUR_CustID, 0);
    }
    EXPECT_THAT(service.operations(), IsEmpty());

    // Without a panel the window opens all the same, and sends nothing.
    workstation.goZUR = nullptr;
    _insert_customer_from_zur window{workstation};
    window.DO(QString{"700101"});
    // The id is taken from the text without the panel's help, hence it is set although nothing was
    // sent.
    EXPECT_EQ(window.ZUR_CustID, 700101);
    EXPECT_THAT(service.operations(), IsEmpty());
}

TEST_F(ImportWindow, OfSeveralNamesakesTheChosenOneIsLinked)
{
    // A second Jitka Řezníčková, written without accents, in another town.
    const Table customers = host_table(standin::table_paths::customers);
    const qint64 namesake =
        customers.row(customers.append({{"Z_PF", 10}, {"Z_Hledat", "Reznickova Jitka"}}))["Z_ID"].integer();
    const Table addresses = host_table(standin::table_paths::addresses);
    const qint64 address =
        addresses.row(addresses.append({{"Z_ID", namesake}, {"Za_Ulice1", "Polní 3"}, {"Za_Misto", "Kuřim"}}))["ZA_ID"]
            .integer();
    customers.update(customers.recno(), {{"Z_aproid", address}});
    host_table(standin::table_paths::contact_persons)
        .append({{"Z_ID", namesake}, {"ZK_PRIJMENI", "REZNICKOVA"}, {"ZK_JMENO1", "JITKA"}});

    user.on("_insert_customer_from_zur", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "Akce 5");
        EXPECT_TRUE(shows(shown, "cntgrd2"));
        // Until a row is chosen there is no host customer whose card could be shown, but a new one
        // can still be made.
        EXPECT_TRUE(shows(shown, "cmdCreatezZUR"));
        EXPECT_FALSE(shows(shown, "cmbUkazKartuZakaznika"));
        const int with_list = shown.height();
        auto& list = find<QTableView>(shown, "cgrd2");
        EXPECT_EQ(list.model()->rowCount(), 2);
        // Row 1 is the second match, the customer appended above; column 1 holds the surname and
        // column 4 the town.
        EXPECT_EQ(list.model()->index(1, 1).data().toString(), "REZNICKOVA");
        EXPECT_EQ(list.model()->index(1, 4).data().toString(), "Kuřim");
        list.setCurrentIndex(list.model()->index(1, 0));
        click(shown, "cmdVybrat");
        EXPECT_FALSE(shows(shown, "cntgrd2"));
        EXPECT_LT(shown.height(), with_list) << "the window gives back the list's room";
        // Choosing a row brings these buttons to the state of a single match: linking yes,
        // creating no.
        EXPECT_TRUE(shows(shown, "cmdNapojit"));
        EXPECT_FALSE(shows(shown, "cmdCreatezZUR"));
        user.answer("Chcete napojit zákazníka na ZUR?", Choice::yes);
        click(shown, "cmdNapojit");
    });
    user.on("_insert_customer_from_zur", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "Akce 0");
        shown.way_out()->click();
    });
    _insert_customer_from_zur window{workstation};
    window.DO(QString::number(samples::person.id));
    EXPECT_EQ(window.Z_ID, namesake);
    EXPECT_THAT(relations_of(namesake, relation_types::zur_customer_id), ElementsAre(samples::person.id));
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), IsEmpty());
    EXPECT_THAT(user.unmet(), IsEmpty());
}

} // namespace
} // namespace zur
