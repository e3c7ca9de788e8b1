/*
 * Tests the windows that look customers up: the free search, the synchronisation window that opens
 * it, the popup, the detail viewer, the customers of a car, the consent query and the card view.
 * Handlers queued on the scripted user press buttons while a window is shown modally, and the test
 * goes on once it is closed. The service keeps the requests it received, so a test can check what
 * was sent, how often, or that nothing was. Where one window opens another, the handler for the
 * second may be queued inside the first, ahead of the click.
 */
#include "customer/card_view.h"
#include "customer/detail_viewer.h"
#include "customer/popup_window.h"
#include "customer/search_window.h"
#include "customer/sync_window.h"
#include "tests/customer/customer_fixture.h"

#include <QTableView>

namespace zur {
namespace {

using standin::Choice;
using standin::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Adds readers for the last GetCustomerSet request, since a search is judged by what it sent as
// well as by what it shows.
class CustomerLookUps : public CustomerTest {
protected:
    QString searched(const QString& attribute) const
    {
        return service.last("GetCustomerSet").attribute("Zur:CustomerSet", attribute);
    }
    // Tells whether an attribute was sent at all. The simple search sends LastName with no text,
    // so comparing values is not enough.
    bool searched_with(const QString& attribute) const
    {
        // Kept in a variable of its own, because attributes refers into it.
        const auto received = service.last("GetCustomerSet");
        const auto& attributes = received.document.first("Zur:CustomerSet").attributes;
        return std::ranges::any_of(attributes, [&](const auto& entry) { return entry.first == attribute; });
    }
    QString flag(const QString& name) const { return service.last("GetCustomerSet").attribute("Zur:" + name, "Val"); }
    /// The captions that the person box shows, in their order.
    static QStringList person_captions(const QWidget& window, const QString& box)
    {
        QStringList captions;
        // Labels with an object name are left out. In Qt isVisible() is true only while the window
        // itself is shown, so show it before calling this.
        for (const QLabel* caption : find<QWidget>(window, box).findChildren<QLabel*>())
            if (caption->isVisible() && caption->objectName().isEmpty())
                captions << caption->text();
        return captions;
    }
};

TEST(CustomerCriteria, OneOfThreeFormsInOrder)
{
    // Joins the criteria into one line in their order. No criteria at all would also give an empty
    // line, so that case is checked on the result itself below.
    const auto text = [](const CustomerCriteria& criteria) {
        QStringList parts;
        if (const auto attributes = customer_criteria(criteria))
            for (const auto& [name, value] : *attributes)
                parts << name + "=" + value.text;
        return parts.join(' ');
    };
    // The IČO comes first: it is sent alone and trimmed, even with the simple search set and a
    // surname given.
    EXPECT_EQ(text({.FirmICO = " 90417364 ", .LastName = "Novák", .simple = true}), "FirmICO=90417364");
    // The simple search sends the surname whatever it holds: a single blank becomes an empty
    // value, and the first name is dropped.
    EXPECT_EQ(text({.LastName = " ", .FirstName = "Jan", .simple = true}), "LastName=");
    // Only the filled fields go out, and á, code point 225, is written as a numeric character
    // reference.
    EXPECT_EQ(text({.LastName = "Novák", .City = "Brno"}), "LastName=Nov&#225;k City=Brno");
    // A blank surname without the simple search leaves no criterion, and the answer is empty
    // instead of a search for everybody.
    EXPECT_FALSE(customer_criteria({.LastName = " "}));
}

TEST_F(CustomerLookUps, TheSearchOffersOnlyTheCustomersOfItsOwnReply)
{
    // The five texts are IČO, surname, first name, street and town; with true at the end the
    // search also offers cmdPrevzit to take a customer over.
    const auto search = frm_free_getcustomerset::create(workstation, {{}, "Řezníčková", {}, {}, {}}, true);
    ASSERT_TRUE(search);
    user.on("frm_free_getcustomerset", [&](Window& shown) {
        const int search_part = shown.height();
        // Amatch folds accents and case, so Řezníčková goes out as REZNICKOVA.
        search->Amatch = true;
        click(shown, "cmdSend");
        EXPECT_EQ(searched("LastName"), "REZNICKOVA");
        EXPECT_EQ(flag("AMatch"), "true");
        EXPECT_TRUE(shows(shown, "cmdPrevzit"));
        EXPECT_EQ(search->CustId, samples::person.id);
        EXPECT_EQ(find<QTableView>(shown, "grdAlig").model()->rowCount(), 2);
        EXPECT_GT(shown.height(), search_part);

        // Nobody of that name: the earlier customer is not offered again, and the window is as high as at first.
        search->Jmeno = "Zdeňka";
        click(shown, "cmdSend");
        EXPECT_FALSE(shows(shown, "cntResult"));
        EXPECT_EQ(shown.height(), search_part);
        EXPECT_EQ(search->CustId, 0);
        EXPECT_FALSE(find(shown, "cmdPrevzit").isEnabled());
        shown.way_out()->click();
    });
    search->show_modal();
    EXPECT_FALSE(search->taken_over());
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, WithoutAccentsTheBoxesAreFoldedButNotOnTheMakersOwnWorkstations)
{
    const struct {
        const char* machine;
        const char* sent;
    } cases[] = {
        {"PRODEJ-02", "REZNICKOVA"},
        // The maker's prefix is FEROK; the machine id counts in upper case.
        {"ferok-vyvoj1", "Řezníčková"},
    };
    for (const auto& [machine, sent_text] : cases) {
        SCOPED_TRACE(machine);
        const QString sent = sent_text;
        dunel.gokh().c_machineid = machine;
        const auto search = frm_free_getcustomerset::create(workstation, {{}, "Řezníčková", {}, {}, {}}, false);
        user.on("frm_free_getcustomerset", [&](Window& shown) {
            click(shown, "chkAmatch");
            click(shown, "cmdSend");
            EXPECT_EQ(searched("LastName"), sent);
            // The folded text also replaces what stood in the field, which then shows just what
            // was sent.
            EXPECT_EQ(text_of(shown, "txtPrijmeni"), sent);
            // The flag goes out in both cases; the machine id decides about the folding alone.
            EXPECT_EQ(flag("AMatch"), "true");
            shown.way_out()->click();
        });
        search->show_modal();
    }
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, ASearchThatSendsNothingShowsTheEarlierResultOnlyWhenItHadSomethingToSearchFor)
{
    const auto search = frm_free_getcustomerset::create(workstation, {{}, {}, {}, {}, samples::person.city}, false);
    user.on("frm_free_getcustomerset", [&](Window& shown) {
        const int search_part = shown.height();
        // The one request of this test; both later searches must leave the count at 1.
        click(shown, "cmdSend");
        ASSERT_TRUE(shows(shown, "cntResult"));
        const int with_result = shown.height();

        // The transport refuses: nothing goes out, and the result that stood is shown again, to be used.
        panel.NEFUNGUJE = true;
        click(shown, "cmdSend");
        EXPECT_EQ(service.operations().size(), 1u);
        EXPECT_TRUE(shows(shown, "cntResult"));
        EXPECT_EQ(shown.height(), with_result);
        // The customer of the earlier reply is current again, so the buttons that need one are
        // enabled.
        EXPECT_EQ(search->CustId, samples::person.id);
        for (const char* name : {"cmdInfo", "cmdCars"})
            EXPECT_TRUE(find(shown, name).isEnabled()) << name;

        // Nothing left to search for: the result part goes with the height it took.
        panel.NEFUNGUJE = false;
        // The town was the one criterion given. Clearing it leaves none, so the search is refused
        // although the transport works again.
        search->Mesto.clear();
        click(shown, "cmdSend");
        EXPECT_EQ(text_of(shown, "lblMessage"), "Nepovolená kombinace parametrů");
        EXPECT_EQ(service.operations().size(), 1u);
        EXPECT_FALSE(shows(shown, "cntResult"));
        EXPECT_EQ(shown.height(), search_part);
        for (const char* name : {"cmdInfo", "cmdCars"})
            EXPECT_FALSE(find(shown, name).isEnabled()) << name;
        shown.way_out()->click();
    });
    search->show_modal();
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, AnIcoWinsAndAnEmptySearchIsRefused)
{
    const auto search = frm_free_getcustomerset::create(workstation, {}, false);
    user.on("frm_free_getcustomerset", [&](Window& shown) {
        // The IČO field takes digits only, ten at most.
        auto& typed = find<QLineEdit>(shown, "txtICO");
        // The letter O, the hyphen and the blank are dropped; 9, 4, 1, 7, 3, 6, 4, 1, 2 and 3
        // remain.
        QTest::keyClicks(&typed, "9O4-17364 123");
        EXPECT_EQ(typed.text(), "9417364123");
        typed.clear();
        click(shown, "cmdSend");
        EXPECT_EQ(text_of(shown, "lblMessage"), "Nepovolená kombinace parametrů");
        EXPECT_THAT(service.operations(), IsEmpty());
        // Set with blanks around it, which typing would not let in; the request has to carry it
        // trimmed.
        search->ico = QString{" "} + samples::firm.ico + " ";
        search->Prijmeni = "Novák";
        search->PartKey = true;
        click(shown, "cmdSend");
        EXPECT_EQ(searched("FirmICO"), samples::firm.ico);
        EXPECT_FALSE(searched_with("LastName"));
        // Asked for above, but the search by IČO sends it as false.
        EXPECT_EQ(flag("PartKey"), "false");
        // A firm shows in the firm's columns, and is never taken over from the console.
        EXPECT_EQ(find<QTableView>(shown, "Grid1").model()->headerData(2, Qt::Horizontal).toString(), "Firma");
        EXPECT_FALSE(shows(shown, "cmdPrevzit"));
        // Queued ahead of the click, because cmdInfo shows the detail while the search is still
        // open.
        user.on("frm_free_getcustomerdetail", [&](Window& detail) {
            EXPECT_TRUE(shows(detail, "cnt_PO_Detail"));
            EXPECT_FALSE(shows(detail, "cnt_FO_Detail"));
            EXPECT_EQ(text_of(detail, "txtFirma_Detail"), samples::firm.firm_name);
            detail.way_out()->click();
        });
        click(shown, "cmdInfo");
        shown.way_out()->click();
    });
    search->show_modal();
    EXPECT_THAT(user.windows(), Contains("frm_free_getcustomerdetail"));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, TheSimpleSearchSendsTheSurnameAloneAndFixesTheSearch)
{
    const auto search = frm_free_getcustomerset::create(workstation, {{}, {}, "Jitka", {}, {}}, true);
    user.on("frm_free_getcustomerset", [&](Window& shown) {
        click(shown, "chkJednoduche");
        for (const char* name : {"txtICO", "txtJmeno", "txtUlice", "txtMesto"})
            EXPECT_FALSE(find<QWidget>(shown, name).isEnabled()) << name;
        EXPECT_TRUE(find<QWidget>(shown, "txtPrijmeni").isEnabled());
        click(shown, "cmdSend");
        EXPECT_TRUE(searched_with("LastName"));
        EXPECT_EQ(searched("LastName"), "");
        EXPECT_FALSE(searched_with("FirstName"));
        shown.way_out()->click();
    });
    search->show_modal();
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, TakingOverAZurCustomerLinksItOnlyWhenTheUserAgrees)
{
    // The host customer is sent without a link and ZUR refuses: several customers match.
    for (const bool agreed : {true, false}) {
        SCOPED_TRACE(agreed);
        // Scripts a refusal with code -152 as the service's reply; it leads the user to the
        // search.
        service.script(Response::code(-152, "Více zákazníků",
                                      R"(<Zur:InsertUpdateCustomer Number="0" CustId="0" ErrCode="-152" )"
                                      R"(ErrMessage="Více zákazníků"/>)"));
        // Runs first: by the time the synchronisation window is shown, the customer taken over
        // here already stands on its ZUR side.
        user.on("frm_free_getcustomerset", [&](Window& shown) {
            // The host's street carries the house number, which ZUR keeps apart.
            auto& search = dynamic_cast<frm_free_getcustomerset&>(shown);
            EXPECT_EQ(search.Prijmeni, samples::person.last_name);
            search.Ulice.clear();
            click(shown, "cmdSend");
            click(shown, "cmdPrevzit");
        });
        user.on("_insertupdatecustomer", [&](Window& shown) {
            EXPECT_TRUE(shows(shown, "cnt_Jsou_Totozne"));
            EXPECT_TRUE(shows(shown, "chkVynutit"));
            EXPECT_EQ(text_of(shown, "txtPrijmeni_ZUR"), samples::person.last_name);
            // Yes keeps the ZUR customer in view and leaves Vynutit at 1; No takes the ZUR side
            // away and leaves 0.
            click(shown, agreed ? "cmd1Ano" : "cmd1Ne");
            EXPECT_FALSE(shows(shown, "cnt_Jsou_Totozne"));
            EXPECT_EQ(shows(shown, "cnt_FO_ZUR"), agreed);
            shown.way_out()->click();
        });
        const auto window = _insertupdatecustomer::create(workstation);
        window->Automat = true;
        window->Ukonceni = true;
        window->DO(sample::customer);
        EXPECT_EQ(window->ErrCode, -152);
        EXPECT_EQ(window->Vynutit, agreed ? 1 : 0);
        EXPECT_THAT(user.unmet(), IsEmpty());
    }
    // Only the first time was the link written.
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), ElementsAre(samples::person.id));
}

