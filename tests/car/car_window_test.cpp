#include "car/car_window.h"
#include "customer/sync_window.h"
#include "tests/car/car_fixture.h"

namespace zur {
namespace {

using standin::Response;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto unknown_vin = samples::unknown_vin;

class CarWindow : public CarTest {
protected:
    /// Sends the car through the window as the panel does.
    std::unique_ptr<_insertupdatecar> synchronised(qint64 V_ID, bool batch = true)
    {
        // Automat has to be set before DO, because DO carries out the whole exchange and has
        // finished by the time it returns. With batch false, the handlers registered through
        // user.on run inside that call.
        auto window = _insertupdatecar::create(station);
        window->Automat = batch;
        window->DO(V_ID);
        return window;
    }

    /// Whether the window's code has left the control shown.
    static bool shown(const QWidget& window, const QString& name) { return !find<QWidget>(window, name).isHidden(); }

    /// The copy buttons that the comparison shows.
    static QStringList offered(const QWidget& window)
    {
        // The names come out in the order of copy_keys(), which is why callers can compare them
        // with ElementsAre instead of sorting first.
        QStringList names;
        for (const CopyKey& key : copy_keys())
            if (shown(window, key.button))
                names << key.button;
        return names;
    }
};

TEST_F(CarWindow, InBatchModeSendsTheCarStraightAwayAndLinksItToTheIdThatZurReturns)
{
    // The car has no V_KEY, and its empty plate is what brings up the warning checked at the end.
    const int id = add_car({{"V_VIN", unknown_vin}, {"V_SPZ", ""}});

    const auto window = synchronised(id);

    // Batch mode goes straight to InsertUpdateCar without a look-up. An unlinked car sends no
    // CarId attribute at all, not an empty one.
    EXPECT_THAT(service.received("GetCarSet"), IsEmpty());
    EXPECT_FALSE(carries("InsertUpdateCar", "Zur:CarDetailSet", "CarId"));
    EXPECT_EQ(sent("InsertUpdateCar", "Zur:CarDetailSet", "VIN"), unknown_vin);
    EXPECT_THAT(service.last("InsertUpdateCar").inner.toStdString(),
                testing::HasSubstr(R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes" ?>)"));
    EXPECT_TRUE(window->Odeslani_OK);
    EXPECT_EQ(window->ErrCode, 0);
    EXPECT_EQ(window->ZUR_CarID, samples::first_car_id);
    // The new link has to reach the host record as well as ZUR_CarID. Stored texts are trimmed
    // before comparing because the table may pad them with blanks.
    EXPECT_EQ(car(id)["V_KEY"].trimmed(), QString::number(samples::first_car_id));
    // A car without a plate is stored with a warning, which the window shows before it hides.
    EXPECT_TRUE(shown(*window, "cntVystraha"));
    EXPECT_EQ(host.tables.table("x_CarWarningSet").count(), 1);
}

TEST_F(CarWindow, PairsAnUnlinkedCarThatZurKnowsAndOffersTheValuesThatDiffer)
{
    // The power is set to 85 while ZUR's record has 96, so cmdV_Vykon joins the buttons for values
    // that differ.
    const int id = add_car({{"V_VYKON", "85"}});
    user.on("_insertupdatecar", [&](Window& window) {
        // The link is already stored when the window appears. Pairing needs no click; copying the
        // differing values does.
        EXPECT_EQ(car(id)["V_KEY"].trimmed(), QString::number(samples::persons_car.id));
        EXPECT_THAT(offered(window), ElementsAre("cmdV_Model", "cmdV_Barva", "cmdV_K_Barva", "cmdV_Vykon"));
        EXPECT_FALSE(shown(window, "cmdInsertUpdateCar"));
        EXPECT_TRUE(shown(window, "cmdInsertCustomer"));
        EXPECT_EQ(text_of(window, "txtModel"), samples::persons_car.model);
        click(window, "cmdV_Model");
        // A window opened above this one closes the detail it had asked for; the copy is this window's own.
        host.tables.close("x_GetCarDetail");
        click(window, "cmdV_Vykon");
        // A copied value no longer differs, so its button goes: four were offered, model and power
        // were copied, and the two colour buttons remain.
        EXPECT_THAT(offered(window), ElementsAre("cmdV_Barva", "cmdV_K_Barva"));
    });

    const auto window = synchronised(id, false);

    EXPECT_TRUE(window->Odeslani_OK);
    EXPECT_EQ(window->ZUR_CarID, samples::persons_car.id);
    EXPECT_EQ(car(id)["V_MODEL"].trimmed(), samples::persons_car.model);
    EXPECT_EQ(car(id)["V_VYKON"].trimmed(), "96");
    // The copy must reach the window's own record oVozidlo as well as the table, or the window
    // would go on comparing with the old value.
    EXPECT_EQ((*window->oVozidlo)["V_MODEL"].text(), samples::persons_car.model);
    // Copying takes values from ZUR into the host record, so nothing is sent back to ZUR.
    EXPECT_THAT(service.received("InsertUpdateCar"), IsEmpty());
    // Both look-ups asked about the car as the host has it.
    EXPECT_EQ(sent("GetCarSet", "Zur:CarSet", "VIN"), samples::persons_car.vin);
    EXPECT_EQ(sent("GetCarDetail", "Zur:CarSet", "VIN"), samples::persons_car.vin);
}

TEST_F(CarWindow, StoresTheZurModelKeyInTheFieldsOfItsBrand)
{
    // ZUR's key LP21K4 belongs to the maker's brand and is split into V_DRUH "LP" and V_KOD
    // "21K4". V_KOD2 has no part in that form, so "BX4" must survive the copy.
    const int id = add_car({{"V_DRUH", ""}, {"V_KOD", "1K1"}, {"V_KOD2", "BX4"}});
    user.on("_insertupdatecar", [&](Window& window) {
        ASSERT_TRUE(shown(window, "cmdV_Kod"));
        click(window, "cmdV_Kod");
    });
    synchronised(id, false);

    EXPECT_EQ(car(id)["V_DRUH"].trimmed(), "LP");
    EXPECT_EQ(car(id)["V_KOD"].trimmed(), "21K4");
    EXPECT_EQ(car(id)["V_KOD2"].trimmed(), "BX4");
}

TEST_F(CarWindow, ShowsTheModelKeyAsItWasStoredFromZur)
{
    // A car that ZUR gives the maker's brand, though its VIN does not begin with the maker's prefix.
    const QString vin = "VF7AB21L5P0041207";
    const int id = add_car({{"V_VIN", vin}, {"V_DRUH", ""}, {"V_KOD", "1K1"}, {"V_KOD2", "BX4"}});
    service.script("GetCarSet", Response::records(QString{R"(<Zur:CarSet Number="0" CarId="500109" Fabrikat="C" )"
                                                          R"(VIN="%1" ModelKey="LP21K4"/>)"}
                                                      .arg(vin)));
    // The key is read before and after the copy. Before, the foreign VIN prefix makes it V_KOD
    // plus V_KOD2, "1K1BX4". After, it must read "LP21K4" from V_DRUH and V_KOD; going by the VIN
    // again would give "21K4BX4".
    QStringList shown_keys;
    user.on("_insertupdatecar", [&](Window& window) {
        shown_keys << text_of(window, "txtV_KOD");
        click(window, "cmdV_Kod");
        shown_keys << text_of(window, "txtV_KOD");
    });
    synchronised(id, false);

    EXPECT_THAT(shown_keys, ElementsAre("1K1BX4", "LP21K4"));
    EXPECT_EQ(car(id)["V_DRUH"].trimmed(), "LP");
    EXPECT_EQ(car(id)["V_KOD"].trimmed(), "21K4");
}

TEST_F(CarWindow, OffersToUnlinkACarLinkedToAnotherZurCarAndUnlinksOnlyWhenAsked)
{
    // Each pass adds a fresh car linked to 999, so the second answer does not start from a record
    // that the first has changed.
    for (const Choice choice : {Choice::none, Choice::yes}) {
        const int id = add_car({{"V_KEY", "999"}});
        user.answer("Zrušit kód ZUR na kartě vozidla?", choice);
        user.on("_insertupdatecar", [&](Window& window) {
            EXPECT_TRUE(shown(window, "cmdOdpojit"));
            EXPECT_FALSE(shown(window, "cmdInsertUpdateCar"));
            EXPECT_EQ(find<QLineEdit>(window, "txtCarId").palette().color(QPalette::Text), QColor(128, 0, 0));
            click(window, "cmdOdpojit");
        });

        const auto window = synchronised(id, false);

        // The mismatch code -95 stays whichever answer is given. Odeslani_OK and ZUR_CarID tell
        // whether the link was removed: true and 0 after yes, false and 999 otherwise.
        EXPECT_EQ(window->ErrCode, -95);
        EXPECT_EQ(window->ErrMessage, "Nesoulad CarID v ZUR");
        EXPECT_EQ(window->Odeslani_OK, choice == Choice::yes);
        EXPECT_EQ(car(id)["V_KEY"].trimmed(), choice == Choice::yes ? "" : "999");
        EXPECT_EQ(window->ZUR_CarID, choice == Choice::yes ? 0 : 999);
    }
}

TEST_F(CarWindow, SendsACarThatZurDoesNotKnowUnaskedAndOffersNothingOfAnotherCar)
{
    // A search window left the sample person's car behind.
    ask(station, car_set(context(), samples::persons_car.vin));
    const int id = add_car({{"V_VIN", unknown_vin}});

    const auto window = synchronised(id, false);

    EXPECT_THAT(offered(*window), IsEmpty());
    EXPECT_EQ(text_of(*window, "txtModel"), "");
    // No handler is registered, so no click can have caused this request; the window sent the
    // unknown car by itself after the look-up.
    ASSERT_EQ(service.received("InsertUpdateCar").size(), 1u);
    EXPECT_TRUE(window->Odeslani_OK);
    EXPECT_EQ(car(id)["V_KEY"].trimmed(), QString::number(samples::first_car_id));
}

TEST_F(CarWindow, TakesOnlyTheRowsOfItsOwnReply)
{
    // The car is already linked to the matching ZUR car, so the window waits with the send button
    // shown and the test decides when to send.
    const int id = add_car({{"V_KEY", QString::number(samples::persons_car.id)}});
    // The three replies are used up in this order, one for each click: a row that refuses, a row
    // that succeeds, and an error code without any row.
    service.script("InsertUpdateCar", Response::records(R"(<Zur:InsertUpdateCar Number="0" CarId="0" ErrCode="-359" )"
                                                        R"(ErrMessage="Vozidlo nelze uložit"/>)"));
    service.script("InsertUpdateCar", Response::records(R"(<Zur:InsertUpdateCar Number="0" CarId="500101" ErrCode="0" )"
                                                        R"(ErrMessage=""/>)"));
    service.script("InsertUpdateCar", Response::code(-5, "Neplatný VIN"));
    // The results are noted after each click because the next send overwrites them. In the third
    // tuple Odeslani_OK is still true from the second send, while ErrCode and ErrMessage already
    // belong to the third.
    std::vector<std::tuple<int, QString, bool>> after;
    user.on("_insertupdatecar", [&](Window& window) {
        auto& car_window = dynamic_cast<_insertupdatecar&>(window);
        EXPECT_TRUE(shown(window, "cmdInsertUpdateCar"));
        for (int send = 0; send < 3; ++send) {
            click(window, "cmdInsertUpdateCar");
            after.emplace_back(car_window.ErrCode, car_window.ErrMessage, car_window.Odeslani_OK);
        }
    });

    synchronised(id, false);

    // The refusal shows its row; the success that follows clears it; a failure without rows is not read as that
    // success again.
    EXPECT_THAT(after, ElementsAre(std::tuple{-359, QString{"Vozidlo nelze uložit"}, false},
                                   std::tuple{0, QString{}, true}, std::tuple{-5, QString{"Neplatný VIN"}, true}));
    EXPECT_EQ(sent("InsertUpdateCar", "Zur:CarDetailSet", "CarId"), QString::number(samples::persons_car.id));
}

TEST_F(CarWindow, SendsTheLinkAsTheHostHoldsIt)
{
    // The link is treated as text: outer blanks are removed and the slash is kept. Converting it
    // to a number on the way would lose the slash and the part after it.
    const int id = add_car({{"V_KEY", " 5001/01 "}});

    synchronised(id);

    EXPECT_EQ(sent("InsertUpdateCar", "Zur:CarDetailSet", "CarId"), "5001/01");
}

TEST_F(CarWindow, ShowsTheGearboxNumberOfTheCarDetail)
{
    const int id = add_car({{"V_KEY", QString::number(samples::persons_car.id)}});
    const QString car = QString{R"(Number="0" CarId="%1" Fabrikat="C" VIN="%2" )"}
                            .arg(samples::persons_car.id)
                            .arg(samples::persons_car.vin);
    // Both replies describe the same car and differ only in the gearbox number, 7730215 against
    // 7730299, so the text shown reveals which reply it came from.
    service.script("GetCarSet", Response::records("<Zur:CarSet " + car + R"(GearBoxSerialNr="7730215"/>)"));
    service.script("GetCarDetail", Response::records("<Zur:CarDetailSet " + car + R"(GearBoxSerialNr="7730299"/>)"));
    QString shown_number;
    user.on("_insertupdatecar", [&](Window& window) { shown_number = text_of(window, "txtGBSN"); });

    synchronised(id, false);

    EXPECT_EQ(shown_number, "7730299");
}

TEST_F(CarWindow, ReportsAFailedTransportByItsNumber)
{
    const int id = add_car({});
    // The service is stopped before the window sends, so no reply exists. The transport's number
    // 1429 then becomes ErrCode, and the car must stay unlinked.
    service.stop();

    const auto window = synchronised(id);

    EXPECT_FALSE(window->Odeslani_OK);
    EXPECT_EQ(window->ErrCode, 1429);
    EXPECT_EQ(car(id)["V_KEY"].trimmed(), "");
}

TEST_F(CarWindow, RefusesToPairARecordThatCarriesAnotherVinAndOffersToSend)
{
    // The record's VIN differs from the one passed to create. Storing a link here would tie ZUR's
    // car to the wrong host record, so V_KEY must stay empty.
    const int other = add_car({{"V_VIN", "TFKCD34S8P0058331"}});
    const auto window = _insertupdatecar::create(station, samples::persons_car.vin, other);
    window->show_modal();

    EXPECT_EQ(window->ErrCode, -99);
    EXPECT_EQ(window->ErrMessage, "Nesoulad V_ID a VIN");
    EXPECT_FALSE(window->Odeslani_OK);
    EXPECT_TRUE(shown(*window, "cmdInsertUpdateCar"));
    EXPECT_EQ(car(other)["V_KEY"].trimmed(), "");
}

TEST_F(CarWindow, OpensTheQueriesAndThePrepaidServicesOfItsCar)
{
    const int id = add_car({{"V_KEY", QString::number(samples::persons_car.id)}});
    host.has_packet_list = true;
    user.on("_insertupdatecar", [&](Window& window) {
        for (const char* button : {"cmdGetCarDetail", "cmdCarPriceDetail", "cmdCarDescriptionSet", "cmdCarOrderInfoSet",
                                   "cmdgetprepaidservicebusinesscase", "cmdPakety"})
            click(window, button);
    });
    synchronised(id, false);

    // A superset is enough because user.windows() also records other windows, such as the car
    // window itself.
    EXPECT_THAT(user.windows(),
                testing::IsSupersetOf({"frm_getcardetail", "frm_getcarpricedetail", "frm_getcardescriptionset",
                                       "frm_getcarorderinfoset", "frm_getprepaidservicebusinesscase"}));
    EXPECT_EQ(sent("GetCarPriceDetail", "Zur:CarPriceDetail", "VIN"), samples::persons_car.vin);
    ASSERT_EQ(host.package_lists.size(), 1u);
    EXPECT_EQ(host.package_lists[0].vin, samples::persons_car.vin);
}

TEST_F(CarWindow, OpensTheHoldersWindowAndTheCustomersOfTheZurCar)
{
    // Without a holder the customer window still opens, and it must receive 0 as its Z_ID.
    // ElementsAre also proves that it opened once.
    const int id = add_car({{"V_Z_ID", 0}});
    std::vector<qint64> customer_ids;
    user.on("_insertupdatecustomer",
            [&](Window& window) { customer_ids.push_back(dynamic_cast<_insertupdatecustomer&>(window).Z_ID); });
    user.on("_insertupdatecar", [&](Window& window) {
        ASSERT_TRUE(shown(window, "cmdInsertCustomer"));
        click(window, "cmdInsertCustomer");
        click(window, "cmdGetCustomerToCar");
    });
    synchronised(id, false);

    EXPECT_THAT(customer_ids, ElementsAre(0));
    EXPECT_THAT(user.windows(), testing::Contains("frm_getcustomertocar"));
    EXPECT_THAT(service.received("GetCustomerToCar"), testing::SizeIs(1));
}

TEST_F(CarWindow, OpensOnTheVinOfTheHostAsTheEntryProcedureDoes)
{
    const int id = add_car({});
    // DO is not called in this test. This form of create takes the VIN and the id itself, and
    // show_modal is enough to bring the window up.
    const auto window = _insertupdatecar::create(station, QString{samples::persons_car.vin}, id);
    ASSERT_TRUE(window);
    window->show_modal();
    EXPECT_THAT(user.windows(), testing::Contains("_insertupdatecar"));
    // The look-up paired the car.
    EXPECT_EQ(car(id)["V_KEY"].trimmed(), QString::number(samples::persons_car.id));
}

TEST_F(CarWindow, RefusesAKeyThatIsNoNumberOrACarWithoutVin)
{
    // The refusals have their own codes: -98 for the key 0, and -97 for 77, an id without a
    // record. The text "1" is refused for its type, even though it reads as a number.
    const int without_vin = add_car({{"V_VIN", ""}});
    auto window = _insertupdatecar::create(station);
    EXPECT_FALSE(window->DO("1"));
    EXPECT_FALSE(window->DO(0));
    EXPECT_EQ(window->ErrCode, -98);
    EXPECT_EQ(window->ErrMessage, "Nenačten objekt vozidla");
    window = _insertupdatecar::create(station);
    EXPECT_FALSE(window->DO(77));
    EXPECT_EQ(window->ErrCode, -97);
    EXPECT_FALSE(window->DO(without_vin));
    EXPECT_EQ(window->ErrMessage, "VIN vozidla je prázdný");
    // Each refusal above has to come before any request, so the service must have received nothing
    // at all.
    EXPECT_THAT(service.received(), IsEmpty());
}

} // namespace
} // namespace zur
