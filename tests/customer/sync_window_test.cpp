/*
 * Runs the customer send window against a scripted ZUR service and a host whose tables the tests
 * can read. A test sets up links and faults, scripts replies and queues with user.on what the user
 * does in each window, then calls DO, which returns when the window is finished. Handlers queued
 * under the same window name run in the order queued. Afterwards the tests compare the operations
 * the service received, the relations stored in the host and the result fields of the window.
 */
#include "customer/search_window.h"
#include "customer/sync_window.h"
#include "tests/customer/customer_fixture.h"

#include <QTableView>

namespace zur {
namespace {

using standin::Choice;
using standin::Fault;
using standin::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The version that the service holds for customer 700101. Updating under a link with a different
// version brings the version conflict.
const DateTime stored_version = DateTime::from_iso(QString{samples::customer_version});

/// A reply to InsertUpdateCustomer with one customer element of this outcome.
Response customer_reply(int code, const QString& message, qint64 id, const QString& version = "2024-07-02T08:31:00",
                        const QString& inside = {})
{
    // Code and message go both into the reply as a whole and into its customer element. The last
    // two values are put in by one call of arg, so a place marker inside the message is not
    // replaced. Nothing is escaped here: message must be fit for an XML attribute, and inside is
    // taken as markup.
    return Response::code(code, message,
                          QString{R"(<Zur:InsertUpdateCustomer Number="0" CustId="%1" Version="%2" ErrCode="%3" )"
                                  R"(ErrMessage="%4">%5</Zur:InsertUpdateCustomer>)"}
                              .arg(id)
                              .arg(version)
                              .arg(code)
                              .arg(message, inside));
}

TEST(CustomerReply, IsJudgedByItsCodeTextAndId)
{
    // Code 0 or -1 with an id counts as accepted, even when a text comes along. Otherwise a
    // negative code with a text is a refusal, and an id does not save it, as -155 shows. What
    // remains is neither: 0 without an id, or -130 without a text.
    const struct {
        qint64 code;
        const char* text;
        qint64 id;
        CustomerVerdict verdict;
    } cases[] = {
        {0, "", 700101, CustomerVerdict::accepted}, {-1, "Upozornění", 700101, CustomerVerdict::accepted},
        {-1, "Chyba", 0, CustomerVerdict::refused}, {-155, "Jiná verze", 700101, CustomerVerdict::refused},
        {0, "", 0, CustomerVerdict::neither},       {-130, "", 700101, CustomerVerdict::neither},
        {-130, "", 0, CustomerVerdict::neither},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judge_customer_reply(c.code, c.text, c.id), c.verdict) << c.code << " " << c.id;
}

// Fixture for the window under test. The sample customer starts without a link, so a test that
// needs one calls link before DO.
class SyncWindow : public CustomerTest {
protected:
    // Both flags must be set before DO. With automat the window works on its own, as in batch.
    // Without it, a linked customer is first shown with ZUR's detail and sent only by cmdSend,
    // while an unlinked one is sent at once. In batch with ukonceni, an accepted send without
    // warnings needs no click at all.
    std::unique_ptr<_insertupdatecustomer> window(bool automat, bool ukonceni = false)
    {
        std::unique_ptr<_insertupdatecustomer> made = _insertupdatecustomer::create(workstation);
        made->Automat = automat;
        made->Ukonceni = ukonceni;
        return made;
    }
};

TEST_F(SyncWindow, AnUnlinkedCustomerIsInsertedLinkedAndThenUpdated)
{
    const auto first = window(true, true);
    first->DO(sample::customer);
    EXPECT_TRUE(first->Odeslani_OK);
    EXPECT_EQ(first->ErrCode, 0);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(sent("ActionId"), "2");
    EXPECT_EQ(sent("CustId"), "");
    EXPECT_EQ(sent("LastName"), samples::person.last_name);
    EXPECT_EQ(sent("PhoneMobil"), "+420604118392");
    const qint64 id = first->ZUR_CustID;
    EXPECT_GT(id, 0);
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(id));
    // The host keeps the version as a number, so it is compared after the conversion of
    // _prev_d_version.
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_version),
                ElementsAre(_prev_d_version(first->ZUR_Version)));
    EXPECT_THAT(user.box_texts(), Contains("ZUR kód zákazníka byl zapsán do Dunel"));

    // A new window knows nothing of the first one: the id and version it sends have to come from
    // the host's relations.
    const auto second = window(true, true);
    second->DO(sample::customer);
    EXPECT_TRUE(second->Odeslani_OK);
    EXPECT_EQ(sent("ActionId"), "0");
    EXPECT_EQ(sent("CustId"), QString::number(id));
    EXPECT_EQ(DateTime::from_iso(sent("Version")), first->ZUR_Version);
    // The records are rewritten, not added to.
    EXPECT_EQ(relations_of(sample::customer, relation_types::zur_customer_id).size(), 1u);
    EXPECT_EQ(relations_of(sample::customer, relation_types::zur_version).size(), 1u);
    EXPECT_THAT(user.box_texts(), Contains("Zapsáno nové Version."));
}

