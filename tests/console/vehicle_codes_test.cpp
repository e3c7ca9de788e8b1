/*
 * Checks two ways in which vehicle codes reach the local tables: a delivered text file that
 * replaces the code list, and price detail replies that complete the cars in stock. The import
 * tests drop a file into the import folder and compare the outcome, the message boxes and the list
 * before and after. The stock tests answer the opening question in advance, run the fill and then
 * read the stock rows, the progress lines and the requests the service received.
 */
#include "console/code_list_import.h"
#include "console/stock_codes.h"
#include "tests/console/console_fixture.h"

namespace zur {
namespace {

using standin::Response;
using standin::samples::firms_van;
using standin::samples::new_car;
using standin::samples::unknown_vin;
using testing::ElementsAre;
using testing::IsEmpty;
namespace table_paths = standin::table_paths;

const QString code_list_header = "'TYP','NAZEV','MODROK','MOTOR','VYKON','OBJEM','PALIVO','PREVOD','CENA'";

using CodeListImport = ConsoleTest;

// The list goes through a failed, a blocked, a full and a header-only import in turn, and each
// step builds on what the one before left behind.
TEST_F(CodeListImport, ReplacesTheListOnlyOnceItsFileHasBeenRead)
{
    make_table(table_paths::vehicle_code_list).append({{"TYP", "OLD1"}, {"NAZEV", "Vyřazený typ"}});
    // Reopens the table for each reading and releases it again, as a table left open would turn
    // the next import into not_run. OLD1 was added without a price and therefore reads "OLD1 0".
    const auto codes = [&] { return lines_of(open_table(data_file(table_paths::vehicle_code_list)), {"TYP", "CENA"}); };

    // An empty file is no delivery: the list stays, and so does the file.
    make_folder(import_folder());
    write_file(join_path(import_folder(), "C_NV_TYP3.da0"), {});
    EXPECT_EQ(import_code_list(workstation, import_folder()), ImportOutcome::failed);
    EXPECT_THAT(codes(), ElementsAre("OLD1 0"));
    EXPECT_TRUE(delivered("C_NV_TYP3.da0"));
    ASSERT_EQ(user.boxes().size(), 1U);
    EXPECT_EQ(user.boxes()[0].icon, Icon::stop);

    // The name is delivered in a different letter case than the one reported later as "Import
    // C_NV_TYP3.da0", so the file has to be found whatever its case.
    deliver("c_nv_typ3.DA0", {code_list_header,
                              "'LP21K4','Ferok Lipan 1.5 Komfort','2024','FZ15',110,1498,"
                              "'benzin','manuální 6st',489900",
                              "'SM34D6','Ferok Sumec Kombi','2024','FD20',110,1968,'nafta','automat',749900"});
    {
        // Somebody else has it open: nothing happens, and nothing is said.
        const Table in_use = open_table(data_file(table_paths::vehicle_code_list));
        EXPECT_EQ(import_code_list(workstation, import_folder()), ImportOutcome::not_run);
        EXPECT_EQ(user.boxes().size(), 1U);
    }
    QStringList told;
    EXPECT_EQ(import_code_list(workstation, import_folder(), [&](const QString& text) { told << text; }),
              ImportOutcome::imported);
    EXPECT_THAT(told, ElementsAre("Import C_NV_TYP3.da0"));
    EXPECT_THAT(codes(), ElementsAre("LP21K4 489900", "SM34D6 749900"));
    // A successful import takes the file away, whereas the failed one left it in the folder.
    EXPECT_FALSE(delivered("c_nv_typ3.DA0"));
    EXPECT_EQ(user.boxes().back(), (Message{"Číselník vozidel byl naimportován", Icon::information, "Import", 3s}));

    // A delivery of its first line only empties the list.
    deliver("C_NV_TYP3.da0", {code_list_header});
    EXPECT_EQ(import_code_list(workstation, import_folder()), ImportOutcome::imported);
    EXPECT_THAT(codes(), IsEmpty());
}

// Five cars in stock, of which one can be filled. The van already has a commission year, the WVW
// car lacks the TFK prefix, the fourth VIN has 16 characters instead of 17, and the service does
// not know the last one.
class StockCodes : public ConsoleTest {
protected:
    StockCodes()
    {
        Settings with_prefix = workstation.settings;
        // The prefix comes from the settings, so the fixture needs a second workstation built from
        // a changed copy of them.
        with_prefix.vin_prefix = "TFK";
        maker.emplace(host, with_prefix, clock, desktop);
        maker->goZUR = &panel;
        stock.append({{"Ciskar", new_car.vin}});
        stock.append({{"Ciskar", firms_van.vin}, {"comiseyear", "2023"}, {"VUZ_ID", "310459"}});
        stock.append({{"Ciskar", "WVWZZZ1KZ9W123456"}});
        stock.append({{"Ciskar", "TFKAB21L7R007265"}});
        stock.append({{"Ciskar", unknown_vin}});
    }