TEST_F(CustomerLookUps, ThePopupAsksOnlyForACustomerAndOpensTheSynchronisationToView)
{
    link(sample::customer, samples::person.id, DateTime::from_iso(QString{samples::customer_version}));
    // With ZUR id 0 there is no customer to ask about, so the first two buttons send nothing,
    // while the comparison can still open for the host customer.
    const auto empty = frm_zur_cust::create(workstation, 0, sample::customer);
    user.on("frm_zur_cust", [&](Window& shown) {
        click(shown, "cmdInfo");
        click(shown, "cmdGetCarsToCustomer");
        EXPECT_THAT(service.operations(), IsEmpty());
        click(shown, "cmdPorovnat");
        shown.way_out()->click();
    });
    empty->show_modal();
    // No handler is queued for this window, so its name in the list is the proof that it opened.
    EXPECT_THAT(user.windows(), Contains("_insertupdatecustomer"));
    EXPECT_THAT(service.operations(), IsEmpty());

    const auto popup = frm_zur_cust::create(workstation, samples::person.id, sample::customer);
    user.on("frm_zur_cust", [&](Window& shown) { click(shown, "cmdGetCarsToCustomer"); });
    user.on("frm_free_getcarsforcustomer", [&](Window& cars) {
        EXPECT_EQ(text_of(cars, "txtVIN"), samples::persons_car.vin);
        cars.way_out()->click();
    });
    popup->show_modal();
    EXPECT_THAT(service.operations(), ElementsAre("GetCarsForCustomer"));
    EXPECT_THAT(user.unmet(), IsEmpty());

    workstation.goZUR = nullptr;
    EXPECT_FALSE(frm_zur_cust::create(workstation, 1, 1));
}

