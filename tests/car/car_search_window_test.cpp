/*
 * Works the car search window as a user would, by typing a VIN, clicking the search button and
 * opening the windows that belong to the car found. The steps sit in a handler registered with
 * user.on, which must happen before show_modal, since that call returns only once the window has
 * closed. Requests and the resulting ZUR_CarID are checked after that.
 */
#include "car/car_search_window.h"
#include "tests/car/car_fixture.h"

namespace zur {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class CarSearch : public CarTest {
protected:
    // Gives the length label a known text, so a test can tell its initial state from a count of
    // typed characters.
    CarSearch() { host.language.texts["004148"] = "Délka VIN"; }

    // Sends real key strokes, because the length label reacts to typing and not to a preset value.
    // An empty text just clears the entry.
    static void type(QWidget& window, const QString& text)
    {
        auto& entry = find<QLineEdit>(window, "txtIVIN");
        entry.setFocus();
        entry.clear();
        QTest::keyClicks(&entry, text);
    }
};

TEST_F(CarSearch, FindsTheCarOfATypedVinAndShowsTheFirstOne)
{
    const auto window = frm_free_getcarset::create(station);
    user.on("frm_free_getcarset", [&](Window& shown) {
        EXPECT_EQ(label_of(shown, "lblLenVin"), "Délka VIN");
        EXPECT_FALSE(find(shown, "cmdGetCarDetail").isEnabled());
        // Typed in lower case, while the request checked at the end has the VIN in capitals, so
        // the window does the conversion.
        type(shown, QString{samples::firms_car.vin}.toLower());
        EXPECT_EQ(label_of(shown, "lblLenVin"), "17");
        click(shown, "Command1");
        EXPECT_EQ(text_of(shown, "txtModel"), samples::firms_car.model);
        EXPECT_EQ(text_of(shown, "txtLicencePla"), samples::firms_car.licence_plate);
        EXPECT_TRUE(find(shown, "cmdGetCarDetail").isEnabled());
        EXPECT_EQ(label_of(shown, "lblVal"), "0");
    });
    window->show_modal();

    EXPECT_EQ(sent("GetCarSet", "Zur:CarSet", "VIN"), samples::firms_car.vin);
    EXPECT_THAT(service.last("GetCarSet").inner.toStdString(), testing::HasSubstr(R"(encoding="UTF-8")"));
    EXPECT_EQ(window->ZUR_CarID, samples::firms_car.id);
}

TEST_F(CarSearch, SendsNothingForAnEntryThatIsNoVinAndKeepsTheCarItShowed)
{
    const auto window = frm_free_getcarset::create(station);
    // The blanks around the VIN must be dropped, otherwise the first search would not find the
    // car.
    window->preset_vin(QString{" "} + samples::persons_car.vin + " ");
    user.on("frm_free_getcarset", [&](Window& shown) {
        // The preset does not count as typed.
        EXPECT_EQ(label_of(shown, "lblLenVin"), "Délka VIN");
        click(shown, "Command1");
        // The first entry has the full 17 characters, so it is the dash and the slash that rule it
        // out and not its length. The second is the empty entry.
        for (const QString& entry : {QString{"TFK-AB21L5/P00412"}, QString{}}) {
            type(shown, entry);
            click(shown, "Command1");
            // The price window must not query either, although the car found before is still on
            // show.
            click(shown, "cmdCarPriceDetail");
        }
        EXPECT_EQ(find<QLineEdit>(shown, "txtIVIN").palette().color(QPalette::Base), QColor(255, 128, 128));
        EXPECT_EQ(text_of(shown, "txtModel"), samples::persons_car.model);
    });
    window->show_modal();

    // The single request is the search for the preset VIN, and the two bad entries added none.
    EXPECT_THAT(service.received("GetCarSet"), SizeIs(1));
    EXPECT_THAT(service.received("GetCarPriceDetail"), IsEmpty());
    EXPECT_EQ(window->ZUR_CarID, samples::persons_car.id);
}

TEST_F(CarSearch, OpensTheViewersOfTheCarItFound)
{
    const auto window = frm_free_getcarset::create(station);
    window->preset_vin(samples::persons_car.vin);
    user.on("frm_free_getcarset", [&](Window& shown) {
        click(shown, "Command1");
        for (const char* button :
             {"cmdGetCarDetail", "cmdCarPriceDetail", "cmdCarDescriptionSet", "cmdCarOrderInfoSet"})
            click(shown, button);
    });
    window->show_modal();

    // A superset is enough, as the list may also hold windows other than the four viewers.
    EXPECT_THAT(user.windows(), testing::IsSupersetOf({"frm_getcardetail", "frm_getcarpricedetail",
                                                       "frm_getcardescriptionset", "frm_getcarorderinfoset"}));
}

TEST_F(CarSearch, KeepsShowingItsCarWhileTheWindowsOfThatCarAreOpen)
{
    const auto window = frm_free_getcarset::create(station);
    window->preset_vin(samples::persons_car.vin);
    // Pairs each button with the name of the window it opens.
    const char* const children[][2] = {{"cmdGetCarDetail", "frm_getcardetail"},
                                       {"cmdCarPriceDetail", "frm_getcarpricedetail"},
                                       {"cmdCarDescriptionSet", "frm_getcardescriptionset"},
                                       {"cmdCarOrderInfoSet", "frm_getcarorderinfoset"},
                                       {"cmdGetCustomerToCar", "frm_getcustomertocar"}};
    const QString id = QString::number(samples::persons_car.id);
    int partly_covered = 0;
    user.on("frm_free_getcarset", [&](Window& shown) {
        click(shown, "Command1");
        ASSERT_EQ(text_of(shown, "txtCarID"), id);
        for (const auto& [button, opens] : children) {
            // Copied into a plain pointer, as lambdas cannot capture a structured binding before
            // C++20.
            const char* const child = opens;
            user.on(child, [&, child](Window& opened) {
                // Runs while the child is open on top, so it sees the search window in the state a
                // user would have beside it.
                EXPECT_EQ(text_of(shown, "txtCarID"), id) << child;
                EXPECT_EQ(text_of(shown, "txtModel"), samples::persons_car.model) << child;
                // Where the child leaves the box partly uncovered, the id is in that part.
                const auto& box = find<QLineEdit>(shown, "txtCarID");
                // Both rectangles are in screen coordinates. If the child covers the whole box
                // there is nothing left to see, and the check is skipped.
                if (!opened.frameGeometry().contains(QRect{box.mapToGlobal(QPoint{0, 0}), box.size()})) {
                    ++partly_covered;
                    EXPECT_TRUE(text_in_view(box, opened)) << child;
                }
            });
            click(shown, button);
            // Checked again after the child has closed, as its closing must not clear the car
            // either.
            EXPECT_EQ(text_of(shown, "txtCarID"), id) << "after " << child;
        }
    });
    window->show_modal();

    EXPECT_THAT(user.unmet(), IsEmpty());
    // Without this count the visibility check could be skipped for every child and the test would
    // still pass.
    EXPECT_GT(partly_covered, 0) << "the customers of the car stand over the id box's right part";
}

TEST_F(CarSearch, IsNotMadeWithoutAPanel)
{
    // The fixture sets a panel for each test, so it has to be taken away before create, which then
    // returns no window.
    station.goZUR = nullptr;
    EXPECT_FALSE(frm_free_getcarset::create(station));
}

} // namespace
} // namespace zur