TEST_F(SyncWindow, EachRefusalOffersItsWayOut)
{
    // Codes -153, -154, -157 and -1 can be sent again by force, -160 leads to the search, -130 and
    // -518 to the customer's card. -155 comes with the id already linked, so only the version is
    // in dispute and can be taken over.
    const struct {
        int code;
        qint64 id;
        bool send, card, force, take_version, search;
    } cases[] = {
        {-153, 0, true, false, true, false, false},  {-154, 0, true, false, true, false, false},
        {-157, 0, true, false, true, false, false},  {-1, 0, true, false, true, false, false},
        {-160, 0, false, false, false, false, true}, {-130, 0, false, true, false, false, false},
        {-518, 0, false, true, false, false, false}, {-155, 700101, true, false, false, true, false},
    };
    // Linked once for all cases, since no refusal here may change the link; the check after the
    // loop relies on that.
    link(sample::customer, 700101, stored_version);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Visibility is noted while the window is up, because the expectations come after DO has
        // returned.
        std::map<QString, bool> seen;
        user.on("_insertupdatecustomer", [&](Window& shown) {
            // An identified customer in an interactive window: the detail first, then the send by hand.
            service.script(customer_reply(c.code, "Odmítnuto", c.id));
            click(shown, "cmdSend");
        });
        user.on("_insertupdatecustomer", [&](Window& shown) {
            for (const char* name : {"cmdSend", "cmbUkazKartuZakaznika", "chkVynutit", "cmdSynchroVersion",
                                     "cmdGetCustomerSet", "cntErrors"})
                seen[name] = shows(shown, name);
            shown.way_out()->click();
        });
        const auto refused = window(false);
        refused->DO(sample::customer);
        EXPECT_EQ(refused->ErrCode, c.code);
        EXPECT_EQ(refused->ErrMessage, "Odmítnuto");
        EXPECT_FALSE(refused->Odeslani_OK);
        EXPECT_TRUE(seen["cntErrors"]);
        EXPECT_EQ(seen["cmdSend"], c.send);
        EXPECT_EQ(seen["cmbUkazKartuZakaznika"], c.card);
        EXPECT_EQ(seen["chkVynutit"], c.force);
        // Where force is offered, it is already switched on without a click.
        EXPECT_EQ(refused->Vynutit, c.force ? 1 : 0);
        EXPECT_EQ(seen["cmdSynchroVersion"], c.take_version);
        if (c.search) {
            EXPECT_TRUE(seen["cmdGetCustomerSet"]);
        }
        EXPECT_THAT(user.unmet(), IsEmpty());
    }
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(700101));
}

TEST_F(SyncWindow, AConflictUnderAnotherIdRelinksAndStillReportsIt)
{
    link(sample::customer, 700101, stored_version);
    // This is -155 again, but with an id other than the linked 700101. The window takes 700199 as
    // the customer's id and stores it, with no user needed.
    service.script(customer_reply(-155, "Zákazník veden pod jiným ID", 700199));
    const auto relinked = window(true);
    relinked->DO(sample::customer);
    EXPECT_EQ(relinked->ErrCode, -155);
    // Code and success disagree here: the code still tells of the conflict, and only Odeslani_OK
    // says that the matter is settled.
    EXPECT_TRUE(relinked->Odeslani_OK);
    EXPECT_EQ(relinked->ZUR_CustID, 700199);
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(700199));
    EXPECT_THAT(user.box_texts(), Contains("Zapsáno nové ZUR ID."));
}

