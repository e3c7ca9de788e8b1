/*
 * Checks how a host car record becomes the attributes of a ZUR request, how the model key is shown
 * and stored, and how HostCarRegister finds and writes cars in the host's table. The attribute
 * tests need no tables: a Record goes in and the finished XML text is compared. The Register tests
 * use the tables of the car fixture and watch the host's own opening, Vozid_EV, since a write may
 * share its buffer and must leave its record pointer in place. They also check that the private
 * opening VozidXX is closed again.
 */
#include "car/host_car.h"
#include "tests/car/car_fixture.h"

namespace zur {
namespace {

using testing::HasSubstr;
using testing::Not;

// A fixed day keeps the date limits exact; with the real clock the cases at 3000 and 3001 days
// would drift.
const Date today{2024, 7, 2};

/// The car element as a request carries it.
std::string element(const Record& car)
{
    // The element goes through the real XmlWriter, so the expected texts include its escaping.
    XmlWriter xml;
    xml.empty("Zur:CarDetailSet", car_attributes(car, today));
    return xml.text().trimmed().toStdString();
}

TEST(CarAttributes, FollowTheBrandLetter)
{
    // V_KOD2 "DG" has two uses. For letters S, V, N and A it ends the model key "5E3DG"; for C it
    // goes out as GearBoxTypeService; for F neither attribute is sent.
    const struct {
        int brand;
        // No value leaves V_kat out of the record, which is a different case from an empty V_kat.
        // Both give brand 10 the letter V, while "N1" turns it into N.
        std::optional<QString> category;
        QString letter;
        bool model_key;
        bool gearbox;
    } cases[] = {
        {16, {}, "C", false, true},   {18, {}, "S", true, false}, {10, {}, "V", true, false},
        {10, "N1", "N", true, false}, {10, "", "V", true, false}, {17, {}, "A", true, false},
        {99, {}, "F", false, false},
    };
    for (const auto& c : cases) {
        Record car{{"V_Znac_ID", c.brand}, {"V_KOD", "5E3"}, {"V_KOD2", "DG"}};
        if (c.category)
            car.set("V_kat", *c.category);
        SCOPED_TRACE(c.brand);
        EXPECT_EQ(brand_letter(car), c.letter);
        const std::string sent = element(car);
        EXPECT_THAT(sent, HasSubstr(("Fabrikat=\"" + c.letter + "\"").toStdString()));
        EXPECT_EQ(sent.find(R"(ModelKey="5E3DG")") != std::string::npos, c.model_key);
        EXPECT_EQ(sent.find(R"(GearBoxTypeService="DG")") != std::string::npos, c.gearbox);
    }
}

TEST(CarAttributes, ComeInTheirOrderEachEscapedOnce)
{
    // The values are chosen to be changed on the way. Double quotes become single ones, slashes in
    // the model become dashes, and the plate loses blanks, dash and slash. The engine number is
    // cut to 16 characters. The gearbox number is cut to 10 before escaping, so "&amp;" counts as
    // one character. V_EMISE lies 3001 days back and is left out.
    const Record car{{"V_Znac_ID", 16},
                     {"V_VIN", " TFKAB21L5P0041207 "},
                     {"V_SPZ", " 7B4-12/07 "},
                     {"V_BARVA", R"(Šedá "Grafit")"},
                     {"V_K_BARVA", "9T9T"},
                     {"V_MODEL", R"(Lipan 1.5\Komfort/Plus)"},
                     {"V_MOT", "FZ15 0482131234567890"},
                     {"V_PROVED", "FZ15X"},
                     {"V_KOD2", "M6"},
                     {"V_PREVOD", "MQ6 1174&AB"},
                     {"V_STK", Date{2027, 5, 12}},
                     {"V_EMISE", today.addDays(-3001)},
                     {"V_OBSAH", "1498 cm3"},
                     {"V_VYKON", "110"},
                     {"V_MODELR", "2023"}};
    EXPECT_EQ(element(car), R"(<Zur:CarDetailSet Fabrikat="C" VIN="TFKAB21L5P0041207" LicencePlate="7B41207" )"
                            R"(ColorMemo="Šedá 'Grafit'" Color="9T9T" Model="Lipan 1.5-Komfort-Plus" )"
                            R"(MotorSerialNr="FZ15 04821312345" MotorTypeService="FZ15" GearBoxTypeService="M6" )"
                            R"(GearBoxSerialNr="MQ6 1174&amp;A" TechnicalInspectionExpired="2027-05-12" )"
                            R"(EngineDisplacement="1498 cm3" EngineRating="110" ProductionYear="2023"/>)");
}

TEST(CarAttributes, LeaveOutWhatIsEmptyAndNumbersAndDatesBeyondTheirLimits)
{
    // The cases sit on both sides of the limits. Displacement is sent from 600 to 8000, and dates
    // up to 3000 days from today in either direction. A text that is no number, such as "rok", is
    // left out like a value beyond its limit.
    const struct {
        const char* field;
        Value value;
        const char* attribute;
        bool sent;
    } cases[] = {
        {"V_OBSAH", "599", "EngineDisplacement", false},
        {"V_OBSAH", "600", "EngineDisplacement", true},
        {"V_OBSAH", "8000", "EngineDisplacement", true},
        {"V_OBSAH", "8001", "EngineDisplacement", false},
        {"V_VYKON", "29", "EngineRating", false},
        {"V_VYKON", " 500", "EngineRating", true},
        {"V_MODELR", "1979", "ProductionYear", false},
        {"V_MODELR", "2030", "ProductionYear", true},
        {"V_MODELR", "2031", "ProductionYear", false},
        {"V_MODELR", "rok", "ProductionYear", false},
        {"V_STK", today.addDays(-3000), "TechnicalInspectionExpired", true},
        {"V_STK", today.addDays(3001), "TechnicalInspectionExpired", false},
        {"V_EMISE", today.addDays(3000), "EmissionsDate", true},
        {"V_SPZ", "   ", "LicencePlate", false},
        // A plate that the host has goes out even when nothing of it is left.
        {"V_SPZ", " - / ", "LicencePlate", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + (" " + c.value.text()).toStdString());
        const std::string sent = element({{"V_Znac_ID", 16}, {c.field, c.value}});
        // The blank before the name and the equals sign after it make the search match a whole
        // attribute name, not the end of a longer one.
        EXPECT_EQ(sent.find(std::string{" "} + c.attribute + "=") != std::string::npos, c.sent) << sent;
    }
}

TEST(ModelKey, IsShownAndStoredByTheBrandOfTheCar)
{
    // With the prefix TFK the first car's key is V_DRUH plus V_KOD, and the other car's is V_KOD
    // plus V_KOD2. An empty prefix marks no car as the maker's, so the first car then reads
    // "21K4PM6".
    const Record makers{{"V_VIN", "TFKAB21L5P0041207"}, {"V_DRUH", "LP"}, {"V_KOD", "21K4"}, {"V_KOD2", "PM6"}};
    const Record other{{"V_VIN", "WVWZZZ1KZAW000001"}, {"V_DRUH", "LP"}, {"V_KOD", "1K1"}, {"V_KOD2", "BX4"}};
    EXPECT_EQ(host_model_key(makers, "TFK"), "LP21K4");
    EXPECT_EQ(host_model_key(other, "TFK"), "1K1BX4");
    EXPECT_EQ(host_model_key(makers, ""), "21K4PM6");
    // The result holds just the two fields of that brand's form. A write based on it therefore
    // leaves the third field of the record as it was.
    EXPECT_EQ(stored_model_key("LP21E4", true), (Record{{"V_DRUH", "LP"}, {"V_KOD", "21E4"}}));
    EXPECT_EQ(stored_model_key("1K1BX4", false), (Record{{"V_KOD", "1K1"}, {"V_KOD2", "BX4"}}));
    // The digits at the start count and the rest is ignored; an empty key gives 0, which stands
    // for no link.
    EXPECT_EQ(zur_car_id({{"V_KEY", "500101 x"}}), 500101);
    EXPECT_EQ(zur_car_id({{"V_KEY", ""}}), 0);
}

class Register : public CarTest {
protected:
    HostCarRegister cars_{station};
};

TEST_F(Register, FindsTheCarByIdElseByVinAndKeepsTheFailedSearchByIdInItsCode)
{
    const int first = add_car({{"V_KEY", "500101"}});
    add_car({{"V_VIN", "TFKCD34S8P0058331"}});

    const LoadedCar by_id = cars_.load(first, "");
    ASSERT_TRUE(by_id.car);
    EXPECT_EQ((*by_id.car)["V_KEY"].trimmed(), "500101");
    EXPECT_EQ(by_id.ErrCode, 0);

    // Id 99 does not exist, so the VIN decides, and its trailing blank does no harm. The code
    // stays -97 although a car was found, so callers must test car and not ErrCode to learn
    // whether there is one.
    const LoadedCar by_vin = cars_.load(99, "TFKCD34S8P0058331 ");
    ASSERT_TRUE(by_vin.car);
    EXPECT_EQ((*by_vin.car)["V_ID"].integer(), 2);
    EXPECT_EQ(by_vin.ErrCode, -97);
    EXPECT_EQ(by_vin.ErrMessage, "Vozidlo nenalezeno - V_ID");

    const LoadedCar none = cars_.load(99, "TFKZZ99Z9Z0999999");
    EXPECT_FALSE(none.car);
    EXPECT_EQ(none.ErrMessage, "Vozidlo nenalezeno - VIN");
    // Id 0 with an empty VIN must find nothing, rather than some record whose VIN happens to be
    // empty.
    EXPECT_FALSE(cars_.load(0, "").car);
    // The private opening is gone again.
    EXPECT_FALSE(host.tables.is_open("VozidXX"));
}

TEST_F(Register, WritesIntoTheHostsOwnBufferAndPutsItsPointerBack)
{
    add_car({});
    const int second = add_car({{"V_VIN", "TFKCD34S8P0058331"}});
    const OpenTable hosts = host.tables.open(register_path(), "Vozid_EV");
    hosts.set_buffered(true);
    // The host stands on record 1 while the write below goes to record 2. The pointer has to be
    // back on 1 afterwards, or the host's next change would hit the wrong car.
    hosts.go_top();
    hosts.update({{"V_SPZ", "1A2 3456"}}); // the host's own pending change

    const WrittenCar written = cars_.write(second, "TFKCD34S8P0058331", {{"V_KEY", "500102"}});
    EXPECT_TRUE(written.accepted);
    EXPECT_FALSE(written.private_opening);
    EXPECT_EQ(hosts.recno(), 1);
    // The commit takes the host's pending change along.
    EXPECT_EQ(car(second)["V_KEY"].trimmed(), "500102");
    EXPECT_EQ(car(1)["V_SPZ"].trimmed(), "1A2 3456");
    EXPECT_FALSE(host.tables.is_open("VozidXX"));
}

TEST_F(Register, TakesATextThatDiffersInOuterBlanksOnlyAsWrittenAndCommitsNothing)
{
    const int id = add_car({{"V_KEY", "    500101"}, {"V_MODEL", "Lipan"}});
    const OpenTable hosts = host.tables.open(register_path(), "Vozid_EV");
    hosts.set_buffered(true);
    hosts.go_top();
    hosts.update({{"V_SPZ", "1A2 3456"}}); // the host's own pending change

    // Both values equal the stored ones once trimmed, so nothing counts as changed.
    const WrittenCar written = cars_.write(id, samples::persons_car.vin, {{"V_KEY", "500101"}, {"V_MODEL", " Lipan "}});
    EXPECT_TRUE(written.accepted);
    EXPECT_FALSE(written.changed);
    // The plate read here is still the old one, which shows that the host's pending change was not
    // committed along with a write that had nothing to do.
    EXPECT_EQ(car(id)["V_SPZ"].trimmed(), "7B4 1207");
}

TEST_F(Register, WritesOnlyTheRecordOfTheIdWhenTwoCarryOneVin)
{
    // Both cars get the fixture's default VIN, so the VIN alone cannot tell them apart.
    const int first = add_car({});
    const int second = add_car({});
    const OpenTable hosts = host.tables.open(register_path(), "Vozid_EV");
    hosts.go(first); // the host stands on the other record of the VIN

    EXPECT_TRUE(cars_.write(second, samples::persons_car.vin, {{"V_KEY", "500101"}}).accepted);
    EXPECT_EQ(car(first)["V_KEY"].trimmed(), "");
    EXPECT_EQ(car(second)["V_KEY"].trimmed(), "500101");

    // The id exists but carries another VIN. Both must agree before anything is written, so the
    // write is turned down and V_KEY stays empty.
    const WrittenCar other_vin = cars_.write(first, "TFKCD34S8P0058331", {{"V_KEY", "7"}});
    EXPECT_FALSE(other_vin.accepted);
    EXPECT_EQ(car(first)["V_KEY"].trimmed(), "");
}

TEST_F(Register, KeepsWhatTheTableRefusesAndWritesTheRestAndTheFallbackFile)
{
    const int id = add_car({});
    const Table other = cars();
    // The row is locked through a separate opening, so the register's own attempt to write it
    // meets a real conflict.
    const auto lock = other.try_lock_row(id);
    ASSERT_TRUE(lock);
    // Without patience the lock attempt gives up at once instead of making the test wait.
    host.tables.patience = Duration{0};

    const WrittenCar written = cars_.write(id, samples::persons_car.vin, {{"V_KEY", "500101"}});
    // Accepted means that the record was found and matched, not that each field went in. The
    // caller has to ask refused_field, and can then leave the id in the fallback file, which is
    // named after the car's record id.
    EXPECT_TRUE(written.accepted);
    EXPECT_TRUE(written.private_opening);
    EXPECT_TRUE(written.refused_field("V_KEY"));

    ASSERT_TRUE(cars_.write_fallback(id, 500101));
    EXPECT_EQ(read_text_file(file(join_path(host.system.cfn_systemroot, "106\\1.ZUR"))), "500101");
}

TEST_F(Register, LooksTheUsersIdUpOnlyForAHolderWithOneWhenAsked)
{
    // Only the lessor has a ZUR id. The last argument decides whether it is looked up: true leaves
    // user at 0, false yields 700103.
    host.system.zur_customer_ids = {{lessor, 700103}};
    EXPECT_EQ(zur_customer_ids(host.system, holder, lessor, true).user, 0);
    const ZurCustomerIds independent = zur_customer_ids(host.system, holder, lessor, false);
    EXPECT_EQ(independent.holder, 0);
    EXPECT_EQ(independent.user, 700103);
    EXPECT_TRUE(independent.available);

    // Ids of 0 alone do not tell a customer without an id from relations that could not be read;
    // available makes that difference.
    host.system.relations_available = false;
    EXPECT_FALSE(zur_customer_ids(host.system, holder, lessor, false).available);
}

} // namespace
} // namespace zur
