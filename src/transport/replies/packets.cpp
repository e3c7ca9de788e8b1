// The replies that describe a car's service: its service packets, the packet catalogues, the description of its
// configuration and the contracts recorded for it.

#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"

namespace zur {
namespace {

using namespace fields;

// VIN is the one field that this layout shares with those of the packets, so the car's other
// values cannot turn up in their rows.
const Layout x_GetCarSerPacSet{text("VIN", 17),        text("Brand", 1),      text("ModelKey", 6),  text("ColourId", 6),
                               text("ColourDesc", 25), text("MotorType", 10), text("MotSerNr", 20), text("MotorNr", 15),
                               text("GearBoxTyp", 15), text("GBSN", 20),      text("ProYea", 4),    text("TabPos", 3),
                               text("Fuel", 15)};

// Desc and Econ recur in the positions, and Desc in the restrictions too. The shared buffer knows
// a field by its name alone, so read_packet has to blank the packet's values before it reads the
// children.
const Layout x_SerPac{text("VIN", 17),       text("Cat", 15),  text("SpNR", 25), text("Desc", 150),
                      text("ViewDesc", 150), text("From", 10), text("To", 10),   text("Econ", 10)};

const Layout x_SerPacPos{text("VIN", 17),     text("Cat", 15), text("SpNR", 25),      integer("Ord"),
                         text("Type", 2),     text("Nr", 20),  numeric("QTY", 10, 2), text("Desc", 50),
                         text("TypeOil", 10), text("Econ", 10)};

const Layout x_SerPacRes{text("VIN", 17),       text("Cat", 15),       text("SpNR", 25),     text("Desc", 50),
                         text("MotorCode", 10), text("ModelCode", 6),  date("ProdDateFr"),   date("ProdDateTo"),
                         text("VIN4_6", 3),     text("VIN7_8", 2),     text("VIN10From", 1), text("VIN10To", 1),
                         text("VIN12_17Fr", 6), text("VIN12_17To", 6), text("GearBox", 6),   integer("ID")};

// No VIN here: a row is tied to its packet by Cat and SpNR, not to a car.
const Layout x_SerPacResPRN{text("Cat", 15), text("SpNR", 25), text("PRN", 3)};

const Layout x_PacketCatalogueVersion{text("Brand", 1), text("Code", 25), text("Descriptio", 150),
                                      date_time("TimeStamp"), text("Version", 10)};

const Layout x_PacketCatalogSet = x_PacketCatalogueVersion + Layout{integer("ID")};

const Layout x_PacketCatalogItem{text("Brand", 1), text("Code", 25), text("Key", 15), text("Value", 25),
                                 text("A1", 150),  text("A2", 150),  text("A3", 150), integer("ID")};

const Layout x_GetCarWarning{integer("WarningCod"), text("WarMes", 150)};

const Layout x_GetCarTechnicalData{integer("Number"), text("Name", 100), text("Value", 100)};

/// The packets of a car's description; the price detail makes a table of this name with more fields.
const Layout x_GetCarPackets{text("Type", 15), integer("Number"), text("PacketId", 4), text("PacketDesc", 250)};

// Alternativ is just wide enough for "false", which stands there until mark_alternatives rewrites
// it.
const Layout x_GetCarTCWhell{integer("Number"), text("Rim", 50), text("Pneu", 100), text("Alternativ", 5),
                             text("Note", 100)};

const Layout x_GetCarTCEmis{integer("Number"), text("Val", 50)};

const Layout x_GetCarDescriptionSet{text("Type", 25), text("Val", 100)};

const Layout x_GetCarOrdInfSet{integer("Number"), text("VIN", 17),    text("DealerNr", 5),   date("DateTo"),
                               integer("KmTo"),   date("CreateDate"), text("ContractTy", 4), text("Descriptio", 70)};

/// Blanks the buffer for every table of a reply, so that a record starts from nothing whatever the one before it held.
void blank_all(RecordReader& reader, std::initializer_list<Table> tables)
{
    for (const Table& table : tables)
        reader.blank(table);
}

/// The buffer's values of some fields, to be set again after each child of one parent.
class ParentValues {
public:
    ParentValues(const RecordReader& reader, const QStringList& fields)
    {
        for (const QString& field : fields)
            values_.emplace_back(field, reader.get(field));
    }