TEST_F(CustomerLookUps, TheDetailViewerLabelsAPersonOnceAndShowsTheHouseNumber)
{
    const auto popup = frm_zur_cust::create(workstation, samples::person.id, sample::customer);
    user.on("frm_zur_cust", [&](Window& shown) { click(shown, "cmdInfo"); });
    user.on("frm_free_getcustomerdetail", [&](Window& detail) {
        // Titul counts twice in the match, once for each title; a caption shown double would make
        // the list too long and fail.
        EXPECT_THAT(person_captions(detail, "cnt_FO_Detail"),
                    UnorderedElementsAre("Příjmení", "Jméno", "Titul", "Titul", "Pohlaví", "Narozen"));
        EXPECT_EQ(text_of(detail, "txtSalutation"), "Paní");
        EXPECT_TRUE(shows(detail, "txtHouseNr_Detail"));
        EXPECT_EQ(text_of(detail, "txtHouseNr_Detail"), samples::person.house_number);
        detail.way_out()->click();
    });
    popup->show_modal();
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, TheCustomersOfACarShowInTheLayoutOfTheFirst)
{
    // Car id 0 gives no window, and the requests counted at the end contain none for it.
    EXPECT_FALSE(frm_getcustomertocar::create(workstation, 0));
    const auto window = frm_getcustomertocar::create(workstation, samples::firms_car.id);
    user.on("frm_getcustomertocar", [&](Window& shown) {
        const auto& list = find<QTableView>(shown, "Grid1");
        EXPECT_EQ(list.model()->rowCount(), 2);
        EXPECT_EQ(list.model()->headerData(2, Qt::Horizontal).toString(), "Firma");
        EXPECT_EQ(window->CustId, samples::firm.id);
        // The list has the keyboard once it stands, so that Down moves to the second customer.
        ASSERT_EQ(shown.focusWidget(), &list);
        QTest::keyClick(shown.focusWidget(), Qt::Key_Down);
        // CustId follows the current row without a new request: the operations at the end are just
        // the query and the detail.
        EXPECT_EQ(window->CustId, samples::leasing_company.id);
        user.on("frm_free_getcustomerdetail", [&](Window& detail) {
            EXPECT_EQ(text_of(detail, "txtCustId"), QString::number(samples::leasing_company.id));
            detail.way_out()->click();
        });
        click(shown, "cmdInfo");
        shown.way_out()->click();
    });
    window->show_modal();
    EXPECT_THAT(service.operations(), ElementsAre("GetCustomerToCar", "GetCustomerDetail"));
    EXPECT_EQ(service.last("GetCustomerToCar").attribute("Zur:CarSet", "CarId"),
              QString::number(samples::firms_car.id));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(CustomerLookUps, TheConsentQueryTakesTheWholeIdAndItsViewerNeedsNoDetail)
{
    const auto query = getagreement::create(workstation);
    // 7001019 with one decimal place is 700101.9. The fraction is cut off; rounding would give
    // 700102.
    query->DO(Value{Decimal::scaled(7001019, 1)});
    EXPECT_EQ(service.last("GetAgreement").attribute("Zur:GetAgreementSet", "CustId"), "700101");
    query->DO(QString{"  700102 "});
    EXPECT_EQ(service.last("GetAgreement").attribute("Zur:GetAgreementSet", "CustId"), "700102");
    // Blank text and 0 name no customer, so the count stays at the two requests made above.
    query->DO(QString{"  "});
    query->DO(0);
    EXPECT_EQ(service.operations().size(), 2u);
    EXPECT_FALSE(workstation.workspace().is_open("x_CustDetailSet"));
    const auto viewer = frm_free_getagreement::create(workstation);
    ASSERT_TRUE(viewer);
    // The viewer is given no id: its rows come from the last query that was sent, and the two
    // empty calls after it have not cleared them.
    EXPECT_EQ(find<QTableView>(*viewer, "grdAlig").model()->rowCount(), 2);
    viewer->show_modal();
    EXPECT_THAT(user.windows(), Contains("frm_free_getagreement"));

    // The fleet panel does not stand in for the host panel.
    Connection fleet{dunel.gokh()};
    workstation.goZURFleet = &fleet;
    workstation.goZUR = nullptr;
    EXPECT_FALSE(getagreement::create(workstation));
}

TEST_F(CustomerLookUps, TheCardViewShowsTheHostCustomerAndItsLink)
{
    link(sample::customer, 4711, DateTime{2015, 1, 1, 12, 0, 0});
    const auto by_host_id = _infozakaznikadunel::create(workstation, QString{"1"}, Value{});
    ASSERT_TRUE(by_host_id);
    EXPECT_EQ(text_of(*by_host_id, "lblZUR_Info"), "01.01.2015 12:00:00 4711");
    EXPECT_EQ(text_of(*by_host_id, "txtPrijmeni_Dunel"), samples::person.last_name);
    // Shown without waiting, since captions count only while visible, and hidden again before it
    // is shown modally.
    by_host_id->show();
    EXPECT_THAT(
        person_captions(*by_host_id, "cnt_FO_Dunel"),
        UnorderedElementsAre("Příjmení", "Jméno", "Titul", "za jménem", "Oslovení", "Pohlaví", "Datum narození"));
    EXPECT_FALSE(shows(*by_host_id, "txtHouseNr"));
    by_host_id->hide();
    // The view keeps the blanks out but not the punctuation.
    EXPECT_EQ(text_of(*by_host_id, "txtPhoneMobil"), "+420604118392");
    by_host_id->show_modal();

    // The other way round: kind 1 makes 4711 a ZUR id, and the link leads back to the host
    // customer.
    const auto by_zur_id = _infozakaznikadunel::create(workstation, 4711, 1);
    ASSERT_TRUE(by_zur_id);
    EXPECT_EQ(by_zur_id->Z_ID, sample::customer);
    // A kind given as text decides just as well: anything but empty or 0 means a ZUR customer id.
    const auto by_text_kind = _infozakaznikadunel::create(workstation, QString{"4711"}, QString{"1"});
    ASSERT_TRUE(by_text_kind);
    EXPECT_EQ(by_text_kind->Z_ID, sample::customer);
    EXPECT_EQ(by_text_kind->ZUR_ID, 4711);
    // The kind is kept as it was given, as text, and not turned into a number.
    EXPECT_EQ(by_text_kind->Typ, Value{"1"});
    // The text "0" is a host customer id, as the number 0 is.
    const auto by_text_zero = _infozakaznikadunel::create(workstation, QString{"1"}, QString{"0"});
    ASSERT_TRUE(by_text_zero);
    EXPECT_EQ(by_text_zero->Z_ID, sample::customer);
    // Found by its host id, the customer still brings its ZUR id along from the link.
    EXPECT_EQ(by_text_zero->ZUR_ID, 4711);

    // 4712 is linked to nobody, and the second call passes nothing. Neither gives a view; each
    // puts up a box, and the texts are expected in this order.
    EXPECT_FALSE(_infozakaznikadunel::create(workstation, 4712, 1));
    EXPECT_FALSE(_infozakaznikadunel::create(workstation, Value{}, Value{}));
    EXPECT_THAT(user.box_texts(), ElementsAre("Zákazník 4712 není v evidován v Dunel", "NEPŘEDÁN PARAMETR"));
}

} // namespace
} // namespace zur