    void fill()
    {
        // Still alive while the names are checked below, so the tables must have been closed by
        // the fill itself and not by the end of this cursor.
        UsedCursor console{host.tables};
        fill_stock_codes(*maker, console, [this](const QString& line) { lines << line; });
        // Each reply's tables are closed before the next car is asked for.
        for (const QString& name : console.names())
            EXPECT_FALSE(host.tables.is_open(name)) << name.toStdString();
    }

    std::optional<Workstation> maker;
    Table stock = make_table(table_paths::stock);
    QStringList lines;
};

TEST_F(StockCodes, EachCarOfTheMakersWithoutACommissionYearIsFilledFromItsOwnReply)
{
    // A table of the same name that somebody left open fills nothing.
    host.tables.create("x_GetCarPriceDetail", Layout{fields::text("Commission", 6), fields::text("ComYea", 4)})
        .append({{"Commission", "999999"}, {"ComYea", "1999"}});
    // The first car's reply has an error and no data, which leaves the planted row 999999 of 1999
    // as the only thing that could be picked up by mistake.
    service.script("GetCarPriceDetail", Response::code(-5, "Vůz je blokován"));
    user.answer("Doplnit kódy do dat nových vozidel?", Choice::yes);
    fill();
    EXPECT_THAT(lines_of(stock, {"comiseyear", "VUZ_ID"}), ElementsAre(" ", "2023 310459", " ", " ", " "));
    host.tables.close("x_GetCarPriceDetail");

    user.answer("Doplnit kódy do dat nových vozidel?", Choice::yes);
    lines.clear();
    fill();

    EXPECT_THAT(lines_of(stock, {"comiseyear", "VUZ_ID", "zur_car_id"}),
                ElementsAre(QString{"2024 %1 %2"}.arg(new_car.commission).arg(new_car.id), "2023 310459 0", "  0",
                            "  0", "  0"));
    // The short VIN is counted in the total but not sent.
    EXPECT_THAT(lines, ElementsAre(QString{new_car.vin} + "     1 / 3", QString{unknown_vin} + "     2 / 3", ""));
    const std::vector<standin::Received> asked = service.received("GetCarPriceDetail");
    // Two cars are asked for in each of the two fills, so index 2 is the first car of the second
    // fill.
    ASSERT_EQ(asked.size(), 4U);
    EXPECT_EQ(asked[2].attribute("Zur:CarPriceDetail", "VIN"), new_car.vin);
    EXPECT_EQ(asked[2].attribute("Zur:CarPriceDetail", "Recalculate"), "1");
    EXPECT_TRUE(asked[2].inner.contains("encoding=\"Windows-1250\""));
}

// A question that ends without a choice counts as a refusal: nothing is sent, and the progress
// line is still cleared with an empty text.
TEST_F(StockCodes, NoAnswerChangesNothing)
{
    user.answer("Doplnit kódy do dat nových vozidel?", Choice::none);
    fill();
    EXPECT_THAT(service.received(), IsEmpty());
    EXPECT_THAT(lines, ElementsAre(""));
    EXPECT_EQ(user.boxes().at(0), (Message{"Doplnit kódy do dat nových vozidel?", Icon::question, "ZUR", 15s}));
}

} // namespace
} // namespace zur
