#include "queries/viewers/cars_of_customer_window.h"
#include "queries/viewers/certificate_viewer.h"
#include "queries/viewers/configuration_detail_window.h"
#include "queries/viewers/configuration_search.h"
#include "queries/viewers/prepaid_services_window.h"
#include "standin/pki/authority.h"
#include "tests/platform/ui/screen.h"
#include "tests/queries/query_fixture.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

namespace zur {
namespace {

using standin::Port;
using standin::Response;

// The name has to belong to a table in this window that already has a model, because the result of
// the look-up is used at once.
int lines(const QWidget& window, const QString& grid)
{
    return window.findChild<QTableView*>(grid)->model()->rowCount();
}

// False means hidden or absent alike, so a negative check does not prove that a widget of that
// name exists. isVisible also depends on the parents, so the answer is useful while the window
// itself is on the screen.
bool shown(const QWidget& window, const QString& name)
{
    const auto* widget = window.findChild<QWidget*>(name);
    return widget && widget->isVisible();
}

/// The captions in the row of a box, from left to right.
QStringList captions_in_row(const QWidget& window, const QString& name)
{
    const QWidget& box = find<QWidget>(window, name);
    // A window may hold several grid layouts, for instance one on each page. indexOf gives -1 for
    // a grid that does not hold the box, and the search goes on to the next.
    for (const QGridLayout* grid : window.findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(&box);
        if (index < 0)
            continue;
        // getItemPosition fills four values; the two spans are taken because the call demands them
        // and are not used.
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        QStringList captions;
        for (int at = 0; at < grid->columnCount(); ++at) {
            // A cell may be empty or hold something other than a label, and both are passed over.
            // A caption that spans several columns is met once in each of them, so a text already
            // collected is not added again.
            const QLayoutItem* item = grid->itemAtPosition(row, at);
            const auto* caption = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
            if (caption && !captions.contains(caption->text()))
                captions << caption->text();
        }
        return captions;
    }
    // Without this failure a box outside the grids would look like a row without captions.
    ADD_FAILURE() << "no grid holds " << name.toStdString();
    return {};
}

using ConfigurationSearchTest = QueryTest;

TEST_F(ConfigurationSearchTest, TakesOverOnlyAConfigurationThatTheLastSearchFound)
{
    // Not const, unlike in the other search tests, because the dialog is destroyed by hand at the
    // end.
    auto dialog = frm_getconfigorcommissionset::create(workstation);
    ASSERT_TRUE(dialog);
    user.on("frm_getconfigorcommissionset", [&](Window& window) {
        auto& input = find<QLineEdit>(window, "txtInput");
        auto& send = find(window, "cmdGetConOrCSet");
        EXPECT_FALSE(send.isEnabled());
        // Blanks alone do not count as input, so the button stays off.
        QTest::keyClicks(&input, "   ");
        EXPECT_FALSE(send.isEnabled());
        // The keyboard must not get round the disabled button: neither Shift+Tab out of the box
        // nor Enter sends a request made of blanks.
        QTest::keyClick(&input, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(&input, Qt::Key_Return);
        EXPECT_THAT(service.received(), testing::IsEmpty());

        input.clear();
        // Twelve characters are typed and ten remain: the box turns them to capitals and drops the
        // "xy" beyond the tenth.
        QTest::keyClicks(&input, "k240310460xy");
        EXPECT_EQ(input.text(), "K240310460");
        // Typing an id is not enough to take it over; the button waits for a search that found
        // something.
        EXPECT_FALSE(find(window, "cmdPrevzit").isEnabled());
        click(window, "cmdGetConOrCSet");
        EXPECT_EQ(sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", "IDConfiguration"), "K240310460");
        // A search by configuration leaves the customer's name empty in the request.
        EXPECT_EQ(sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", "CustName"), "");
        EXPECT_EQ(lines(window, "grdCars"), 1);
        EXPECT_TRUE(find(window, "cmdPrevzit").isEnabled());

        // A search that finds nothing offers nothing: the rows of the one before are gone.
        input.clear();
        QTest::keyClicks(&input, "K000");
        // Ctrl+O in the box sends as the button does.
        QTest::keyClick(&input, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", "IDConfiguration"), "K000");
        EXPECT_EQ(lines(window, "grdCars"), 0);
        // The earlier hit must not be taken over under the new input, so the button goes off
        // together with the rows.
        EXPECT_FALSE(find(window, "cmdPrevzit").isEnabled());
        EXPECT_EQ(label_of(window, "lblMessage"), "Konfigurace nebyla nalezena");

        // Enter in the box sends.
        input.clear();
        QTest::keyClicks(&input, samples::configuration_id);
        QTest::keyClick(&input, Qt::Key_Return);
        EXPECT_EQ(sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", "IDConfiguration"),
                  samples::configuration_id);
        // Taking over stores the id of the found row in the dialog, where the caller reads it
        // after show_modal.
        click(window, "cmdPrevzit");
    });
    dialog->show_modal();

    // The dialog object outlives its window, so the caller can still read the chosen id and the
    // return code here.
    EXPECT_EQ(dialog->IDConfiguration, samples::configuration_id);
    EXPECT_EQ(dialog->rcval, "0");
    EXPECT_TRUE(host.tables.is_open("x_GetConfigCommissSet"));
    // The result table belongs to the dialog: it stays open as long as the object lives and closes
    // when the object is destroyed, not when the window closes.
    dialog.reset();
    EXPECT_FALSE(host.tables.is_open("x_GetConfigCommissSet"));
}

TEST_F(ConfigurationSearchTest, SearchesANameWithinAYearAndItsCloseBoxLeavesAsKonecDoes)
{
    const Date today{2024, 7, 2};
    // The current year ends today, not on 31 December: for 2024 the upper date is 2 July 2024. A
    // past year runs in full, from 1 January to 31 December.
    EXPECT_EQ(name_search("X", 2024, today).DateConfigTo, today);
    EXPECT_EQ(name_search("X", 2023, today).DateConfigFrom, Date(2023, 1, 1));
    EXPECT_EQ(name_search("X", 2023, today).DateConfigTo, Date(2023, 12, 31));

    // In test mode the search asks production ZUR, marker file or not, and the host stays in test mode.
    host.system.ZUR_TEST = true;
    // The panel is pointed at the test endpoints before the dialog exists, so the production port
    // checked further down shows that the search picks its server itself.
    panel.endpoints = Endpoints::test(workstation.settings);
    write_text_file(file(join_path(host.folder, "testserver.inf")), "");
    const auto dialog = frm_getconfigorcommissionset::create(workstation);
    ASSERT_TRUE(dialog);
    user.on("frm_getconfigorcommissionset", [&](Window& window) {
        auto& input = find<QLineEdit>(window, "txtInput");
        auto& year = find<QSpinBox>(window, "spnRok");
        // The year belongs to the search by name; in the first mode, by configuration, it is
        // locked.
        EXPECT_FALSE(year.isEnabled());
        type_text(input, "Řezníčková, Jitka; zákaznice od roku 2019");
        // The first mode treats a name like an id: capitals, with accents kept, and cut after ten
        // characters. "Řezníčková" has exactly ten, so the rest of the typed text is lost.
        EXPECT_EQ(input.text(), "ŘEZNÍČKOVÁ");
        find<QRadioButton>(window, "Option2").click();
        EXPECT_TRUE(year.isEnabled());
        input.clear();
        type_text(input, "Řezníčková, Jitka; zákaznice od roku 2019");
        // The second mode takes the same text whole and leaves its case alone. The box is cleared
        // first because the earlier cut is not undone by the change of mode.
        EXPECT_EQ(input.text(), "Řezníčková, Jitka; zákaznice od roku 2019");
        // Back in mode 1, what stands there is not cut.
        find<QRadioButton>(window, "Option1").click();
        EXPECT_EQ(input.text(), "Řezníčková, Jitka; zákaznice od roku 2019");
        find<QRadioButton>(window, "Option2").click();

        // A spin box limits setValue to its range. The lowest year on offer is 2022, so 2019
        // becomes 2022.
        year.setValue(2019);
        EXPECT_EQ(year.value(), 2022);
        // A past year is chosen so that the request has to carry both ends of the whole year.
        year.setValue(2023);
        click(window, "cmdGetConOrCSet");
        const auto value = [&](const char* attribute) {
            return sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", attribute);
        };
        EXPECT_EQ(value("CustName"), "Řezníčková, Jitka; zákaznice od roku 2019");
        EXPECT_EQ(value("DateConfigFrom"), "2023-01-01");
        EXPECT_EQ(value("DateConfigTo"), "2023-12-31");
        // A search by name sends no commission number.
        EXPECT_EQ(value("CommissionBID"), "");
        // The request went to production although the panel's endpoints are the test ones, and the
        // host's own flag is still set afterwards.
        EXPECT_EQ(service.last("GetConfigOrCommissionSet").port, Port::production);
        EXPECT_TRUE(host.system.ZUR_TEST);
        // Leaves by the close box rather than by a button of the dialog, without taking anything
        // over.
        window.close();
    });
    dialog->show_modal();

    // Closing hides the dialog but does not destroy it, and the id stays empty because nothing was
    // taken over.
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(dialog->IDConfiguration, "");
    // The comma expression clears the panel pointer first and then passes the workstation on, so
    // create sees a workstation without its panel and returns nothing.
    EXPECT_FALSE(frm_getconfigorcommissionset::create((workstation.goZUR = nullptr, workstation)));
}

TEST_F(ConfigurationSearchTest, AFailedOrRefusedSearchShowsWhatItCanAndLeavesTheDialogUsable)
{
    const auto dialog = frm_getconfigorcommissionset::create(workstation);
    ASSERT_TRUE(dialog);
    user.on("frm_getconfigorcommissionset", [&](Window& window) {
        auto& input = find<QLineEdit>(window, "txtInput");
        QTest::keyClicks(&input, samples::configuration_id);
        service.script(Response::empty());
        click(window, "cmdGetConOrCSet");
        // A reply without content becomes the code -99 with a message of its own, and the grid has
        // no rows.
        EXPECT_EQ(label_of(window, "lblVal"), "-99");
        EXPECT_EQ(label_of(window, "lblMessage"), "Služba neodpověděla");
        EXPECT_EQ(lines(window, "grdCars"), 0);

        // Refused by the transport, nothing is sent and the labels keep their texts.
        panel.NEFUNGUJE = true;
        // Forgets the request of the failed search, so that an empty list below means that this
        // click sent nothing.
        service.clear_received();
        click(window, "cmdGetConOrCSet");
        EXPECT_THAT(service.received(), testing::IsEmpty());
        EXPECT_EQ(label_of(window, "lblVal"), "-99");

        panel.NEFUNGUJE = false;
        // The input was not touched since the failure: the same dialog and the same id succeed
        // once the transport works again.
        click(window, "cmdGetConOrCSet");
        EXPECT_EQ(label_of(window, "lblVal"), "0");
        EXPECT_EQ(lines(window, "grdCars"), 1);
    });
    dialog->show_modal();
}

using ConfigurationDetailTest = QueryTest;

TEST_F(ConfigurationDetailTest, ShowsTheDetailOfThisCallAndOpensTheDescriptionOfItsCar)
{
    host.system.ZUR_TEST = true;
    // As in the search, the test endpoints are set before the window is made, so that the
    // production port found below is the window's own choice.
    panel.endpoints = Endpoints::test(workstation.settings);
    write_text_file(file(join_path(host.folder, "testserver.inf")), "");
    const auto window = frm_test_getconfigorcommissiondetail::create(workstation);
    ASSERT_TRUE(window);
    user.on("frm_test_getconfigorcommissiondetail", [&](Window& shown_window) {
        // The caller sets the id on the window before sending. Lower case and blanks around it are
        // deliberate: the request has to carry the id in the sample's form all the same.
        window->IDConfiguration = " k240310460 ";
        click(shown_window, "cmdSend");
        const standin::Received detail = service.last("GetConfigOrCommissionDetail");
        EXPECT_EQ(detail.attribute("Zur:ConfigOrCommissionDetail", "IDConfiguration"), samples::configuration_id);
        // The inner document declares its encoding as Windows-1250.
        EXPECT_TRUE(detail.inner.contains(R"(encoding="Windows-1250")"));
        EXPECT_EQ(detail.port, Port::production);
        EXPECT_TRUE(host.system.ZUR_TEST);
        EXPECT_EQ(text_of(shown_window, "txtIDC"), samples::configuration_id);
        EXPECT_EQ(text_of(shown_window, "txtCustName"), "Řezníčková");
        EXPECT_EQ(text_of(shown_window, "txtModelPrice"), "512 314.05");
        // The model year and the model key version stand under the caption "Model", each with its own tool tip.
        EXPECT_EQ(captions_in_row(shown_window, "txtModelYear"), QStringList{"Model"});
        EXPECT_EQ(find<QLineEdit>(shown_window, "txtModelYear").toolTip(), "Model year");
        EXPECT_EQ(find<QLineEdit>(shown_window, "txtMKV").toolTip(), "Model key versoin");
        EXPECT_EQ(lines(shown_window, "grdPaket"), 3);
        EXPECT_EQ(lines(shown_window, "grdWarning"), 1);
        // The total is kept as an exact decimal beside the formatted boxes, so it can be compared
        // without parsing a text.
        EXPECT_EQ(window->packet_total, Decimal::parse(u"40247.93"));

        // The description stands over the middle of the detail, whose car id stays in view beside it.
        const QString car_id = text_of(shown_window, "txtCarId");
        EXPECT_FALSE(car_id.isEmpty());
        // The description opens from within this handler, so its own steps have to be registered
        // before the click that opens it.
        user.on("frm_getcardescriptionset", [&](Window& description) {
            const auto& box = find<QLineEdit>(shown_window, "txtCarId");
            EXPECT_EQ(box.text(), car_id);
            // The box is mapped to screen coordinates because frameGeometry is given in them.
            // contains is true for a rectangle that lies wholly inside, so this check alone would
            // pass a half-covered box; the next one looks at the text itself.
            EXPECT_FALSE(description.frameGeometry().contains(QRect{box.mapToGlobal(QPoint{0, 0}), box.size()}));
            EXPECT_TRUE(text_in_view(box, description));
        });
        click(shown_window, "cmdCarDescriptionSet");
        // The description is asked for with the id as the caller set it, without its blanks but
        // still in lower case.
        EXPECT_EQ(sent("GetCarDescriptionSet", "Zur:CarDescriptionSet", "IDConfiguration"), "k240310460");
        EXPECT_EQ(service.last("GetCarDescriptionSet").port, Port::production);
        EXPECT_TRUE(user.windows().contains("frm_getcardescriptionset"));
        // Once the description has closed, nothing may be left covering the detail.
        EXPECT_FALSE(window->cover.covered());

        // The transport refuses: nothing goes out, and the pages keep the detail that stood.
        const size_t asked = service.received().size();
        panel.NEFUNGUJE = true;
        click(shown_window, "cmdSend");
        panel.NEFUNGUJE = false;
        EXPECT_EQ(service.received().size(), asked);
        EXPECT_EQ(text_of(shown_window, "txtIDC"), samples::configuration_id);
        EXPECT_EQ(lines(shown_window, "grdPaket"), 3);
        EXPECT_EQ(window->packet_total, Decimal::parse(u"40247.93"));

        // A configuration that ZUR does not know empties the pages.
        window->IDConfiguration = "K000";
        click(shown_window, "cmdSend");
        EXPECT_EQ(text_of(shown_window, "txtIDC"), "");
        EXPECT_EQ(lines(shown_window, "grdPaket"), 0);
        // The label has to show the same return code that the caller reads from rcval.
        EXPECT_EQ(label_of(shown_window, "lblVal"), window->rcval);
        // A reply without a detail still leaves the table open while the window lives.
        EXPECT_TRUE(host.tables.is_open("x_GetConOrComDet"));
    });
    window->show_modal();
}

using PrepaidTest = QueryTest;

TEST_F(PrepaidTest, ACarsOneCaseShowsWithoutTheListAndItsContractsOnRequest)
{
    // The leading blank is there on purpose: the length label below shows 17, so the blank is not
    // counted and the VIN passes as a full one.
    const auto window = frm_getprepaidservicebusinesscase::create(workstation, QString{" "} + samples::persons_car.vin);
    ASSERT_TRUE(window);
    user.on("frm_getprepaidservicebusinesscase", [&](Window& shown_window) {
        // With a full VIN from the caller there is nothing to type, so the box is locked and the
        // hint beside it is hidden.
        EXPECT_FALSE(find<QLineEdit>(shown_window, "txtIVIN").isEnabled());
        EXPECT_FALSE(shown(shown_window, "lblInfo"));
        EXPECT_EQ(label_of(shown_window, "lblLenVin"), "17");
        click(shown_window, "cmdOdeslat");
        const standin::Received received = service.last("GetPrepaidServiceBusinessCase");
        EXPECT_EQ(received.text("VIN"), samples::persons_car.vin);
        // A query for one car carries its VIN and no date; the query for the day's list further
        // down does the opposite.
        EXPECT_FALSE(received.has("Date"));
        EXPECT_TRUE(shown(shown_window, "cntCar"));
        // One case goes straight to the detail. The list is for several, and the notice for none.
        EXPECT_FALSE(shown(shown_window, "grdSeznam"));
        EXPECT_FALSE(shown(shown_window, "lblNeniZaznam"));
        EXPECT_EQ(text_of(shown_window, "txtVIN"), samples::persons_car.vin);
        EXPECT_EQ(text_of(shown_window, "txtDealername"), "Autodům Pod Věží s.r.o.");
        EXPECT_EQ(text_of(shown_window, "txtc_price"), "619900");
        // After a successful reply the button goes off, so the same query cannot be sent twice
        // from this window.
        EXPECT_FALSE(find(shown_window, "cmdOdeslat").isEnabled());

        // Here the right button copies a value, and a message box confirms it. The plate differs
        // from the VIN, so the clipboard shows which box was copied.
        QTest::mouseClick(&find<QLineEdit>(shown_window, "txtLicencePla"), Qt::RightButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), samples::persons_car.licence_plate);
        EXPECT_TRUE(user.box_texts().contains("Hodnota byla uložena do schránky"));

        click(shown_window, "cmdCarOrderInfoSet");
        // The contracts are asked for with the VIN of the case on display.
        EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:CarOrderInfo", "VIN"), samples::persons_car.vin);
        EXPECT_TRUE(user.windows().contains("frm_getcarorderinfoset"));
    });
    window->show_modal();
}

TEST_F(PrepaidTest, WithoutAFullVinItAsksForTodaysCases)
{
    const auto window = frm_getprepaidservicebusinesscase::create(workstation, "");
    ASSERT_TRUE(window);
    // The answers are used in the order given: the first question is refused, the second accepted.
    user.answer("ODESLAT DOTAZ NA SEZNAM", Choice::no);
    user.answer("ODESLAT DOTAZ NA SEZNAM", Choice::yes);
    user.on("frm_getprepaidservicebusinesscase", [&](Window& shown_window) {
        auto& vin = find<QLineEdit>(shown_window, "txtIVIN");
        EXPECT_TRUE(shown(shown_window, "lblInfo"));
        // Contracts need a car, so their button stays hidden until there is one.
        EXPECT_FALSE(shown(shown_window, "cmdCarOrderInfoSet"));
        vin.setFocus();
        // The text has 17 characters but two are hyphens, so 15 remain for the test of the VIN and
        // it is not full. The length label counts what stands in the box and still shows 17.
        QTest::keyClicks(&vin, "tfk-ab21l-5p00412");
        EXPECT_EQ(vin.text(), "TFK-AB21L-5P00412");
        EXPECT_EQ(label_of(shown_window, "lblLenVin"), "17");

        // Without a full VIN the window asks whether to fetch the whole day. The answer here is
        // no: nothing is sent, and box and button stay usable for another try.
        click(shown_window, "cmdOdeslat");
        EXPECT_THAT(service.received(), testing::IsEmpty());
        EXPECT_TRUE(vin.isEnabled());
        EXPECT_TRUE(find(shown_window, "cmdOdeslat").isEnabled());
        EXPECT_EQ(vin.palette().color(QPalette::Base), QColor(255, 128, 128));

        // Enter in the box sends as the button does.
        vin.setFocus();
        QTest::keyClick(&vin, Qt::Key_Return);
        const standin::Received received = service.last("GetPrepaidServiceBusinessCase");
        // The second question was answered yes. The request names a day in place of a car, so the
        // unfinished VIN is not sent.
        EXPECT_EQ(received.text("Date"), "2024-07-02");
        EXPECT_FALSE(received.has("Car"));
        EXPECT_TRUE(shown(shown_window, "grdSeznam"));
        EXPECT_EQ(lines(shown_window, "grdSeznam"), 3);
        auto& list = find<QTableView>(shown_window, "grdSeznam");
        // Every heading is centred, whatever its cells do, and a marker stands at the left of the lines.
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(list.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                          Qt::AlignHorizontal_Mask,
                      Qt::AlignHCenter)
                << list.model()->headerData(column, Qt::Horizontal).toString().toStdString();
        // The cells of this column stand to the right although their heading is centred. The mask
        // removes the vertical flags, so the comparison looks at the horizontal part alone.
        EXPECT_EQ(list.model()->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
        EXPECT_TRUE(list.verticalHeader()->isVisible());
        list.setFocus();
        // Moving to the second line fills the detail with that line's case, without another click.
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(text_of(shown_window, "txtVIN"), samples::firms_car.vin);
    });
    window->show_modal();
    // Button and Enter each put the question once, with the same full text.
    EXPECT_EQ(user.box_texts().count("ODESLAT DOTAZ NA SEZNAM VŠECH DNEŠNÍCH PŘEDPLACENÝCH SERVISŮ?"), 2);
}

TEST_F(PrepaidTest, AReplyWithoutCasesSaysSo)
{
    // The reply is well formed but counts no cases, which is a different thing from a failed
    // request.
    service.script("GetPrepaidServiceBusinessCase",
                   Response::soap(R"(<PrepaidServiceBusinessCaseSet Count="0"></PrepaidServiceBusinessCaseSet>)"));
    const auto window = frm_getprepaidservicebusinesscase::create(workstation, samples::unknown_vin);
    ASSERT_TRUE(window);
    user.on("frm_getprepaidservicebusinesscase", [&](Window& shown_window) {
        click(shown_window, "cmdOdeslat");
        // The window says that there is no record and shows neither an empty detail nor an empty
        // list.
        EXPECT_TRUE(shown(shown_window, "lblNeniZaznam"));
        EXPECT_FALSE(shown(shown_window, "cntCar"));
        EXPECT_FALSE(shown(shown_window, "grdSeznam"));
    });
    window->show_modal();
}

TEST_F(PrepaidTest, AFailureMayBeLoggedForAFreshEventOrALastAttempt)
{
    Connection fleet{host.system};
    // An empty optional means that the panel is not there at all, which is not the same as a
    // counter at 0.
    struct Case {
        std::optional<int> host_attempts;
        std::optional<int> fleet_attempts;
        bool logged;
    };
    // 0 stands for a fresh event and 20 for the last attempt; 3 and 7 lie between and are not
    // logged. A fleet counter of 0 is enough even while the host's stands at 3. With neither panel
    // present nothing is logged.
    for (const Case& each : std::vector<Case>{{0, {}, true},
                                              {20, {}, true},
                                              {3, {}, false},
                                              {3, 0, true},
                                              {3, 7, false},
                                              {{}, 20, true},
                                              {{}, {}, false}}) {
        workstation.goZUR = each.host_attempts ? &panel : nullptr;
        workstation.goZURFleet = each.fleet_attempts ? &fleet : nullptr;
        // An absent panel's counter is set to 0 as well, but its pointer is null. The rows {3, {}}
        // and {{}, {}} therefore also prove that a counter is not read from a panel that is not
        // connected.
        panel.Poradi = each.host_attempts.value_or(0);
        fleet.Poradi = each.fleet_attempts.value_or(0);
        // In the failure text -1 stands for an absent panel.
        EXPECT_EQ(reports_this_attempt(workstation), each.logged)
            << each.host_attempts.value_or(-1) << " " << each.fleet_attempts.value_or(-1);
    }
}

using CarsOfCustomer = QueryTest;

TEST_F(CarsOfCustomer, ShowsTheDetailOfTheChosenCarOnlyFromItsOwnReply)
{
    // The window does not ask for the list itself; the caller fetches it first and the window
    // works on the table it finds.
    ASSERT_TRUE(asked(servlet_request(context(), operations::GetCarsForCustomer, [](XmlWriter& xml) {
                    xml.empty("Zur:CarsForCustomerSet", {{"CustId", samples::firm.id}});
                })).made("x_GetCarForCus"));
    // Puts the table on its first car, the one whose VIN the window holds when it opens.
    host.tables.table("x_GetCarForCus").go_top();
    auto window = frm_free_getcarsforcustomer::create(workstation);
    ASSERT_TRUE(window);
    user.on("frm_free_getcarsforcustomer", [&](Window& shown_window) {
        EXPECT_EQ(lines(shown_window, "grdAlig"), 2);
        EXPECT_THAT(headings(shown_window, "grdAlig"), testing::ElementsAre("Poř.", "RZ", "VIN", "Model", "Výr."));
        EXPECT_EQ(window->VIN, samples::firms_car.vin);
        click(shown_window, "cmdGetCarDetail");
        EXPECT_EQ(sent("GetCarDetail", "Zur:CarSet", "VIN"), samples::firms_car.vin);
        // Counts the opened detail windows, so that the failed query below can be shown to add
        // none.
        EXPECT_EQ(user.windows().count("frm_getcardetail"), 1);

        auto& list = find<QTableView>(shown_window, "grdAlig");
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(text_of(shown_window, "txtVIN"), samples::firms_van.vin);
        // The reply to the first car's query has already been shown. Refusing the second one
        // checks that those older data do not appear under the VIN of the other car.
        service.script("GetCarDetail", Response::code(-303, "Vozidlo nebylo nalezeno"));
        click(shown_window, "cmdGetCarDetail");
        EXPECT_EQ(label_of(shown_window, "lblVal"), "-303");
        EXPECT_EQ(label_of(shown_window, "lblMessage"), "Vozidlo nebylo nalezeno");
        EXPECT_EQ(user.windows().count("frm_getcardetail"), 1);
    });
    window->show_modal();
    // Destroying the window closes the detail table, which its own query made, but not the list,
    // which the caller had fetched.
    window.reset();

    EXPECT_FALSE(host.tables.is_open("x_GetCarDetail"));
    EXPECT_TRUE(host.tables.is_open("x_GetCarForCus"));
    // Without the panel there is no connection to ask through, so create returns nothing.
    workstation.goZUR = nullptr;
    EXPECT_FALSE(frm_free_getcarsforcustomer::create(workstation));
}

TEST_F(CarsOfCustomer, TheCarQueriesTestTheVinWithoutItsSeparators)
{
    // Hyphen, slash and outer blanks are left out of the count, and 17 characters have to remain.
    // The first VIN has 3 + 5 + 9 = 17; the third has 16 and the fourth 18, and both fail.
    for (const auto& [vin, full] : std::vector<std::pair<QString, bool>>{{"TFK-AB21L/5P0041207", true},
                                                                         {" TFKAB21L5P0041207 ", true},
                                                                         {"TFKAB21L5P004120", false},
                                                                         {"TFKAB21L5P00412077", false},
                                                                         {"", false}})
        EXPECT_EQ(is_full_vin(vin), full) << vin.toStdString();
}

using CertificateViewer = QueryTest;

TEST_F(CertificateViewer, CountsTheDaysLeftByCalendarDates)
{
    const Date today{2024, 7, 2};
    const auto ending = [&](Date from, Date to) {
        // The hours are set against the dates: a start at 23:00 and an end at 01:00 would shift a
        // count made from elapsed time. Case {today, today} even ends before it starts by the
        // clock, yet it counts as valid with 0 days left.
        return validity(Certificate{.valid_from = DateTime{from, QTime{23, 0}}, .valid_to = DateTime{to, QTime{1, 0}}},
                        today);
    };
    const QColor red{255, 0, 0};
    const QColor dark_blue{0, 64, 128};
    struct Case {
        Date from;
        Date to;
        QString text;
        QColor colour;
    };
    // Thirty days left is the last value without a warning; 29 turns the text and the colour. The
    // last two cases lie outside the period, one not yet begun and one ended yesterday, and share
    // one text.
    for (const Case& each : std::vector<Case>{
             {today.addDays(-100), today.addDays(30), "Certifikát je platný ještě 30 dnů", dark_blue},
             {today.addDays(-100), today.addDays(29), "Certifikát bude platný jen 29 dnů", red},
             {today, today, "Certifikát bude platný jen 0 dnů", red},
             {today.addDays(1), today.addDays(400), "Certifikát není platný", red},
             {today.addDays(-400), today.addDays(-1), "Certifikát není platný", red},
         }) {
        const Validity got = ending(each.from, each.to);
        EXPECT_EQ(got.text, each.text);
        EXPECT_EQ(got.colour, each.colour) << each.text.toStdString();
    }
}

TEST_F(CertificateViewer, ShowsTheLastCertificateThatTheNameBegins)
{
    const standin::Authority authority;
    // The second subject continues the configured name, so the name begins both certificates and
    // the later one has to win.
    authority.issue_client(root.filePath("store/zz-second.pem"), QString{certificate_name} + " II",
                           {.from = DateTime{2024, 1, 1, 8, 0, 0}, .to = DateTime{2024, 7, 20, 8, 0, 0}});

    frm_free_certifikat viewer{workstation};
    EXPECT_EQ(viewer.Poradi, 2);
    user.on("frm_free_certifikat", [&](Window& window) {
        EXPECT_EQ(text_of(window, "txtSubject"), QString{certificate_name} + " II");
        EXPECT_EQ(text_of(window, "txtValidTo"), "20.07.2024 08:00:00");
        // From 2 July to 20 July is 18 days, below the limit of 30, hence the wording of the
        // warning.
        EXPECT_EQ(label_of(window, "lblStatus"), "Certifikát bude platný jen 18 dnů");
        EXPECT_TRUE(shown(window, "cmdShow"));
        EXPECT_FALSE(shown(window, "lblInfo"));
    });
    viewer.show_modal();

    // The fleet panel's certificate is the one shown, and an empty name names none.
    Connection fleet{host.system};
    workstation.goZURFleet = &fleet;
    fleet.Parametry->Certificat = certificate_name;
    EXPECT_EQ(frm_free_certifikat{workstation}.Poradi, 2);
    // The name with " I" is also the beginning of the one with " II", so a part of the last word
    // is enough to find it.
    fleet.Parametry->Certificat = QString{certificate_name} + " I";
    EXPECT_EQ(frm_free_certifikat{workstation}.Poradi, 2);
    // An empty text would begin any subject, so it needs a rule of its own: it finds no
    // certificate.
    fleet.Parametry->Certificat = "";
    frm_free_certifikat none{workstation};
    EXPECT_EQ(none.Poradi, 0);
    EXPECT_EQ(none.info, "Certifikát nebyl nalezen");
    // Registers new steps for the second window of the same name, since the earlier ones expect a
    // certificate.
    user.on("frm_free_certifikat", [&](Window& window) {
        EXPECT_EQ(label_of(window, "lblInfo"), "Certifikát nebyl nalezen");
        // Without a certificate the button and the detail are hidden and the notice takes their
        // place.
        EXPECT_FALSE(shown(window, "cmdShow"));
        EXPECT_FALSE(shown(window, "cntDetail"));
    });
    none.show_modal();
}

} // namespace
} // namespace zur