TEST_F(SyncWindow, TakingOverZursVersionSendsItNext)
{
    link(sample::customer, 700101, DateTime{2023, 1, 1, 0, 0, 0});
    // The service holds 700101 with another version, and says so.
    user.on("_insertupdatecustomer", [&](Window& shown) { click(shown, "cmdSend"); });
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_TRUE(shows(shown, "cmdSynchroVersion"));
        click(shown, "cmdSynchroVersion");
        // The offer disappears once the version is taken over, and the next click on cmdSend
        // carries the new version.
        EXPECT_FALSE(shows(shown, "cmdSynchroVersion"));
        click(shown, "cmdSend");
    });
    const auto taking = window(false);
    taking->DO(sample::customer);
    EXPECT_EQ(DateTime::from_iso(sent("Version")), stored_version);
    EXPECT_TRUE(taking->Odeslani_OK);
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(SyncWindow, OnlyWhatThisSendMadeIsJudged)
{
    // The first send is accepted; the second gets no reply, and must not pass for a success.
    user.on("_insertupdatecustomer", [&](Window& shown) {
        // Set here and not before DO, because the unlinked customer is sent as soon as the window
        // starts, and that first send must get the normal, accepting reply.
        service.script(Response::empty());
        click(shown, "cmdSend");
    });
    const auto twice = window(false);
    twice->DO(sample::customer);
    EXPECT_FALSE(twice->Odeslani_OK);
    // An empty reply ends as -99. The success of the first send must be cleared before the second,
    // or it would show through here.
    EXPECT_EQ(twice->ErrCode, -99);
    EXPECT_EQ(service.operations().size(), 2u);

    // A transport failure on a first send hands back its code, with nothing written.
    service.script(Response::empty());
    const std::vector<qint64> before = relations_of(2, relation_types::zur_customer_id);
    const auto failed = window(true);
    failed->DO(sample::customer);
    EXPECT_EQ(failed->ErrCode, -99);
    EXPECT_FALSE(failed->Odeslani_OK);
}

TEST_F(SyncWindow, ATakenOverCustomerThatZurDoesNotFindLeavesSendingAndSearchingOpen)
{
    // ZUR refuses the forced send and offers the search; the customer taken over there has gone meanwhile.
    service.script(customer_reply(-160, "Zákazník se stejnými údaji existuje", 0));
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_FALSE(shows(shown, "cmdSend"));
        // The search window opens inside this click, and its handler, queued below, runs to the
        // end before the next line. What follows therefore sees the state after the takeover has
        // failed.
        click(shown, "cmdGetCustomerSet");
        EXPECT_FALSE(shows(shown, "cnt_Jsou_Totozne"));
        EXPECT_TRUE(shows(shown, "cmdGetCustomerSet"));
        shown.way_out()->click();
    });
    user.on("frm_free_getcustomerset", [&](Window& shown) {
        dynamic_cast<frm_free_getcustomerset&>(shown).Ulice.clear();
        click(shown, "cmdSend");
        // Bound to one operation, so only the detail query behind cmdPrevzit fails.
        service.script("GetCustomerDetail", Response::code(-4, "Zákazník nenalezen"));
        click(shown, "cmdPrevzit");
    });
    const auto searching = window(false);
    searching->DO(sample::customer);
    EXPECT_THAT(service.operations(), ElementsAre("InsertUpdateCustomer", "GetCustomerSet", "GetCustomerDetail"));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(SyncWindow, ALinkTheHostDoesNotKeepIsNoSuccess)
{
    // The service accepts the customer, but the host call that should store the relation has no
    // effect, so an accepting reply alone must not count as success.
    dunel.faults.set("_set_relat_id", Fault::nothing);
    const auto unkept = window(true);
    unkept->DO(sample::customer);
    EXPECT_FALSE(unkept->Odeslani_OK);
    EXPECT_THAT(user.box_texts(), Not(Contains("ZUR kód zákazníka byl zapsán do Dunel")));
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), IsEmpty());
}

TEST_F(SyncWindow, AFailedRelationServiceIsNoIdToAskZurAbout)
{
    link(sample::customer, 999, stored_version);
    // The link to 999 does exist in the host, but the call that reads it fails, so the window is
    // left with unavailable_link in place of an id.
    dunel.faults.set("zakaznik_hodnoty", Fault::nothing);
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_TRUE(shows(shown, "cmdInfo"));
        // Without a usable id this click must lead to no call, as the list of operations below
        // shows.
        click(shown, "cmdInfo");
        shown.way_out()->click();
    });
    service.script(customer_reply(-130, "Neplatné IČ", 0));
    const auto window_ = window(false);
    window_->DO(sample::customer);
    EXPECT_EQ(window_->link.Dunel_CustId, unavailable_link);
    EXPECT_THAT(user.box_texts(), Contains("Nepovedlo se inicializovat třídu identifikátorů zákazníka"));
    // The send went out as an insert, and nobody asked ZUR about the customer 999.
    EXPECT_THAT(service.operations(), ElementsAre("InsertUpdateCustomer"));
    EXPECT_EQ(sent("ActionId"), "2");
}

