/*
 * Builds the business cases of a used car, a rental and a new car out of sample tables, and checks
 * the resulting property bags field by field. A fixture test may first append rows or remove a
 * file, then makes a builder on the shared workstation and calls it with a document key. The call
 * hands back an optional bag, while the builder's own members tell how it went: 1 is success, and
 * the negative results name the step that stopped it. Rows must therefore be in place before the
 * call. The plain tests that close each group check small value functions without the fixture.
 */
#include "businesscase/builders/module_builder.h"
#include "businesscase/builders/newcar_builder.h"
#include "platform/ui/message_box.h"
#include "tests/businesscase/sample_fixture.h"

#include <QApplication>

namespace zur {
namespace {

using testing::ElementsAre;

/// The texts of one property of every item of a collection.
QStringList each(const Collection* items, const QString& name)
{
    // A missing collection gives an empty list, so the matcher reports a difference where a null
    // pointer would crash.
    QStringList texts;
    if (items)
        for (const PropertyBag& item : *items)
            texts << item[name].text();
    return texts;
}

class Builders : public SampleTest {
protected:
    Builders()
    {
        // The blanks around the number must be gone in the result: the sale tests expect OrgId
        // 20417 without them, and NPC 3 from npc.
        panel.Parametry->p_korvel = " 20417 ";
        panel.Parametry->npc = 3;
        workstation->goZUR = &panel;
    }

    /// The used-car module's tables.
    Table used(const char* path) const { return module_table(path); }