    void restore(RecordReader& reader) const
    {
        for (const auto& [field, value] : values_)
            reader.set(field, value);
    }

private:
    std::vector<std::pair<QString, Value>> values_;
};

QStringList field_names(const Table& table)
{
    QStringList names;
    for (const Field& field : table.layout().fields())
        names.append(field.name);
    return names;
}

// The tables are given by position and share one type, so a changed order of members still
// compiles but sends rows to the wrong table, unless the list in getcarservicepacketset changes
// with it.
struct PacketTables {
    Table cars, packets, positions, restrictions, numbers;
};

/// One packet of a car: its row, then its positions and restrictions, each with the car's VIN and the packet's keys.
void read_packet(RecordReader& reader, const XmlElement& packet, const Value& vin, const PacketTables& tables)
{
    // Set before the attributes are read, so that a packet without a VIN of its own still gets the
    // car's.
    reader.set("VIN", vin);
    reader.read_attributes(packet, tables.packets);
    reader.append(tables.packets);
    // Taken after the packet's attributes are read and before the blanking below, which wipes both
    // fields.
    const Value category = reader.get("Cat");
    const Value number = reader.get("SpNR");
    const auto set_keys = [&] {
        reader.set("VIN", vin);
        reader.set("Cat", category);
        reader.set("SpNR", number);
    };
    reader.blank(tables.packets);
    set_keys();

    // Recording a position blanks its whole layout, keys included, so the keys are set again after
    // each one. For a packet with Cat "A" and SpNR "1", a second position that does not repeat
    // them would otherwise be stored with both blank.
    for (const XmlElement& position : packet.all("Zur:Pos")) {
        reader.record(position, tables.positions);
        set_keys();
    }
    for (const XmlElement& restriction : packet.all("Zur:Res")) {
        reader.read_attributes(restriction, tables.restrictions);
        reader.append(tables.restrictions);
        // These rows take Cat and SpNR from the buffer, so they are written before the restriction
        // is blanked. Two Zur:PRN children give two rows that differ only in PRN.
        for (const XmlElement& pr_number : restriction.all("Zur:PRN")) {
            reader.set("PRN", pr_number.text());
            reader.append(tables.numbers);
        }
        reader.blank(tables.restrictions);
        set_keys();
    }
}

struct DescriptionTables {
    Table warnings, technical, packets, wheels, emissions, certificate;
};

/// Each item of the technical data starts from what the response set left, not from the item before it.
void read_technical_data(RecordReader& reader, const XmlElement& data, const Table& technical)
{
    // If the response set left Number 3, an item with Number 7 and a next one without any give 7
    // and 3, not 7 and 7.
    const ParentValues inherited{reader, field_names(technical)};
    for (const XmlElement& item : data.all("Zur:Item")) {
        reader.read_attributes(item, technical);
        reader.append(technical);
        reader.blank(technical);
        inherited.restore(reader);
    }
    // The last restore put the inherited values back. They are wiped here because the packets,
    // wheels and emissions have a Number too.
    reader.blank(technical);
}

/// The packets of each equipment group, by the group's name.
void read_equipment(RecordReader& reader, const XmlElement& packets, const Table& table)
{
    for (const XmlElement& group : packets.children()) {
        for (const XmlElement& packet : group.children()) {
            // Set before the attributes, so a packet's own Type attribute would win over the
            // group's name. It is set for each packet because the blanking below clears it.
            reader.set("Type", group.local_name());
            reader.read_attributes(packet, table);
            reader.append(table);
            reader.blank(table);
        }
    }
}

/// The first colour and certificate number, then the wheels and the emission standards of the certificate's groups.
void read_certificate(RecordReader& reader, const XmlElement& certificate, const DescriptionTables& tables)
{
    for (const QString type : {"TechnicalColour", "CertificateNumber"}) {
        if (const auto element = certificate.first("Zur:" + type)) {
            reader.read_attributes(*element, tables.certificate);
            // Set after the attributes, the other way round from the groups below, so that the row
            // bears this name whatever the element says.
            reader.set("Type", type);
            reader.append(tables.certificate);
            reader.blank(tables.certificate);
        }
    }
    for (const XmlElement& group : certificate.children()) {
        const QString name = group.local_name();
        // The group's name picks only the layout by which the attributes are converted; the table
        // for the row is picked after the reading, from Type. In a group "WheelsFront", an element
        // with the Type "EmissionsA" is typed by the wheels but stored with the emissions.
        const Table& typed_by = name.startsWith(u"Wheels") ? tables.wheels : tables.emissions;
        for (const XmlElement& element : group.children()) {
            reader.set("Type", name);
            reader.read_attributes(element, typed_by);
            // An attribute of that name may have taken the group's place.
            const QString type = reader.get("Type").text();
            const Table* table = type.startsWith(u"Wheels")      ? &tables.wheels
                                 : type.startsWith(u"Emissions") ? &tables.emissions
                                                                 : nullptr;
            if (table) {
                reader.append(*table);
                reader.blank(*table);
            }
        }
    }
}

/// "true" and "false" of the alternative wheels, as the viewers show them.
void mark_alternatives(const Table& wheels)
{
    // "true" becomes "V" and "false" an empty text; another value, or the same word in other
    // letter case, is left as it is.
    for (const TableRow& row : wheels.rows()) {
        const QString alternative = row["Alternativ"].trimmed();
        if (alternative == u"true" || alternative == u"false")
            wheels.update(row.number(), {{"Alternativ", alternative == u"true" ? "V" : ""}});
    }
    wheels.go_top();
}

} // namespace

void getcarservicepacketset(Reply& reply)
{
    // Without a return code or a packet set the method ends before it creates a table, so
    // UsedCursor gains no name either.
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CarServicePacketSet"))
        return;
    RecordReader reader{reply};
    // A braced list is evaluated from left to right, so the tables are also created, and listed in
    // UsedCursor, in this order.
    const PacketTables tables{reader.create("x_GetCarSerPacSet", x_GetCarSerPacSet),
                              reader.create("x_SerPac", x_SerPac), reader.create("x_SerPacPos", x_SerPacPos),
                              reader.create("x_SerPacRes", x_SerPacRes),
                              reader.create("x_SerPacResPRN", x_SerPacResPRN)};
    for (const XmlElement& car : document->all("Zur:CarServicePacketSet")) {
        // A car takes nothing from the car before it, with or without packets.
        blank_all(reader, {tables.cars, tables.packets, tables.positions, tables.restrictions, tables.numbers});
        reader.read_attributes(car, tables.cars);
        reader.append(tables.cars);
        const Value vin = reader.get("VIN");
        for (const XmlElement& packets : car.all("Zur:ServicePackets")) {
            for (const XmlElement& packet : packets.all("Zur:SP"))
                read_packet(reader, packet, vin, tables);
            reader.blank(tables.cars);
        }
    }
}

void getcarservicepacketcatalogversionsset(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CarServicePacketCatalogVersionsSet"))
        return;
    RecordReader reader{reply};
    // Created even if no Zur:SPCat follows; the caller then finds an empty table.
    const Table versions = reader.create("x_PacketCatalogueVersion", x_PacketCatalogueVersion);
    // Wherever they stand in the reply.
    for (const XmlElement& catalogue : document->all("Zur:SPCat"))
        reader.record(catalogue, versions);
}

void getcarservicepacketcatalogset(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CarServicePacketCatalogSet"))
        return;
    RecordReader reader{reply};
    const Table catalogues = reader.create("x_PacketCatalogSet", x_PacketCatalogSet);
    const Table items = reader.create("x_PacketCatalogItem", x_PacketCatalogItem);
    int ordinal = 0;
    for (const XmlElement& catalogue : document->all("Zur:CarServicePacketCatalogSet")) {
        // Counted before the test for the head, so the IDs can have gaps: of three catalogues with
        // the second one headless, the rows get 0 and 2.
        const int id = ordinal++;
        // A catalogue without its head gives no row, and is not read, so that it leaves nothing to the next one.
        const auto head = catalogue.first("Zur:SPCat");
        if (!head)
            continue;
        // The head is read second and overwrites what the catalogue says under the same name. ID
        // comes last, so that no attribute can replace it.
        reader.read_attributes(catalogue, catalogues);
        reader.read_attributes(*head, catalogues);
        reader.set("ID", id);
        reader.append(catalogues);
        // Blanking an item also clears Brand and Code, which it shares with the catalogue, so both
        // are put back for the next item.
        const ParentValues keys{reader, {"Brand", "Code"}};
        for (const XmlElement& item : catalogue.all("Zur:SPCatItem")) {
            reader.read_attributes(item, items);
            reader.set("ID", id);
            reader.append(items);
            reader.blank(items);
            keys.restore(reader);
        }
        reader.blank(catalogues);
    }
}

void getcardescriptionset(Reply& reply)
{
    // If the text does not parse at first, the second try turns every "&" into "+", entities
    // included: "A & B" is read as "A + B", and an entity stays as plain text behind a "+".
    const auto document = open_records(reply, {.archive_received = true, .ampersand_as_plus = true});
    if (!document || !document->first("Zur:CarDescriptionResponseSet"))
        return;
    RecordReader reader{reply};
    const DescriptionTables tables{
        reader.create("x_GetCarWarning", x_GetCarWarning),
        reader.create("x_GetCarTechnicalData", x_GetCarTechnicalData),
        reader.create("x_GetCarPackets", x_GetCarPackets),
        reader.create("x_GetCarTCWhell", x_GetCarTCWhell),
        reader.create("x_GetCarTCEmis", x_GetCarTCEmis),
        reader.create("x_GetCarDescriptionSet", x_GetCarDescriptionSet),
    };
    for (const XmlElement& description : document->all("Zur:CarDescriptionResponseSet")) {
        // What a response set says is carried into its own parts, and not into the next response set.
        blank_all(reader, {tables.warnings, tables.technical, tables.packets, tables.wheels, tables.emissions,
                           tables.certificate});
        // An attribute that the warnings lack, such as Number, is converted by the type of the
        // blank value held in the buffer, and waits there for the parts below.
        reader.read_attributes(description, tables.warnings);
        // One row for each response set, a blank one when it carries no warning.
        reader.append(tables.warnings);
        if (const auto data = description.first("Zur:TechnicalData"))
            read_technical_data(reader, *data, tables.technical);
        if (const auto packets = description.first("Zur:Packets"))
            read_equipment(reader, *packets, tables.packets);
        if (const auto certificate = description.first("Zur:TechnicalCertificate"))
            read_certificate(reader, *certificate, tables);
        reader.blank(tables.certificate);
    }
    mark_alternatives(tables.wheels);
}

void getcarorderinfoset(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CarOrderInfoSet"))
        return;
    RecordReader reader{reply};
    const Table contracts = reader.create("x_GetCarOrdInfSet", x_GetCarOrdInfSet);
    // The fields are blanked after each row, so a contract without DateTo gets a blank date, not
    // that of the contract before it.
    for (const XmlElement& contract : document->all("Zur:CarOrderInfoSet"))
        reader.record(contract, contracts);
}

} // namespace zur