TEST_F(SyncWindow, ViewOnlyInBatchShowsTheHostSideAndSendsNothing)
{
    link(sample::customer, 700101, stored_version);
    user.on("_insertupdatecustomer", [&](Window& shown) {
        for (const char* name : {"cmdSend", "cmdInfo", "cmdGetCustomerSet", "cmdZrusit"})
            EXPECT_FALSE(shows(shown, name)) << name;
        // Version and id come from the host's link; no detail is fetched for them.
        EXPECT_EQ(text_of(shown, "lblDunelVersion"), "15.01.2024 09:30:00 700101");
        EXPECT_EQ(text_of(shown, "txtPrijmeni_Dunel"), samples::person.last_name);
        shown.way_out()->click();
    });
    const auto viewing = window(true);
    viewing->View_Only = true;
    viewing->DO(sample::customer);
    EXPECT_THAT(service.operations(), IsEmpty());
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(SyncWindow, ViewOnlyOutsideBatchShowsTheZurSideAndCopiesButSendsNothing)
{
    link(sample::customer, 700101, stored_version);
    user.on("_insertupdatecustomer", [&](Window& shown) {
        for (const char* name : {"cmdSend", "cmdInfo", "cmdGetCustomerSet", "cmdZrusit"})
            EXPECT_FALSE(shows(shown, name)) << name;
        EXPECT_FALSE(text_of(shown, "lblCDBversion").isEmpty());
        ASSERT_TRUE(shows(shown, "cmdPhoneFirm"));
        // Copying into the host is still open in a view, since it sends nothing to ZUR.
        click(shown, "cmdPhoneFirm");
    });
    // The copy reloads the customer, and the reload brings a fresh detail.
    user.on("_insertupdatecustomer", [&](Window& shown) { shown.way_out()->click(); });
    const auto viewing = window(false);
    viewing->View_Only = true;
    viewing->DO(sample::customer);
    EXPECT_THAT(user.unmet(), IsEmpty());
    // One detail belongs to the first showing and one to the reload after the copy.
    EXPECT_THAT(service.operations(), ElementsAre("GetCustomerDetail", "GetCustomerDetail"));
    EXPECT_TRUE(host_table(standin::table_paths::phones).find_if([](const TableRow& row) {
        return row["zs_nazev"].trimmed() == u"PhoneFirm";
    }));
}

TEST_F(SyncWindow, CopiesSingleZurValuesIntoTheHost)
{
    link(sample::customer, 700101, stored_version);
    user.on("_insertupdatecustomer", [&](Window& shown) {
        // The service's customer has a firm phone that the host lacks, and another address.
        EXPECT_TRUE(shows(shown, "cmdPhoneFirm"));
        EXPECT_FALSE(shows(shown, "cmdEmail"));
        EXPECT_TRUE(shows(shown, "cmdAdresa"));
        click(shown, "cmdPhoneFirm");
    });
    // Each copy reloads the customer and shows the window anew, so each step needs a handler of
    // its own. The phone button is gone because both sides now agree.
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_FALSE(shows(shown, "cmdPhoneFirm"));
        click(shown, "cmdAdresa");
    });
    user.on("_insertupdatecustomer", [&](Window& shown) { shown.way_out()->click(); });
    const auto copying = window(false);
    copying->DO(sample::customer);
    EXPECT_THAT(user.unmet(), IsEmpty());

    const Table phones = host_table(standin::table_paths::phones);
    const auto firm_phone =
        phones.find_if([](const TableRow& row) { return row["zs_nazev"].trimmed() == u"PhoneFirm"; });
    ASSERT_TRUE(firm_phone);
    EXPECT_EQ((*firm_phone)["zs_spoj"].trimmed(), "+420555010301");
    EXPECT_EQ((*firm_phone)["zk_ID"].integer(), sample::contact);
    EXPECT_EQ((*firm_phone)["zs_typ"].integer(), 10);
    const TableRow address = *host_table(standin::table_paths::addresses).find("ZA_ID", sample::address);
    EXPECT_EQ(address["Za_Ulice1"].trimmed(), samples::person.street);
    // The host keeps the post code with its space; write_customer drops it on the way out.
    EXPECT_EQ(address["Za_PSC"].trimmed(), "664 54");
    EXPECT_EQ(address["Za_Stat"].trimmed(), "CZE");
}