    Connection panel{dunel->gokh()};
};

// The used-car builder.

TEST_F(Builders, TheSampleUsedCarSaleIsTheBuyersCaseOfHerCarBilledByTheModulesInvoice)
{
    zib_zur2_016 builder{*workstation, ""};
    // The key carries blanks, and the build must trim them to find the contract.
    const std::optional<PropertyBag> sale = builder._get_usedcar_object(" B24031 ");
    ASSERT_TRUE(sale) << builder.cErrorMessage.toStdString();
    EXPECT_EQ(builder.iResult, 1);
    EXPECT_EQ(builder.cTry, "Read objects");

    const PropertyBag& bag = *sale;
    EXPECT_EQ(bag["z_id"], Value{standin::sample::customer});
    EXPECT_EQ(bag["v_id"], Value{standin::sample::used_car});
    EXPECT_EQ(bag["VIN"], Value{standin::sample::used_car_vin});
    EXPECT_EQ(bag["CurrentKm"], Value{118420});
    // The host car id is known, so it is the order id; the invoice's record is the row id.
    EXPECT_EQ(bag["LocalOrderId"], Value{standin::sample::used_car});
    EXPECT_EQ(bag["LocalOrderIdRow"], Value{5117});
    EXPECT_EQ(bag["Price"], Value{389000});
    EXPECT_EQ(bag["VAT"], Value{21});
    // The inner parentheses are needed: the macro would otherwise take the commas between the
    // braces as ends of its arguments.
    EXPECT_EQ(bag["DateExpiry"], Value{(Date{2024, 6, 20})});
    EXPECT_EQ(bag["OrgId"], Value{"20417"});
    EXPECT_EQ(bag["DriverPhone"], Value{"+420 604 118 392"});

    const PropertyBag& car = *bag.object("UsedCar");
    EXPECT_EQ(car["SaleType"], Value{"C"});
    EXPECT_EQ(car["LicPlate"], Value{"2BK4471"});
    EXPECT_EQ(car["Country"], Value{"CZE"});
    EXPECT_EQ(car["Origin"], Value{"D"});
    EXPECT_EQ(car["ISOv"], Value{"0"});

    const PropertyBag& invoice = *bag.object("Invoice");
    EXPECT_EQ(invoice["ID"], Value{"5117"});
    EXPECT_EQ(invoice["InvoiceNr"], Value{24117});
    EXPECT_EQ(invoice["PaymentMethod"], Value{"P"});
    EXPECT_EQ(invoice["InvoiceDate"], Value{(DateTime{2024, 6, 20, 10, 20, 30})});
    EXPECT_EQ(invoice["Currency"], Value{"CZK"});
    EXPECT_EQ(invoice["BillerSurname"], Value{"Nováková"});
    EXPECT_EQ(invoice["BillerName"], Value{"Petra"});
    EXPECT_EQ(invoice["BillerID"], Value{"NOV"});

    EXPECT_THAT(each(bag.items("RelatedBusinessCases"), "CZAK"), ElementsAre("Z1"));
    const Collection& lines = *bag.items("DocumentRecords");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["ID"], Value{"1042B"});
    EXPECT_EQ(lines[0]["Type"], Value{"U"});
    // 5117 ties three places together: the row id of the case, the invoice's ID and the bill
    // reference of its one line.
    EXPECT_THAT(each(lines[0].items("DocumentBillRef"), "BusinessDocumentRef"), ElementsAre("5117"));
}

// B12 asks for invoice 12. The first table offers the longer 123, and a match by its beginning
// would give 9123; the right one is 9012 from the second table. B77 asks for 77 and gets 77/A,
// because the digits end there. B99 asks for 1, which merely begins 12 and 123, and B00 names no
// invoice at all, so both fail with -91.
TEST_F(Builders, AUsedCarsInvoiceIsFoundByItsWholeNumberAndNeverByTheBeginningOfALongerOne)
{
    used(standin::module_paths::used_car_invoices).append({{"c_dokl", "123"}, {"IDP_KVOR", 9123}});
    used(standin::module_paths::used_car_invoices_2).append({{"c_dokl", "12"}, {"IDP_KVOR", 9012}});
    used(standin::module_paths::used_car_invoices_2).append({{"c_dokl", "77/A"}, {"IDP_KVOR", 9077}});
    const Table archive = used(standin::module_paths::used_car_archive);
    archive.append({{"A_Smluv", "B12"}, {"a_fakt", "12"}, {"H_zaka", "1234"}});
    archive.append({{"A_Smluv", "B77"}, {"a_fakt", "77"}, {"H_zaka", "77"}});
    archive.append({{"A_Smluv", "B99"}, {"a_fakt", "1"}, {"H_zaka", "99"}});
    archive.append({{"A_Smluv", "B00"}, {"H_zaka", "100"}});

    const struct {
        const char* contract;
        int invoice;
    } cases[] = {{"B12", 9012}, {"B77", 9077}, {"B99", 0}, {"B00", 0}};
    for (const auto& [contract, invoice] : cases) {
        SCOPED_TRACE(contract);
        zib_zur2_016 builder{*workstation, ""};
        const std::optional<PropertyBag> sale = builder._get_usedcar_object(contract);
        if (invoice == 0) {
            EXPECT_FALSE(sale);
            EXPECT_EQ(builder.iResult, -91);
            EXPECT_EQ(builder.cErrorMessage, QString{"Případ %1 nebyl nalezen"}.arg(contract));
            continue;
        }
        ASSERT_TRUE(sale) << builder.cErrorMessage.toStdString();
        EXPECT_EQ((*sale->object("Invoice"))["ID"], Value{QString::number(invoice)});
    }
}

// Without a technical record v_id is 0 and the mileage is nothing, and H_zaka 1234 gives
// LocalOrderId 600'000'000 + 1234 = 600'001'234. The firm's case carries the contact person's name
// and phone, and leaves the e-mail empty although the row has one. Both added rows name invoice
// 24117, the sample's, since a case without an invoice would fail with -91.
TEST_F(Builders, AUsedCarWithoutItsTechnicalRecordIsNumberedByItsOrderAndAFirmIsReportedByItsContact)
{
    const Table cars = used(standin::module_paths::used_cars);
    cars.append({{"A_Smluv", "B555"},
                 {"a_fakt", "24117"},
                 {"H_zaka", "1234"},
                 {"za_sex", "Firma s.r.o."},
                 {"zkm_majitjm", "Jan"},
                 {"zkm_majit", "Dvořák"},
                 {"zkm_tel", "777 123 456"},
                 {"zmajit", "Firma & syn"},
                 {"za_email", "firma@example.cz"},
                 {"A_Koupen", "Q"},
                 {"A_CisAut", "AB 12-34"},
                 {"ID_Tezmo", "T1"}});
    // Sold and gone from the offer: only its deleted row is left.
    cars.remove(cars.append({{"A_Smluv", "B556"}, {"a_fakt", "24117"}, {"H_zaka", "88"}}));
    // Only costs whose text names an order, such as "Zakázka 51", become related cases, by the
    // number alone; the paint repair between them must drop out.
    used(standin::module_paths::used_car_costs).append({{"h_zaka", "1234"}, {"NPOPIS", "Zakázka 51"}});
    used(standin::module_paths::used_car_costs).append({{"h_zaka", "1234"}, {"NPOPIS", "Oprava laku"}});
    used(standin::module_paths::used_car_costs).append({{"h_zaka", "1234"}, {"NPOPIS", "Zakázka 52"}});

    zib_zur2_016 builder{*workstation, ""};
    const std::optional<PropertyBag> sale = builder._get_usedcar_object("B555");
    ASSERT_TRUE(sale) << builder.cErrorMessage.toStdString();
    EXPECT_EQ((*sale)["v_id"], Value{0});
    EXPECT_TRUE((*sale)["CurrentKm"].is_nothing());
    EXPECT_EQ((*sale)["LocalOrderId"], Value{600'001'234});
    EXPECT_EQ((*sale)["DriverFirstName"], Value{"Jan"});
    EXPECT_EQ((*sale)["DriverLastName"], Value{"Dvořák"});
    EXPECT_EQ((*sale)["DriverPhone"], Value{"777 123 456"});
    EXPECT_EQ((*sale)["DriverEmail"], Value{""});
    const PropertyBag& car = *sale->object("UsedCar");
    EXPECT_EQ(car["LicPlate"], Value{"AB1234"});
    EXPECT_EQ(car["Country"], Value{"XXX"});
    EXPECT_EQ(car["Origin"], Value{"I"});
    EXPECT_EQ(car["ISOv"], Value{"1"});
    EXPECT_THAT(each(sale->items("RelatedBusinessCases"), "CZAK"), ElementsAre("51", "52"));

    EXPECT_TRUE(builder._get_usedcar_object("B556")) << "a deleted row is found when nothing else is";
    EXPECT_FALSE(builder._get_usedcar_object("B55")) << "the key is a whole contract number";
}

// Two failures at different depths: -98 when the given folder holds no module data, -90 when the
// folder is right but the file of one table is gone. The file is removed before the second builder
// is used, and the message names the table that could not be opened.
TEST_F(Builders, AUsedCarBuildFailsWithoutTheModulesDataOrWithoutOneOfItsTables)
{
    // A folder given without the module's variables is no module folder, though the default ones exist.
    make_folder(folder.filePath("elsewhere"));
    zib_zur2_016 elsewhere{*workstation, folder.filePath("elsewhere")};
    EXPECT_FALSE(elsewhere._get_usedcar_object("B24031"));
    EXPECT_EQ(elsewhere.iResult, -98);
    EXPECT_EQ(elsewhere.cErrorMessage, "Nejsou nalezena data Ojeté vozy");

    ASSERT_TRUE(remove_file(join_path(installation().folder(), standin::module_paths::used_car_records)));
    zib_zur2_016 builder{*workstation, join_path(installation().folder(), "Quelvo\\data")};
    EXPECT_EQ(builder.PcDataBaz.right(1), "\\");
    EXPECT_FALSE(builder._get_usedcar_object("B24031"));
    EXPECT_EQ(builder.iResult, -90);
    EXPECT_EQ(builder.cErrorMessage, "Otevření souboru Techpo");
}

// Q shows the fallback XXX, while an empty letter gives an empty country and not the fallback.
TEST(UsedCarValues, ThePurchaseCountryIsThatOfTheModulesLetter)
{
    const std::pair<const char*, const char*> cases[] = {{"A", "CZE"}, {"B", "SVK"}, {"H", "GBR"}, {"G", "FRA"},
                                                         {"P", "NLD"}, {"Q", "XXX"}, {"", ""}};
    for (const auto& [code, country] : cases)
        EXPECT_EQ(purchase_country(code), country) << code;
}

// The rental builder.

TEST_F(Builders, TheSampleRentalIsFoundByItsContractAndByItsInvoiceAndIsTheRentersCase)
{
    // The same rental under three keys: the bare contract number, the contract after P_, and the
    // invoice number after F_. A new builder for each keeps one lookup from leaning on the results
    // of another.
    for (const char* key : {"P240063", "P_P240063", "F_R24063"}) {
        SCOPED_TRACE(key);
        zib_zur2_016 builder{*workstation, ""};
        const std::optional<PropertyBag> rental = builder._get_rentcar_object(key);
        ASSERT_TRUE(rental) << (builder.cErrorMessage + builder.cTry).toStdString();
        EXPECT_EQ(builder.iResult, 1);
        const PropertyBag& bag = *rental;
        EXPECT_EQ(bag["z_id"], Value{standin::sample::customer});
        EXPECT_EQ(bag["v_id"], Value{standin::sample::rental_car});
        EXPECT_EQ(bag["LocalOrderId"], Value{standin::sample::rental_car});
        EXPECT_EQ(bag["LocalOrderIdRow"], Value{240063});
        EXPECT_EQ(bag["Price"], Value{1400});
        EXPECT_EQ(bag["CurrentKm"], Value{"15230"});
        EXPECT_THAT(each(bag.items("RelatedBusinessCases"), "CZAK"), ElementsAre(standin::sample::order));

        const PropertyBag& invoice = *bag.object("Invoice");
        // "A" and "C": 65 × 255 + 67.
        EXPECT_EQ(invoice["ID"], Value{"16642"});
        EXPECT_EQ(invoice["Prefix"], Value{"R"});
        EXPECT_EQ(invoice["InvoiceNr"], Value{24063});
        EXPECT_EQ(invoice["PayerRole"], Value{"M"});
        EXPECT_EQ(invoice["PaymentMethod"], Value{"B"});

        const PropertyBag& line = (*bag.items("DocumentRecords"))[0];
        EXPECT_EQ(line["ID"], Value{"4P"});
        EXPECT_EQ(line["Type"], Value{"R"});
        const PropertyBag& rent = *line.object("RentCar");
        EXPECT_EQ(rent["Brand"], Value{"C"});
        EXPECT_EQ(rent["TypeCode"], Value{"FE11SZ"});
        EXPECT_EQ(rent["EngineCode"], Value{"DLAC"});
        EXPECT_EQ(rent["ColorCode"], Value{"2Y2Y"});
        EXPECT_EQ(rent["Fuel"], Value{"B"});
        EXPECT_EQ(rent["StoreId"], Value{standin::sample::dealer_ico});
        EXPECT_EQ(rent["StoreDesc"], Value{standin::sample::dealer_name});
        EXPECT_EQ(rent["RentId"], Value{"240063"});
        EXPECT_EQ(rent["RentDate"], Value{"2024-06-27T08:20:00.000+01:00"});
        EXPECT_EQ(rent["ReturnDate"], Value{"2024-06-28T16:05:00.000+01:00"});
        EXPECT_EQ(rent["PayedDays"], Value{"2"});
        EXPECT_EQ(rent["PayedKm"], Value{"118"});
        EXPECT_EQ(rent["PlannedOrder"], Value{"1"});
    }
}

// The VIN in the fleet row only begins like the sample's, so no host car may be matched: v_id is 0
// and carid empty. The order id then comes from the digits of contract S-2/17: 400'000'000 + 217 =
// 400'000'217, with 217 alone as the row id.
TEST_F(Builders, ARentalWithoutAHostCarIsNumberedByItsContractAndMatchesTheRegisterByTheWholeVin)
{
    // The fleet car's VIN is the beginning of the sample rental car's: that is another car.
    used(standin::module_paths::rental_cars)
        .append({{"ACis", "R09"}, {"AKaros", "TFKFE11SZP501"}, {"ATovZna", "Oryn"}, {"Apal", "ELEKTRO"}});
    used(standin::module_paths::rentals)
        .append({{"Acis_sml", "S-2/17"},
                 {"Acis", "R09"},
                 {"ID_Kvor", 1},
                 {"Kdyto", Date{2024, 7, 1}},
                 {"OdTime", "  :  "},
                 {"Potachom", "0"},
                 {"POCKILOM", 240},
                 {"RECSIT", 70}});
    used(standin::module_paths::rental_invoices)
        .append({{"C_Dokl", "Neplacen"},
                 {"C_Obje", "S-2/17"},
                 {"aa", QString{QChar{1}}},
                 {"ab", QString{QChar{2}}},
                 {"Hodn", Decimal{500}},
                 {"H_Z_DPH1", Decimal{-413}}});
    // Found through the contract number that its invoice carries.
    zib_zur2_016 builder{*workstation, ""};
    const std::optional<PropertyBag> rental = builder._get_rentcar_object("F_Neplacen");
    ASSERT_TRUE(rental) << (builder.cErrorMessage + builder.cTry).toStdString();
    EXPECT_EQ((*rental)["v_id"], Value{0});
    EXPECT_EQ((*rental)["carid"], Value{""});
    EXPECT_EQ((*rental)["LocalOrderId"], Value{400'000'217});
    EXPECT_EQ((*rental)["LocalOrderIdRow"], Value{217});
    // The price follows H_Z_DPH1 and not the 500 of Hodn, and loses its minus sign; the bill
    // reference below keeps it.
    EXPECT_EQ((*rental)["Price"], Value{413});
    EXPECT_EQ((*rental)["CurrentKm"], Value{"240"});
    EXPECT_FALSE(rental->has("RelatedBusinessCases"));
    const PropertyBag& invoice = *rental->object("Invoice");
    // The characters 1 and 2 in aa and ab give 1 × 255 + 2 = 257.
    EXPECT_EQ(invoice["ID"], Value{"257"});
    // Unpaid, with an amount: the contract's number, whose digits are in two runs.
    EXPECT_EQ(invoice["Prefix"], Value{"S-2/17"});
    EXPECT_EQ(invoice["InvoiceNr"], Value{217});
    EXPECT_EQ(invoice["PayerRole"], Value{"R"});
    const PropertyBag& line = (*rental->items("DocumentRecords"))[0];
    EXPECT_EQ(line["ID"], Value{"70P"});
    EXPECT_THAT(each(line.items("DocumentBillRef"), "Price"), ElementsAre("-413"));
    const PropertyBag& rent = *line.object("RentCar");
    EXPECT_EQ(rent["Brand"], Value{"S"});
    EXPECT_EQ(rent["Fuel"], Value{"ELEKTRO"});
    EXPECT_EQ(rent["TypeCode"], Value{""});
    EXPECT_EQ(rent["RentDate"], Value{"2024-07-01T00:00:00.000+01:00"}) << "a blank time is the day's midnight";
    EXPECT_EQ(rent["ReturnDate"], Value{"2024-07-02T10:20:30.000+01:00"}) << "no date is the build's moment";
}

// A key that matches no contract gives -99, an empty message and the trimmed key in cTry. A
// contract that exists but has no invoice gives -91 and a message. One builder serves both calls,
// so the second must overwrite what the first left in iResult and cErrorMessage.
TEST_F(Builders, ARentalThatCannotBeFoundOrHasNoInvoiceIsNoCase)
{
    used(standin::module_paths::rentals).append({{"Acis_sml", "P9"}, {"RECSIT", 9}});
    zib_zur2_016 builder{*workstation, ""};
    EXPECT_FALSE(builder._get_rentcar_object(" P_404 "));
    EXPECT_EQ(builder.iResult, -99);
    EXPECT_EQ(builder.cErrorMessage, "");
    EXPECT_EQ(builder.cTry, "NOT FOUND P_404");

    EXPECT_FALSE(builder._get_rentcar_object("P9"));
    EXPECT_EQ(builder.iResult, -91);
    EXPECT_EQ(builder.cErrorMessage, "Případ P9 nebyl nalezen");
}

// The number joins all the digits of the text. The prefix is what stands before them if they form
// one run, and the whole text if they form two: FV315 gives FV and 315, while 12-34 gives 12-34
// and 1234. Without digits the number is 0 and the prefix is the text itself.
TEST(RentalValues, DocumentNumbersBrandsFuelsAndMoments)
{
    const struct {
        const char* text;
        const char* prefix;
        qint64 number;
    } numbers[] = {{"FV315", "FV", 315}, {"12-34", "12-34", 1234}, {"R", "R", 0}, {"", "", 0}};
    for (const auto& [text, prefix, number] : numbers) {
        EXPECT_EQ(document_number(text).prefix, prefix) << text;
        EXPECT_EQ(document_number(text).number, number) << text;
    }
    const std::pair<const char*, const char*> brands[] = {{"Ferok Fenia", "C"}, {"pelmar", "A"}, {"QX 5", "V"},
                                                          {"Halvenrode", "V"},  {"", "F"},       {"Škoda", "F"}};
    for (const auto& [make, letter] : brands)
        EXPECT_EQ(rental_brand(make), letter) << make;
    // The match is sensitive to case: "Elektro" gives E, "ELEKTRO" stays as it is. A fuel that is
    // not recognised is returned trimmed, not replaced by a default.
    const std::pair<const char*, const char*> fuels[] = {
        {"BA 95 N", "P"}, {"LPG", "L"}, {"NM", "D"}, {"Elektro", "E"}, {"ELEKTRO", "ELEKTRO"}, {" nafta ", "nafta"}};
    for (const auto& [fuel, letter] : fuels)
        EXPECT_EQ(rental_fuel(fuel), letter) << fuel;
    // An unreadable time falls back to midnight of the day, but without a date there is no moment,
    // even if the time is good.
    EXPECT_EQ(rental_moment(Date{2024, 3, 15}, "14:05"), (DateTime{2024, 3, 15, 14, 5, 0}));
    EXPECT_EQ(rental_moment(Date{2024, 3, 15}, "x"), (DateTime{2024, 3, 15, 0, 0, 0}));
    EXPECT_TRUE(rental_moment(Date{}, "14:05").empty());
}

// The new-car builder.

TEST_F(Builders, TheSampleInvoiceIsTheNewCarsSaleWithItsCarColourEquipmentAndAdvance)
{
    // The document id is accepted as text with I_, as plain text and as a number, and must lead to
    // the same sale each time.
    for (const Value& key : {Value{"I_2207"}, Value{"2207"}, Value{standin::sample::invoice}}) {
        SCOPED_TRACE(key.text().toStdString());
        reportdocibc2 builder{*workstation};
        std::optional<PropertyBag> sale;
        ASSERT_EQ(builder._get_invoice_data(key, sale), 1) << builder.cErrorMessage.toStdString();
        ASSERT_TRUE(sale);
        const PropertyBag& bag = *sale;
        // 800'000'000 plus 123, the Car_ID under which the next test files the car's orders.
        EXPECT_EQ(bag["LocalOrderId"], Value{800'000'123});
        EXPECT_EQ(bag["LocalOrderIdRow"], Value{standin::sample::invoice});
        EXPECT_EQ(bag["v_id"], Value{standin::sample::new_car});
        EXPECT_EQ(bag["VIN"], Value{standin::sample::new_car_vin});
        EXPECT_EQ(bag["CurrentKm"], Value{8});
        // Amounts are given in hundredths: 599165.29 net and 125824.71 VAT, which is 21 % of it,
        // make 724990.00 together.
        EXPECT_EQ(bag["Price"], Value{Decimal::scaled(59916529, 2)});
        EXPECT_EQ(bag["VAT"], Value{Decimal::scaled(12582471, 2)});
        EXPECT_EQ(bag["LeasingStatus"], Value{0});
        EXPECT_EQ(bag["PayerId"], bag["CustId"]);
        EXPECT_EQ(bag["PayerRole"], Value{"R"});
        EXPECT_EQ(bag["OrgId"], Value{"20417"});
        EXPECT_EQ(bag["NPC"], Value{3});
        EXPECT_EQ(bag["DZMExpiryDate"], Value{(Date{2029, 6, 13})});
        EXPECT_EQ(bag["OrderDescr"], Value{"Prodej NV Orsa Style 1.5 TSI 110 kW DSG"});
        const PropertyBag& car = *bag.object("NewCar");
        EXPECT_EQ(car["ComissionId"], Value{"K48213"});
        EXPECT_EQ(car["OfferCreatorSurname"], Value{"Nováková"});
        EXPECT_EQ(car["OfferCreatorName"], Value{"Petra"});
        EXPECT_EQ(car["OfferCreatorID"], Value{standin::sample::user_id});

        const PropertyBag& invoice = *bag.object("Invoice");
        EXPECT_EQ(invoice["ID"], Value{"2207"});
        EXPECT_EQ(invoice["InvoiceNr"], Value{2410042});
        EXPECT_EQ(invoice["InvoiceDate"], Value{(DateTime{2024, 6, 14, 11, 2, 40})});
        EXPECT_EQ(invoice["PaymentMethod"], Value{"P"});
        EXPECT_EQ(invoice["PriceRounding"], Value{0});
        EXPECT_EQ(invoice["BillerID"], Value{standin::sample::user_id});

        const Collection* lines = bag.items("DocumentRecords");
        // The order matters, because the checks below pick lines by position: index 4 is the
        // advance, index 1 the line priced 18500, index 3 the dealer's addition.
        EXPECT_THAT(each(lines, "ID"), ElementsAre("41N", "41P", "41V1", "41P2", "41Z1"));
        EXPECT_THAT(each(lines, "Type"), ElementsAre("N", "P", "Q", "Doplněk prodejce", "A"));
        EXPECT_EQ((*lines)[4]["Text"], Value{"Záloha 2410007 ze dne 20.05.2024"});
        EXPECT_THAT(each((*lines)[1].items("DocumentBillRef"), "Price"), ElementsAre("18500"));
        EXPECT_THAT(each((*lines)[3].items("DocumentBillRef"), "VATCategory"), ElementsAre("21"));
        EXPECT_FALSE(bag.has("RelatedBusinessCases")) << "the car has no order";
    }
}

// LIRN_II and LIRN_III are linked to the buyer by their ids 71 and 72, and account for Lirn and
// Fleet. Of the three documents only 2100 becomes a related case, with the blanks around its
// number removed: 2101 is for the same car but its operation is ZSx, not ZS, and 2102 belongs to
// car 124.
TEST_F(Builders, ANewCarsBuyerCategoriesAndTheCarsOrdersComeWithTheSale)
{
    const Table categories = table(standin::table_paths::categories);
    categories.append({{"zsk_id", 71}, {"zsk_kod", "LIRN_II"}});
    categories.append({{"zsk_id", 72}, {"zsk_kod", "LIRN_III"}});
    table(standin::table_paths::category_links).append({{"z_id", standin::sample::customer}, {"zsk_id", 71}});
    table(standin::table_paths::category_links).append({{"z_id", standin::sample::customer}, {"zsk_id", 72}});
    const Table documents = table(standin::table_paths::showroom_documents);
    documents.append({{"evdo_id", 2100}, {"Doklad", " ZS24001 "}, {"OPERACE", "ZS"}, {"Car_ID", 123}});
    documents.append({{"evdo_id", 2101}, {"OPERACE", "ZSx"}, {"Car_ID", 123}});
    documents.append({{"evdo_id", 2102}, {"Doklad", "ZS24009"}, {"OPERACE", "ZS"}, {"Car_ID", 124}});

    reportdocibc2 builder{*workstation};
    std::optional<PropertyBag> sale;
    ASSERT_EQ(builder._get_invoice_data(standin::sample::invoice, sale), 1) << builder.cErrorMessage.toStdString();
    EXPECT_EQ((*sale)["Lirn"], Value{1});
    EXPECT_EQ((*sale)["Fleet"], Value{1});
    EXPECT_THAT(each(sale->items("RelatedBusinessCases"), "CZAK"), ElementsAre("ZS24001"));
}

// The note is filed under Car_ID 999, with the sold car in Cara_id. Its order id must still be
// 800'000'123, that of the sale, and not one made from 999, so that both share one order id; only
// the row id is the note's own 2301.
TEST_F(Builders, TheCreditNoteIdentifiesTheSaleThatItCancels)
{
    table(standin::table_paths::showroom_documents)
        .append({{"evdo_id", 2301},
                 {"Doklad", "2410077"},
                 {"OPERACE", "FD"},
                 {"Car_ID", 999},
                 {"Cara_id", standin::sample::archived_car},
                 {"Z_ID", standin::sample::customer},
                 {"skl_id", 1},
                 {"SDPH_H", 21}});
    reportdocibc2 builder{*workstation};
    std::optional<PropertyBag> note;
    ASSERT_EQ(builder._get_creditnote_data("I_2301", note), 1) << builder.cErrorMessage.toStdString();
    EXPECT_EQ((*note)["LocalOrderId"], Value{800'000'123}) << "that of the car's first document";
    EXPECT_EQ((*note)["LocalOrderIdRow"], Value{2301});
    EXPECT_EQ((*note)["VIN"], Value{standin::sample::new_car_vin});
    EXPECT_FALSE(note->has("Invoice"));
    EXPECT_FALSE(note->has("DocumentRecords"));

    std::optional<PropertyBag> wrong;
    EXPECT_EQ(builder._get_invoice_data(2301, wrong), -4);
    EXPECT_EQ(builder.cErrorMessage, "Doklad není faktura");
    EXPECT_FALSE(wrong);
}

// The keys i_2207 and I_ yield no id, as the prefix must be a capital I_ with a number after it.
// Document 3000 passes the check of its operation, since xFAx contains FA, and fails at warehouse
// 2, whose znac_id is 18. Document 3001 shows that fa in small letters passes too; it fails
// because warehouse 7 does not exist. The FD of the test above, by contrast, gives -4.
TEST_F(Builders, ANewCarBuildNamesWhatKeptItFromTheDocument)
{
    table(standin::table_paths::showroom_documents).append({{"evdo_id", 3000}, {"OPERACE", "xFAx"}, {"skl_id", 2}});
    table(standin::table_paths::warehouses).append({{"skl_id", 2}, {"znac_id", 18}});
    table(standin::table_paths::showroom_documents).append({{"evdo_id", 3001}, {"OPERACE", "fa"}, {"skl_id", 7}});
    const struct {
        Value key;
        int result;
        const char* message;
    } cases[] = {
        {"i_2207", -1, "ID faktury není vyplněno"},
        {"I_", -1, "ID faktury není vyplněno"},
        {4444, -3, "Doklad nenalezen"},
        {3000, -6, "Není faktura skladu Ferok "},
        {3001, -5, "Není nalezen sklad"},
    };
    for (const auto& [key, result, message] : cases) {
        SCOPED_TRACE(key.text().toStdString());
        reportdocibc2 builder{*workstation};
        std::optional<PropertyBag> sale;
        EXPECT_EQ(builder._get_invoice_data(key, sale), result);
        EXPECT_EQ(builder.cErrorMessage, message);
        EXPECT_FALSE(sale);
        // The builder is still alive here, so the build itself must close the tables, not the
        // destructor.
        EXPECT_FALSE(workstation->workspace().is_open("CB_EVDOKL")) << "every table is closed again";
    }

    // Done last, since the cases above need their tables to open. The id is a valid one, so -2
    // comes from the missing file.
    ASSERT_TRUE(remove_file(join_path(installation().data_root(), "Mzdy\\ZAK.dbf")));
    reportdocibc2 builder{*workstation};
    std::optional<PropertyBag> sale;
    EXPECT_EQ(builder._get_invoice_data(standin::sample::invoice, sale), -2);
    EXPECT_EQ(builder.cErrorMessage, "Soubor nebyl nalezen.\r\n\"ZAK.dbf\"");
    EXPECT_EQ(builder.status, "!OPEN");
}

// user.boxes() holds every notice of the test so far, so each run looks only at what was added
// after its own start. The notes tell how far the build came: a full one shows three, an unknown
// document skips the writing, and a key without an id fails before any table is opened yet still
// goes through the closing step.
TEST_F(Builders, ANewCarBuildShowsHowFarItHasComeAndTakesItsLastNoteAwayAtTheEnd)
{
    const auto notes_of = [&](const Value& key) {
        const std::size_t before = user.boxes().size();
        reportdocibc2 builder{*workstation};
        std::optional<PropertyBag> sale;
        builder._get_invoice_data(key, sale);
        QStringList notes;
        for (std::size_t box = before; box < user.boxes().size(); ++box)
            notes << user.boxes()[box].text;
        const auto is_notice = [](const QWidget* widget) { return dynamic_cast<const Notice*>(widget); };
        EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), is_notice), 0) << "none stays";
        return notes;
    };
    EXPECT_THAT(notes_of(standin::sample::invoice),
                ElementsAre("Open tables ... ", "Zápis faktury ... ", "Close tables ... "));
    EXPECT_THAT(notes_of(4444), ElementsAre("Open tables ... ", "Close tables ... ")) << "no such document";
    EXPECT_THAT(notes_of("I_"), ElementsAre("Close tables ... ")) << "no document id";
}

