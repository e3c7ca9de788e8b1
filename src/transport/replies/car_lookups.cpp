// The replies of ZUR's car look-ups: a car's master data, its price detail, the cars found, those of a customer and
// those on their way to the dealer.

#include "transport/replies/decoding.h"
#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"
#include "transport/replies/result_tables.h"

namespace zur {
namespace {

using namespace fields;
using namespace result_tables;

/// A car: what identifies it and what workshops have entered, then its state as produced, and its driver.
const Layout x_GetCarDetail =
    Layout{integer("Number"),      integer("CarId"),    text("Fabrikat", 1), text("VIN", 17),  text("Model", 50),
           text("ColorMemo", 50),  text("Color", 6),    text("MSN", 16),     text("MTS", 4),   text("MNS", 16),
           text("LicencePla", 10), text("ModelKey", 6), date("DateSold"),    text("GBSN", 10), text("GBTS", 4),
           text("GBNS", 20),       date("TIL"),         date("EmiDat"),      date("TIE")} +
    Layout{text("MotorType", 25), text("MotorNr", 25), text("GearBoxTyp", 50), text("GBDaiP", 50),
           text("GBDatP", 50),    text("EngDis", 4),   text("EngineRati", 3),  text("ProYea", 4),
           text("ModelYear", 4),  text("DFN", 30),     text("DLN", 71),        text("DriverEmai", 60),
           text("DriverPhon", 20)};

/// The fields of a car's master data that those names give, in this order.
Layout car_fields(const QStringList& names)
{
    std::vector<Field> fields;
    for (const QString& name : names)
        fields.push_back(x_GetCarDetail.field(name));
    return Layout{std::move(fields)};
}

const Layout x_GetCarSet = car_fields({"Number", "CarId", "Fabrikat", "VIN", "Model", "ColorMemo", "Color", "MSN",
                                       "LicencePla", "ModelKey", "DateSold", "GBSN", "TIL", "EmiDat", "TIE"});

/// A customer's cars, each with the kind of the customer's tie to it.
const Layout x_GetCarForCus = x_GetCarSet + Layout{integer("TypeID"), text("TypDes", 20)};

const Layout x_GetCarPriceDetail{
    integer("Number"),      integer("CarId"),        text("VIN", 17),        text("Language", 2),
    text("MotorType", 25),  text("MotorNr", 25),     text("LogBook", 8),     text("Country2", 2),
    text("BID", 3),         text("OrgId", 5),        text("DOI", 5),         text("ComYea", 4),
    text("Commission", 6),  date("DateEmi"),         date("DZP8"),           date("DateZP8"),
    date("DateExp"),        date("DateInv"),         text("ColourId", 4),    text("ColourDesc", 100),
    text("InteriorId", 2),  text("IntDes", 100),     text("ClassId", 2),     text("ClassDescr", 100),
    text("ModelId", 6),     text("ModelDescr", 100), text("BranchId", 1),    text("BranchDesc", 50),
    text("EngDis", 10),     text("EngineRati", 10),  text("SDN", 14),        text("ConFam", 1),
    text("FCRN", 10),       text("PriceGroup", 3),   date("PriceDate"),      text("Currency", 3),
    currency("ModelPrice"), currency("ModelCost"),   currency("ColourPric"), currency("ColourCost"),
    currency("DisPri"),     currency("TCT"),         currency("TCR"),        currency("InsCos"),
    currency("OtherCost"),  currency("ChargeCost"),  currency("ExchangeCo"), text("DDP", 3),
    text("ModelYear", 4),   text("MKV", 1),          text("WCA", 20),        text("WCC", 25),
    date("WCustValid"),     text("GearBoxTyp", 50),  text("GBDaiP", 50),     text("GBDatP", 10),
    integer("MAI"),         text("MAD", 16),         date("DateOrder"),
};

/// The packets of a price detail. The packets of a car's description have a table of this name with fewer fields.
const Layout x_GetCarPackets{text("Type", 15),        integer("Number"),      text("PacketId", 4),
                             text("PacketDesc", 250), text("PriceGroup", 3),  date("PriceDate"),
                             text("Currency", 5),     currency("PackagePri"), currency("PackageCos")};

const Layout x_GetCustomers{integer("Number"), integer("CustId"), integer("TypeID"), text("TypDes", 100),
                            date("ValidFrom")};

/// A car's own attributes. The two gearbox production values would both shorten to "GBDP", and the country of sale
/// would not keep its name.
QString car_naming(const QString& name)
{
    if (name == u"GearBoxDailyProd")
        return "GBDaiP";
    if (name == u"GearBoxDateProd")
        return "GBDatP";
    if (name == u"Country2")
        return "Country2";
    return convuppe(name);
}

/// An error or a warning names its commission "Com", so that "CommissionYear" fills "ComYear".
QString commission_naming(QString name)
{
    return convuppe(name.replace("Commission", "Com"));
}

/// One row for each element of that name, in a table made only when there is one.
void read_cars(Reply& reply, const QString& element, const QString& name, const Layout& layout,
               const RecordReader::Naming& naming = {})
{
    const auto document = open_records(reply);
    if (!document || !document->first(element))
        return;
    RecordReader reader{reply, naming};
    const Table cars = reader.create(name, layout);
    for (const XmlElement& car : document->all(element))
        reader.record(car, cars);
}

/// The first `set` inside the first `container` of a price detail, as one row.
void read_first(RecordReader& reader, const XmlElement& detail, const QString& container, const QString& set,
                const Table& table, const RecordReader::Naming& naming)
{
    const auto holder = detail.first(container);
    const auto record = holder ? holder->first(set) : std::nullopt;
    if (!record)
        return;
    reader.read_attributes(*record, table, naming);
    reader.append(table);
    reader.blank(table);
}

/// The tables of a price detail, in the order of their making.
struct PriceTables {
    Table prices;
    Table warnings;
    Table customers;
    Table packets;
    Table errors;
};

/// One price detail with what it holds. Its values stay in the buffer while its packets, errors, warnings and
/// customers are read, so that the first packet shows the detail's price list where it names none of its own.
void read_price_detail(RecordReader& reader, const XmlElement& detail, const PriceTables& tables)
{
    reader.read_attributes(detail, tables.prices);
    if (detail.has_attribute("DateZP8"))
        reader.set("DateZP8", reader.get("DZP8"));
    reader.append(tables.prices);

    if (const auto container = detail.first("Zur:Packets")) {
        for (const XmlElement& packet : container->all("Zur:Packet")) {
            reader.set("Type", container->local_name());
            reader.record(packet, tables.packets);
        }
    }
    read_first(reader, detail, "Zur:Errors", "Zur:ErrorSet", tables.errors, commission_naming);
    read_first(reader, detail, "Zur:Warnings", "Zur:WarningSet", tables.warnings, commission_naming);
    read_first(reader, detail, "Zur:Customers", "Zur:CustomerSet", tables.customers, convuppe);
    // A further detail shows none of this one's values.
    reader.blank(tables.prices);
}

} // namespace

void getcardetail(Reply& reply)
{
    read_cars(reply, "Zur:CarDetailSet", "x_GetCarDetail", x_GetCarDetail, car_naming);
}

void getcarset(Reply& reply)
{
    read_cars(reply, "Zur:CarSet", "x_GetCarSet", x_GetCarSet);
}

void getcarsforcustomer(Reply& reply)
{
    read_cars(reply, "Zur:CarSet", "x_GetCarForCus", x_GetCarForCus);
}

void getcarsonroad(Reply& reply)
{
    read_cars(reply, "Zur:NewCar", "x_GetCarsOnRoad", x_GetCarsOnRoad);
}

void getcarpricedetail(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CarPriceDetailSet"))
        return;
    RecordReader reader{reply, car_naming};
    const PriceTables tables{.prices = reader.create("x_GetCarPriceDetail", x_GetCarPriceDetail),
                             .warnings = reader.create("x_GetWarnings", x_GetWarnings),
                             .customers = reader.create("x_GetCustomers", x_GetCustomers),
                             .packets = reader.create("x_GetCarPackets", x_GetCarPackets),
                             .errors = reader.create("x_GetErrors", x_GetErrors)};
    for (const XmlElement& detail : document->all("Zur:CarPriceDetailSet"))
        read_price_detail(reader, detail, tables);
}

} // namespace zur