TEST_F(SyncWindow, UnlinkingKeepsTheIdsSoThatTheNextSendLinksAgain)
{
    link(sample::customer, samples::person.id, stored_version);
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_TRUE(shows(shown, "cmdZrusit"));
        // The answer must be waiting before the click, because the question is asked inside it.
        user.answer("Chcete nevratně zrušit napojení zákazníka na ZUR?", Choice::yes);
        click(shown, "cmdZrusit");
        EXPECT_FALSE(shows(shown, "cmdZrusit"));
        // The relation is gone from the host at once, but the window still holds the id, so the
        // next send is an update under the old id and not an insert.
        EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), IsEmpty());
        click(shown, "cmdSend");
    });
    const auto unlinking = window(false);
    unlinking->DO(sample::customer);
    EXPECT_EQ(sent("ActionId"), "0");
    EXPECT_EQ(sent("CustId"), QString::number(samples::person.id));
    EXPECT_TRUE(unlinking->Odeslani_OK);
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(samples::person.id));
    EXPECT_EQ(relations_of(sample::customer, relation_types::zur_version).size(), 1u);
}

TEST_F(SyncWindow, TheCardCorrectedAfterARefusalIsSentAgainWithoutASecondQueuedSend)
{
    // Filled inside the card's handler, because the flag is down again by the time DO returns.
    bool flag_while_editing = false;
    service.script(customer_reply(-130, "Neplatné IČ", 0));
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_TRUE(shows(shown, "cmbUkazKartuZakaznika"));
        click(shown, "cmbUkazKartuZakaznika");
    });
    user.on("Karta zákazníka", [&](Window& card) {
        // While this flag is up, editing the card must not queue a send of its own; the window
        // sends the corrected customer itself.
        flag_while_editing = dunel.gokh().x016_ZUR_Not_After_Edit_Custcard;
        card.way_out()->click();
    });
    const auto correcting = window(true, true);
    correcting->DO(sample::customer);
    EXPECT_TRUE(flag_while_editing);
    EXPECT_FALSE(dunel.gokh().x016_ZUR_Not_After_Edit_Custcard);
    // The reloaded customer went out again half a second later, and was accepted.
    EXPECT_THAT(service.operations(), ElementsAre("InsertUpdateCustomer", "InsertUpdateCustomer"));
    EXPECT_TRUE(correcting->Odeslani_OK);
}

TEST_F(SyncWindow, AnAcceptedSendWithWarningsStaysUpToShowThem)
{
    // Accepted with code 0 and an id, but with three warnings inside. Without them a window with
    // both flags set would need no user; the handler proves that it waits.
    service.script(customer_reply(0, "", 710001, "2024-07-02T08:31:00",
                                  R"(<Zur:WarningSet Number="1" WarningCode="31" WarningText="Chybí e-mail"/>)"
                                  R"(<Zur:WarningSet Number="2" WarningCode="32" WarningText="Chybí telefon"/>)"
                                  R"(<Zur:WarningSet Number="3" WarningCode="33" WarningText="Neověřená adresa"/>)"));
    user.on("_insertupdatecustomer", [&](Window& shown) {
        EXPECT_TRUE(shows(shown, "cntVystraha"));
        EXPECT_EQ(find<QTableView>(shown, "grdWarning").model()->rowCount(), 3);
        shown.way_out()->click();
    });
    const auto warned = window(true, true);
    warned->DO(sample::customer);
    EXPECT_TRUE(warned->Odeslani_OK);
    EXPECT_EQ(warned->ZUR_CustID, 710001);
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(SyncWindow, ACustomerWithoutContactsIsStoredWithTheServicesWarnings)
{
    const Table phones = host_table(standin::table_paths::phones);
    // No reply is scripted here: the service notices the missing contacts itself and answers with
    // warnings of its own.
    phones.remove_if([](const TableRow&) { return true; });
    user.on("_insertupdatecustomer", [&](Window& shown) {
        const auto& warnings = find<QTableView>(shown, "grdWarning");
        EXPECT_EQ(warnings.model()->rowCount(), 2);
        // Row and column count from 0, so this is the text of the second warning.
        EXPECT_EQ(warnings.model()->index(1, 1).data().toString(), "Zákazník nemá e-mailovou adresu");
        shown.way_out()->click();
    });
    const auto bare = window(true, true);
    bare->DO(sample::customer);
    EXPECT_TRUE(bare->Odeslani_OK);
    EXPECT_EQ(sent("Email"), "");
    EXPECT_THAT(user.unmet(), IsEmpty());
}

} // namespace
} // namespace zur
