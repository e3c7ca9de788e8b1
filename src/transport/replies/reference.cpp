// The replies of ZUR's configurations and commissions, its version, its code books and its dealers.

#include "transport/replies/decoding.h"
#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"
#include "transport/replies/result_tables.h"

namespace zur {
namespace {

using namespace fields;
using namespace result_tables;

// A column is filled from the buffer's value of the same name, so renaming a field here leaves it
// blank unless the reader's naming yields the new name too. No name is longer than ten characters.
// InterierId is set from InteriorId before a row is appended.
const Layout x_GetConfigCommissSet{
    integer("Number"),     text("IDC", 10),    text("OrgId", 5),     date("DateConfig"),
    text("CustName", 70),  integer("CarId"),   text("ComBID", 3),    text("ComYea", 4),
    text("ComId", 6),      integer("CustId"),  text("ColourId", 4),  text("InterierId", 2),
    text("InteriorId", 2), text("ModelId", 6), text("ModelYear", 4), text("ModKeyVer", 1),
};

const Layout x_GetConOrComDet{
    integer("Number"),       text("IDC", 10),        date("DateConfig"),
    text("CustName", 70),    text("CFN", 30),        text("CustPhone", 20),
    text("CustEmail", 60),   integer("CarId"),       text("CBID", 3),
    text("ComYea", 4),       text("Commission", 6),  text("ColourId", 4),
    text("ColourDesc", 100), text("ColourPric", 15), currency("IntPri"),
    text("InteriorId", 2),   text("IntDes", 100),    text("ClassId", 2),
    text("ClassDescr", 100), text("ModelId", 6),     text("ModelDescr", 100),
    text("ModelPrice", 25),  text("ModelYear", 4),   text("MKV", 1),
    date("PriceDate"),       date("PriceDateT"),     text("Currency", 3),
    text("DDP", 3),          text("PlanWeek", 7),    text("Destinatio", 3),
    integer("CustId"),       text("OrgId", 5),       text("GearBoxTyp", 50),
    text("EngDis", 10),      text("EngineRati", 10), text("BranchId", 1),
    text("BranchDesc", 150), integer("MAI"),         text("MAD", 16),
    date("DateEmi"),         date("DZP8"),           date("DateExp"),
};

const Layout x_GetConCarPackets{text("Type", 15),        integer("Number"),   text("PacketId", 4),
                                text("PacketDesc", 250), text("Currency", 5), currency("PackagePri")};

const Layout x_GetVersionInfo{integer("Number"),    text("zurVersion", 30), text("level", 15), text("server", 15),
                              text("database", 45), text("Enc", 10),        text("XML", 10),   text("Ver", 15)};

const Layout x_ClientInfo{text("clientType", 20), text("clientTitl", 50)};

// Here clientType has the name and width it has in x_ClientInfo, because a function that gives
// none takes the value its client left in the buffer.
const Layout x_ClientFunc{text("clientType", 20), integer("Number"), text("Name", 20), integer("ID")};

const Layout x_CodeBook{integer("Number"), text("code", 30), text("Descriptio", 50), text("Language", 2),
                        text("Detail", 30)};

const Layout x_GetDealers{
    integer("Number"),    text("OrgCountry", 3), text("OrgId", 5),      text("OrgTyp", 1),      text("OrgName", 30),
    text("OrgName2", 30), text("MarkId", 1),     integer("RegionId"),   text("RegionDesc", 70), text("TerritoryI", 1),
    text("TerDes", 100),  text("ParOrgCou", 3),  text("ParentOrgI", 5), text("ICO", 10),        text("DIC", 14),
    text("EUDIC", 14),    text("DTKVPS", 1),     text("DSKVPS", 1),
};

// NumbO is the organisation's number and Number the address's own. One buffer serves both tables,
// so the two numbers need different names.
const Layout x_Adress{integer("NumbO"),   integer("Number"), integer("ATI"),      text("ATD", 150),
                      text("Street", 70), text("City", 50),  text("ZipCode", 10), text("Country", 3)};

/// The error and warning sets name the commission in full: "CommissionBID" is to fill `ComBID`, not `CBID`.
QString commission_named(QString name)
{
    // The replacement works on this function's own copy of the name and has to come before
    // convuppe shortens it: CommissionBID is first turned into ComBID. It is case-sensitive and
    // applies to every occurrence.
    return convuppe(name.replace(QLatin1String{"Commission"}, QLatin1String{"Com"}));
}

/// Only the first set of the first container of that name is read.
void read_first_set(RecordReader& reader, const XmlElement& detail, const QString& container, const QString& set,
                    const Table& table)
{
    // When the container or its set is missing, no row is appended and the buffer stays as it was.
    const auto sets = detail.first(container);
    const auto first = sets ? sets->first(set) : std::nullopt;
    if (!first)
        return;
    reader.read_attributes(*first, table, commission_named);
    reader.append(table);
    reader.blank(table);
}

} // namespace

void getconfigorcommissionset(Reply& reply)
{
    const auto document = open_records(reply, {.ampersand_as_plus = true});
    // Without such an element the method ends before it makes a table, so UsedCursor gets no name
    // from it.
    if (!document || !document->first("Zur:GetConfigOrCommissionSet"))
        return;
    RecordReader reader{reply};
    const Table configurations = reader.create("x_GetConfigCommissSet", x_GetConfigCommissSet);
    for (const XmlElement& configuration : document->all("Zur:GetConfigOrCommissionSet")) {
        reader.read_attributes(configuration, configurations);
        // The search window knows the interior under the older spelling.
        reader.set("InterierId", reader.get("InteriorId"));
        // The row is copied from the buffer at this point, so InterierId has to be set before it,
        // and after the attributes that may bring a new InteriorId.
        reader.append(configurations);
        // Without this, a configuration that gives no ColourId would show that of the
        // configuration before it.
        reader.blank(configurations);
    }
}

void getconfigorcommissiondetail(Reply& reply)
{
    const auto document = open_records(reply, {.archive_received = true, .ampersand_as_plus = true});
    if (!document || !document->first("Zur:GetConfigOrCommissionDetail"))
        return;
    RecordReader reader{reply};
    // All four tables are made before the first detail, so they exist, empty, even when no packet,
    // error or warning comes. Making a table also blanks its fields in the shared buffer, Number
    // among them, so doing it inside the loop would wipe values just read from the detail.
    const Table details = reader.create("x_GetConOrComDet", x_GetConOrComDet);
    const Table warnings = reader.create("x_GetWarnings", x_GetWarnings);
    const Table packets = reader.create("x_GetConCarPackets", x_GetConCarPackets);
    const Table errors = reader.create("x_GetErrors", x_GetErrors);
    for (const XmlElement& detail : document->all("Zur:GetConfigOrCommissionDetail")) {
        reader.read_attributes(detail, details);
        reader.append(details);
        // The packets, errors and warnings take what their detail left in the buffer.
        if (const auto container = detail.first("Zur:Packets")) {
            for (const XmlElement& packet : container->all("Zur:Packet")) {
                // Type is set again for each packet, because recording the one before blanked it.
                // It goes in ahead of the packet's attributes, so an attribute that names the same
                // field replaces it.
                reader.set("Type", container->local_name());
                // Recording blanks the six packet fields after the row, including Number and
                // Currency, which the detail has too. If the detail's Currency is EUR and two
                // packets give none, the first row gets EUR and the second a blank.
                reader.record(packet, packets);
            }
        }
        // Errors and warnings share Number, ComBID, ComYear and ComID. The buffer is blanked after
        // the error row, so an error's commission does not pass into the warning row.
        read_first_set(reader, detail, "Zur:Errors", "Zur:ErrorSet", errors);
        read_first_set(reader, detail, "Zur:Warnings", "Zur:WarningSet", warnings);
        // A detail takes nothing from the one before it.
        reader.blank(details);
    }
}

void getversioninfo(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:VersionInfo"))
        return;
    RecordReader reader{reply};
    const Table versions = reader.create("x_GetVersionInfo", x_GetVersionInfo);
    const Table clients = reader.create("x_ClientInfo", x_ClientInfo);
    const Table functions = reader.create("x_ClientFunc", x_ClientFunc);
    for (const XmlElement& version : document->all("Zur:VersionInfo")) {
        reader.read_attributes(version, versions);
        reader.append(versions);
        // Each function keeps the `clientType` of its client, by which the version window links the two.
        for (const XmlElement& client : version.all("Zur:ClientInfo")) {
            reader.read_attributes(client, clients);
            // The clients table is not blanked after its row, since that would clear clientType
            // before the functions are read.
            reader.append(clients);
            for (const XmlElement& function : client.all("Zur:Function")) {
                reader.read_attributes(function, functions);
                // Blanking the functions table here would clear clientType as well, and a client's
                // second function would lose its link.
                reader.append(functions);
            }
        }
        // This resets Number, which the functions share, but leaves clientType and clientTitl
        // standing until another client sets them.
        reader.blank(versions);
    }
}

void getcodebook(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CodeBook"))
        return;
    RecordReader reader{reply};
    const Table entries = reader.create("x_CodeBook", x_CodeBook);
    // The buffer is blanked after each entry, so one without a Detail gets a blank and not the
    // value before it.
    for (const XmlElement& entry : document->all("Zur:CodeBook"))
        reader.record(entry, entries);
}

void getdealers(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:Organization"))
        return;
    // The second line of the name has a field of its own, which the capitals would make "ON2".
    RecordReader reader{reply, [](const QString& name) { return name == u"OrgName2" ? name : convuppe(name); }};
    const Table dealers = reader.create("x_GetDealers", x_GetDealers);
    const Table addresses = reader.create("x_Adress", x_Adress);
    for (const XmlElement& organization : document->all("Zur:Organization")) {
        reader.read_attributes(organization, dealers);
        // The dealer windows find an organisation's addresses by its number.
        reader.set("NumbO", reader.get("Number"));
        // The dealer's row has to be appended before the addresses are read, because they write
        // their own values into Number.
        reader.append(dealers);
        // Keeping NumbO out of the blanking gives every address of the organisation the same link:
        // with Number 7 and three addresses, all three rows carry NumbO 7.
        for (const XmlElement& address : organization.all("Zur:Address"))
            reader.record(address, addresses, {"NumbO"});
        // NumbO is no field of this table and stays, but the next organisation sets it anew from
        // its own Number, which is blank if it gives none.
        reader.blank(dealers);
    }
}

} // namespace zur