TEST(NewCarValues, CategoriesNamesAndContacts)
{
    // The codes are matched with their padding to ten characters. LIRN_I without it is refused,
    // and the padding also keeps LIRN_I from matching LIRN_II, which begins with it.
    EXPECT_TRUE(fleet_category("LIRN_I    "));
    EXPECT_TRUE(fleet_category("LIRN_III  "));
    EXPECT_FALSE(fleet_category("LIRN_I"));
    EXPECT_FALSE(fleet_category("LIRN_II   "));
    EXPECT_TRUE(lirn_category("LIRN_II   "));
    EXPECT_FALSE(lirn_category("LIRN_III  "));

    // The surname stands first and the first name second; what follows the comma is dropped. A
    // single word counts as the first name and leaves the surname empty.
    EXPECT_EQ(person_name("Novák Jan, Ing.").first, "Jan");
    EXPECT_EQ(person_name("Novák Jan, Ing.").surname, "Novák");
    EXPECT_EQ(person_name("Správce").first, "Správce");
    EXPECT_EQ(person_name("Správce").surname, "");

    using contact_types::email, contact_types::mobile, contact_types::phone;
    // A mobile number beats a phone, and the last mobile wins, hence D. Among phones alone the
    // first wins, hence A; among e-mails the last.
    EXPECT_EQ(driver_contacts({{0, phone, 0, "A"}, {0, mobile, 0, "B"}, {0, phone, 0, "C"}, {0, mobile, 0, "D"}}).phone,
              "D");
    EXPECT_EQ(driver_contacts({{0, phone, 0, "A"}, {0, phone, 0, "C"}}).phone, "A");
    EXPECT_EQ(driver_contacts({{0, email, 0, "a@x"}, {0, email, 0, "b@x"}}).email, "b@x");
}

} // namespace
} // namespace zur
