#include "standin/host/tables.h"

namespace zur::standin {
namespace {

using namespace fields;

/// A host id: a whole number that may be negative, as the host's user ids are.
Field id(QString name)
{
    // Ten places hold up to 9999999999, or -999999999 as the minus sign takes a place. That is
    // beyond a 32-bit integer, so code that reads an id needs 64 bits, as the main screen does
    // with toLongLong.
    return numeric(std::move(name), 10);
}

/// A price with hellers.
Field money(QString name)
{
    // The twelve places of a DBF number include the point and the two decimals, which leaves nine
    // for whole crowns: 999999999.99 is the largest amount. The two decimals also make the main
    // screen show 1500 as 1500,00.
    return numeric(std::move(name), 12, 2);
}

// The component's own, in 016\Free.

/// The queue of outgoing requests. Record numbers are the rows' identity, so nothing ever packs it.
const Layout queue = Layout{date_time("DT_ADD"),
                            id("UZ_ADD"),
                            text("Sluzba", 3),
                            id("Z_ID"),
                            id("V_ID"),
                            text("CZAK", 20),
                            id("ID_DOkl"),
                            memo("AddParam"),
                            text("cesta_dat", 120),
                            logical("isOK"),
                            date_time("dt_OK"),
                            id("Uz_OK"),
                            id("ZUR_CustID"),
                            id("ZUR_CarID"),
                            date_time("lastcom"),
                            numeric("Poradi", 2),
                            date_time("dt_err"),
                            id("Uz_err"),
                            id("ErrorCode"),
                            text("ErrorMess", 250)}
                         .tagged("isOK", {"isOK"});

/// How each establishment connects to ZUR.
const Layout connection_settings{
    id("f_id"),           text("OrgId", 10),     text("ClientId", 32), text("Certificat", 100),
    text("p_korvel", 10), numeric("p_flags", 5), numeric("npc", 10)};

// The mirror of the fleet contracts.
const Layout contract_head{integer("ContractId"), text("Nr", 25),       text("State", 25),    date("ValidFrom"),
                           date("ValidTo"),       integer("VersionId"), integer("VersionNr"), date("VVF"),
                           integer("CCI"),        text("ConIC", 10),    text("ConName", 55)};
// Has no columns of its own and carries just a tag, to be joined with + to layouts that contain
// ContractId. Tag and column names differ in the case of their last letter.
const Layout contract_key = Layout{}.tagged("ContractID", {"ContractId"});
// The same tag name as in contract_key but a longer key, so that models 1 and 2 of contract 5 have
// different keys, (5, 1) and (5, 2), and stand next to each other in the index.
const Layout model_key = Layout{}.tagged("ContractID", {"ContractId", "M_ID"});
// The operands give the column order: the eleven of contract_head, then isupd. A change to
// contract_head alters this table and the details table alike.
const Layout fleet_contracts = contract_head + Layout{integer("isupd")} + contract_key;
// The two extra numbers stand between the common head and isupd, which makes fourteen columns and
// keeps isupd last, as in the other fleet tables.
const Layout fleet_contract_details =
    contract_head + Layout{integer("OHTBA"), integer("OVP"), integer("isupd")} + contract_key;
// The key is the contract alone. Several lessors of one contract would have equal keys, so a
// search by the tag leads to the contract's rows and L_Customer has to be compared afterwards.
const Layout fleet_lessors =
    Layout{integer("ContractId"), integer("L_Customer"), text("L_IC", 10), text("L_Name", 55), integer("isupd")} +
    contract_key;
// The lessors' shape with the prefix A_. The widths of 10 and 55 equal those of ConIC and ConName
// in contract_head, so a number or name that fits there fits here.
const Layout fleet_customers =
    Layout{integer("ContractId"), integer("A_Customer"), text("A_IC", 10), text("A_Name", 55), integer("isupd")} +
    contract_key;
// Each row carries both halves of model_key, the pair by which the equipment and accessories
// tables refer to a model. M_ID by itself is not the key, so a search needs the contract too.
const Layout fleet_models = Layout{integer("ContractId"), integer("M_ID"),  text("M_ModelKey", 10), text("M_CI", 55),
                                   integer("M_DR"),       integer("M_AEA"), integer("isupd")} +
                            model_key;
// The key extends the model's by the code, so the equipment of one model forms an unbroken run in
// the index: all rows starting with (5, 2) belong to model 2 of contract 5.
const Layout fleet_equipment =
    Layout{integer("ContractId"), integer("M_ID"), text("E_Code", 10), integer("isupd")}.tagged(
        "ContractID", {"ContractId", "M_ID", "E_Code"});
// Keyed like the equipment, with Z_Code in third place, but each row also has a text and a number
// of its own, Z_D and Z_DR.
const Layout fleet_accessories = Layout{integer("ContractId"), integer("M_ID"), text("Z_Code", 10),
                                        text("Z_D", 35),       integer("Z_DR"), integer("isupd")}
                                     .tagged("ContractID", {"ContractId", "M_ID", "Z_Code"});

// The service-packet catalogue.
const Layout packet_groups{text("Brand", 1), text("Code", 25), text("Descriptio", 150), date_time("TimeStamp"),
                           text("Version", 10)};
// Brand and Code have the same widths as in packet_groups, so the pair can be compared between the
// two tables without cutting either. One group can have many items, told apart by Key.
const Layout packet_items{text("Brand", 1), text("Code", 25), text("Key", 15), text("Value", 25),
                          text("A1", 150),  text("A2", 150),  text("A3", 150)};

/// The vehicle code list, in the order of the columns of its delivery file C_NV_TYP3.da0: the model key, its name,
/// model year, engine, power in kW, capacity in cm3, fuel, gearbox and list price in whole crowns.
const Layout vehicle_codes{text("TYP", 6),     text("NAZEV", 60),   text("MODROK", 4),
                           text("MOTOR", 10),  numeric("VYKON", 4), numeric("OBJEM", 5),
                           text("PALIVO", 10), text("PREVOD", 20),  numeric("CENA", 10)};

// The dealer directory, in the layouts of its replies.
const Layout dealers{integer("Number"),      text("OrgCountry", 3), text("OrgId", 5),    text("OrgTyp", 1),
                     text("OrgName", 30),    text("OrgName2", 30),  text("MarkId", 1),   integer("RegionId"),
                     text("RegionDesc", 70), text("TerritoryI", 1), text("TerDes", 100), text("ParOrgCou", 3),
                     text("ParentOrgI", 5),  text("ICO", 10),       text("DIC", 14),     text("EUDIC", 14),
                     text("DTKVPS", 1),      text("DSKVPS", 1)};
// Number has the same type as in the dealers' layout and is the column through which an address
// can be matched to its dealer. ZipCode is text, which keeps leading zeros and spaces.
const Layout dealer_addresses{integer("NumbO"),   integer("Number"), integer("ATI"),      text("ATD", 150),
                              text("Street", 70), text("City", 50),  text("ZipCode", 10), text("Country", 3)};

// The host's customers.

const Layout customers =
    Layout{auto_id("Z_ID"),   numeric("Z_PF", 2),      text("Z_Hledat", 60),    text("Z_ICO", 10),
           text("Z_DIC", 14), numeric("Z_DODAVAT", 1), numeric("Z_ODBERAT", 1), numeric("z_dnuspl", 3),
           id("uzi_id"),      id("Z_aproid"),          id("Z_hkoID"),           id("Z_NAHRID")}
        .tagged("Z_ICO", {"Z_ICO"})
        .tagged("Z_DIC", {"Z_DIC"});
// In these layouts auto_id stands on a table's own key and id on a reference: ZK_ID numbers the
// person, while Z_ID names the customer the person belongs to. A customer may have several rows
// here.
const Layout contact_persons{
    auto_id("ZK_ID"),      id("Z_ID"),           text("ZK_JMENO1", 30), text("ZK_PRIJMENI", 40), text("zk_titul1", 15),
    text("zk_titul2", 15), text("zk_oslov", 15), date("ZK_DatNar"),     numeric("zk_pohlavi", 1)};
// An address hangs on the customer, not on a contact person. The postal code is text, so a space
// or a leading zero in it survives.
const Layout addresses{auto_id("ZA_ID"),   id("Z_ID"),           text("Za_Firma1", 60), text("Za_Ulice1", 50),
                       text("Za_PSC", 10), text("Za_Misto", 40), text("Za_Stat", 3)};
// Phones refer to a contact person through zk_ID and have no customer column. To get from a
// customer to the phones takes two steps: Z_ID to the contact persons, then each ZK_ID to this
// table.
const Layout phones{auto_id("zs_id"),       id("zk_ID"),          numeric("zs_typ", 2),
                    numeric("zs_flags", 3), text("zs_nazev", 20), text("zs_spoj", 60)};
/// A value of a customer by its type: 5 the ZUR customer id, 6 the ZUR version in seconds since 2010.
const Layout relations{auto_id("ZR_ID"), id("Z_ID"), numeric("R_TYP", 3), numeric("R_ID", 12)};
/// Marketing consents: type 1 for brand id 260, 2 for 401.
const Layout consents{auto_id("ou_id"),       id("Z_ID"),          numeric("ou_typ", 2),
                      numeric("ou_value", 1), numeric("uz_CH", 4), text("ou_pozn_ext", 14)};
// Joins customers and categories many to many: a customer in three categories has three rows here.
// The pair is all there is, with no key of the row's own.
const Layout category_links{id("z_id"), id("zsk_id")};
// Code and name are stored once per category and reached through zsk_id, so renaming a category
// changes one row here and none of the links.
const Layout categories{id("zsk_id"), text("zsk_kod", 10), text("zsk_nazev", 40)};

// The host's cars.

const Layout cars = Layout{auto_id("V_ID"),
                           text("V_VIN", 20),
                           text("V_KEY", 12),
                           id("V_Z_ID"),
                           id("V_L_ID"),
                           numeric("V_L_Typ", 2),
                           date("V_L_OdDatum"),
                           date("V_L_DoDatum"),
                           text("v_Custcard", 12),
                           text("v_Vozidlo", 12),
                           numeric("V_Znac_ID", 5),
                           text("V_kat", 2),
                           text("V_SPZ", 10),
                           text("V_MODEL", 50),
                           text("V_BARVA", 30),
                           text("V_K_BARVA", 10),
                           text("V_DRUH", 2),
                           text("V_KOD", 4),
                           text("V_KOD2", 3),
                           date("V_DAT_PROD"),
                           text("V_VYKON", 5),
                           text("V_OBSAH", 5),
                           text("V_MODELR", 4),
                           text("V_MOT", 20),
                           text("V_PROVED", 10),
                           text("V_PREVOD", 20),
                           date("V_STK"),
                           date("V_EMISE"),
                           id("V_Z_ID_O"),
                           id("V_KO_ID"),
                           id("V_K_ID"),
                           text("v_Vyrobce", 30),
                           numeric("v_km_prod", 7),
                           date("v_dat_pr2")}
                        .tagged("V_ID", {"V_ID"})
                        .tagged("V_VIN", {"V_VIN"});

// The showroom.

const Layout stock{auto_id("Car_ID"),     text("Ciskar", 20), text("M_NAZEV", 50),
                   text("comiseyear", 4), text("VUZ_ID", 6),  integer("zur_car_id")};
// V_ID leads to the host's car and CARA_ID is the archive's own number, to which sold_equipment
// refers. ZUR_CAR_ID is an integer column, as in stock, while the queue keeps its ZUR_CarID as a
// ten-place number.
const Layout sold_cars{id("CARA_ID"),        id("V_ID"),        integer("ZUR_CAR_ID"), text("CISKAR", 20),
                       text("M_NAZEV", 50),  text("m_kod", 10), money("m_cena1"),      numeric("m_tsdph", 1),
                       text("b_Nazev", 30),  text("b_kod", 10), money("b_cena1"),      text("Vuz_ID", 6),
                       text("Rokvyroby", 4), id("prod_id"),     date_time("Tmrec")};
// One row for each piece of equipment, tied to the sold car by cara_id. The price and its d_tsdph
// digit repeat the pattern of m_cena1 and m_tsdph in sold_cars, so each piece carries its own.
const Layout sold_equipment{id("cara_id"),     text("d_typ", 2), text("d_Nazev", 60),
                            text("d_kod", 10), money("d_cena1"), numeric("d_tsdph", 1)};
// A document with three lines has three rows with the same evdo_id. No column numbers the lines,
// so their sequence is given by nothing but the order of the records.
const Layout document_lines{id("evdo_id"), text("edd_typ", 1), text("edd_text", 60), money("edd_cena")};
// An offer points to the car by the text Ciskar, as wide as in stock, and not by Car_ID. The
// user's column is uziva_id here, unlike the uzi_id of the other tables.
const Layout price_offers{text("Ciskar", 20), id("uziva_id")};
// A document can name a car in stock by Car_ID and one in the archive by Cara_id. The rates SDPH_H
// and SDPH_S have five places with two decimals: 21.00 fills them exactly, and 99.99 is the
// largest. The main screen lists evdo_id first, so that is the id a double click passes on.
const Layout documents{id("evdo_id"),
                       text("Doklad", 12),
                       text("OPERACE", 4),
                       id("Car_ID"),
                       id("Cara_id"),
                       id("Z_ID"),
                       id("ZK_ID"),
                       id("LS_ID"),
                       numeric("skl_id", 5),
                       date("Datum_vy"),
                       date("Datum_zp"),
                       money("ZDPH_H"),
                       money("ZDPH_S"),
                       money("ZDPH_O"),
                       numeric("SDPH_H", 5, 2),
                       numeric("SDPH_S", 5, 2),
                       numeric("dph_tcal", 1),
                       numeric("dph_zaok", 2),
                       numeric("dph_desm", 1),
                       money("Hodnota"),
                       text("FU", 2),
                       id("Uzi_ID")};
// skl_id has five places, as in documents and equipment_prices, so numbers up to 99999 can be
// matched across all three.
const Layout warehouses{numeric("skl_id", 5), numeric("znac_id", 5), text("skl_nazev", 40)};
// Prices are held by code and warehouse: the same kod may occur once for each Skl_ID with a
// different price, so a lookup by the code alone is ambiguous.
const Layout equipment_prices{text("kod", 15), text("nazev", 60), numeric("Skl_ID", 5), money("cena")};

// The workshop, the users and the payroll.

const Layout workshop_orders =
    Layout{text("CZAK", 10), id("Z_ID"),       id("V_ID"),         date_time("Otevreno"), date_time("Uzavreno"),
           text("Stav", 1),  numeric("Km", 7), text("Popis", 100), money("Cena"),         id("Uzi_ID")}
        .tagged("CZAK", {"CZAK"});
/// The lines of an order or a receipt. A unit of labour is an hour; `zam_id` is the mechanic.
const Layout order_lines =
    Layout{text("CZAK", 10), numeric("poradi", 3),       text("typ", 1),      text("kod", 20),
           text("text", 60), numeric("mnozstvi", 10, 3), text("jednotka", 5), money("cena_j"),
           money("cena"),    numeric("sleva_pr", 5, 2),  money("sleva"),      numeric("sazba_dph", 5, 2),
           id("zam_id")}
        .tagged("CZAK", {"CZAK"});
/// A receipt of a counter sale; `Platba` is the payment form: "H" cash, "K" card.
const Layout counter_sales =
    Layout{text("CZAK", 10), id("Z_ID"), date_time("Vystaveno"), money("Cena"), text("Platba", 1), id("Uzi_ID")}.tagged(
        "CZAK", {"CZAK"});
/// The orders' further values by name, such as the rental that a rental order came from.
const Layout order_values =
    Layout{text("zv_czak", 10), text("zv_value", 20), memo("zv_valuem")}.tagged("ZV_VALUE", {"zv_value"});
// The tag covers Typorig alone, so rows of different Znac_ID can share a key and need comparing
// after the search. Problem has 254 characters, the widest a DBF text column can be in FoxPro's
// format; anything longer would need a memo.
const Layout recall_actions =
    Layout{numeric("Znac_ID", 5), text("Typ", 2),       text("Typorig", 4), text("KodSI", 20),
           text("Nazev", 80),     text("Problem", 254), text("Kod", 10),    numeric("Druh", 2)}
        .tagged("TYPORIG", {"Typorig"});
// Indexed by VinOD alone. A vehicle named in several actions has several rows under one key, told
// apart by KOD, which is as wide as Kod in recall_actions.
const Layout recall_vins = Layout{numeric("Znac_ID", 5), text("Typorig", 4),  text("KOD", 10),   text("VinOD", 20),
                                  text("Typ", 2),        numeric("xkrat", 3), text("grporig", 4)}
                               .tagged("VINOD", {"VinOD"});
// Shares Znac_ID, Typorig and Typ with recall_actions, and GRPORIG with the grporig of
// recall_vins, at equal widths, so work can be matched to both. It declares no tag.
const Layout recall_work{numeric("Znac_ID", 5), text("Typorig", 4), text("Typ", 2),  text("SJKPOV", 20),
                         numeric("Spocet", 8),  text("Snazev", 80), text("Druh", 1), text("GRPORIG", 4)};
// The Uzi_ID columns of orders, receipts and showroom documents refer to this id, which may be
// negative. The name is a single column, while employees have theirs in two.
const Layout users{id("uzi_id"), text("uzi_jmeno", 40)};
// zam_id is the number that a labour line in order_lines carries for its mechanic. It is separate
// from uzi_id, so a mechanic need not be a user of the host.
const Layout employees{id("zam_id"), text("prijmeni", 30), text("jmeno", 20)};

// The used-car module. Its cars and their archive share a layout, as do its technical records, invoices and costs.

const Layout used_cars{
    text("A_Smluv", 10),  text("a_fakt", 10), text("H_zaka", 10),      id("IDZ_Kvor"),           text("a_ciskar", 20),
    text("a_ftyp", 1),    money("a_cenaprd"), money("a_cenapr"),       numeric("Saz_DPH", 5, 2), date("a_DatPri"),
    date("a_DatPro"),     text("za_sex", 10), text("zkm_majitjm", 20), text("zkm_majit", 30),    text("zkm_tel", 20),
    text("zmajitjm", 20), text("zmajit", 30), text("za_tel", 20),      text("za_email", 60),     text("A_Pri", 1),
    text("A_CisAut", 10), text("A_RokV", 4),  text("A_Koupen", 1),     text("ID_Tezmo", 10),     text("a_CisZak", 10)};
// H_Zaka is as wide as the H_zaka of used_cars and is indexed, so a car's record can be found from
// it directly. Tach holds at most seven digits, up to 9999999.
const Layout used_car_records =
    Layout{text("H_Zaka", 10), id("ID_Kvor"), numeric("Tach", 7)}.tagged("H_Zaka", {"H_Zaka"});
// Serves two invoice files of the module, so a column added here appears in both. The document
// number is text, which keeps any letters or leading zeros in it.
const Layout used_car_invoices{text("c_dokl", 10), id("IDP_KVOR"),    date("dat_vys"),
                               money("Hodn"),      text("T_Fakt", 2), text("Faktur", 40)};
// A car with several costs has several rows under the same h_zaka key. A row describes its cost in
// words and has no column for an amount.
const Layout used_car_costs = Layout{text("h_zaka", 10), text("NPOPIS", 60)}.tagged("H_ZAKA", {"h_zaka"});
/// A module's variables. Its presence marks the module's data folder.
const Layout module_memory{text("Promenna", 20), text("Hodnota", 100)};

// The rental module.

const Layout rental_invoices{text("C_Dokl", 10),       text("C_Obje", 10), numeric("PocDnPr", 4), money("H_Z_DPH1"),
                             numeric("Saz_DPH", 5, 2), text("aa", 1),      text("ab", 1),         money("Hodn"),
                             date("dat_vys"),          text("Faktur", 40)};
// The start and the return are each split into a date and a five-character time, room enough for a
// form such as 08:30. Potachom and Ratachom are text while POCKILOM is a number, so the first two
// must be converted before any arithmetic. The tag is on RECSIT, not on the contract number
// Acis_sml.
const Layout rentals = Layout{text("Acis_sml", 10),   text("Acis_Fak", 10), text("Acis", 6),     id("IDP_Kvor"),
                              id("ID_Kvor"),          date("Kdyto"),        text("OdTime", 5),   date("KdytoNav"),
                              text("DoTime", 5),      text("Potachom", 7),  text("Ratachom", 7), numeric("POCKILOM", 7),
                              numeric("DobNajem", 4), text("RPJMEN1", 20),  text("JAKBYLO", 1),  text("Ciszak", 10),
                              text("Ridjme1", 40),    text("H_FAX", 20),    text("H_email", 60), numeric("RECSIT", 10)}
                           .tagged("RECSIT", {"RECSIT"});
// ACis is six characters wide, like Acis in rentals, the column that says which car was rented.
// The two spellings differ in case.
const Layout rental_cars{text("ACis", 6),   id("Id_Kvor"),      text("AKaros", 20), text("ATovZna", 20),
                         text("ATypv", 30), text("Abarva", 20), text("Apal", 10)};

} // namespace

// The list of tables with their layouts, in which a new table must be entered to reach the
// callers. Orders and counter sales share order_lines for their lines, so one change to it affects
// two files.
const std::vector<TableFile>& data_tables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The constants above must be initialised by then, which rules out a call from a static
    // initialiser in another source file that may run earlier.
    static const std::vector<TableFile> tables{
        {table_paths::queue, queue},
        {table_paths::connection_settings, connection_settings},
        {"016\\Free\\GFCDS.dbf", fleet_contracts},
        {"016\\Free\\GFCDD.dbf", fleet_contract_details},
        {"016\\Free\\GFCDL.dbf", fleet_lessors},
        {"016\\Free\\GFCDA.dbf", fleet_customers},
        {"016\\Free\\GFCDM.dbf", fleet_models},
        {"016\\Free\\GFCDE.dbf", fleet_equipment},
        {"016\\Free\\GFCDZ.dbf", fleet_accessories},
        {table_paths::packet_groups, packet_groups},
        {table_paths::packet_items, packet_items},
        {table_paths::dealers, dealers},
        {table_paths::dealer_addresses, dealer_addresses},
        {table_paths::vehicle_code_list, vehicle_codes},
        {table_paths::cars, cars},
        {table_paths::customers, customers},
        {table_paths::contact_persons, contact_persons},
        {table_paths::addresses, addresses},
        {table_paths::phones, phones},
        {table_paths::relations, relations},
        {table_paths::consents, consents},
        {table_paths::category_links, category_links},
        {table_paths::categories, categories},
        {table_paths::stock, stock},
        {table_paths::sold_cars, sold_cars},
        {table_paths::sold_equipment, sold_equipment},
        {table_paths::document_lines, document_lines},
        {table_paths::price_offers, price_offers},
        {table_paths::showroom_documents, documents},
        {table_paths::warehouses, warehouses},
        {"Salon\\ceniksal\\dopvyr.dbf", equipment_prices},
        {table_paths::workshop_orders, workshop_orders},
        {table_paths::workshop_order_lines, order_lines},
        {table_paths::order_values, order_values},
        {table_paths::counter_sales, counter_sales},
        {table_paths::counter_sale_lines, order_lines},
        {table_paths::recall_actions, recall_actions},
        {table_paths::recall_vins, recall_vins},
        {table_paths::recall_work, recall_work},
        {table_paths::users, users},
        {table_paths::employees, employees},
    };
    return tables;
}

// Kept apart from data_tables because these files belong to the used-car and rental modules. Live
// files and their archives are listed with the same layout, so a row moved to the archive fits
// column for column. Both modules have a variables table of the same shape.
const std::vector<TableFile>& module_tables()
{
    static const std::vector<TableFile> tables{
        {module_paths::used_cars, used_cars},
        {module_paths::used_car_archive, used_cars},
        {module_paths::used_car_records, used_car_records},
        {module_paths::used_car_record_archive, used_car_records},
        {module_paths::used_car_invoices, used_car_invoices},
        {module_paths::used_car_invoices_2, used_car_invoices},
        {module_paths::used_car_costs, used_car_costs},
        {module_paths::used_car_cost_archive, used_car_costs},
        {used_car_memory, module_memory},
        {module_paths::rental_invoices, rental_invoices},
        {module_paths::rentals, rentals},
        {module_paths::rental_cars, rental_cars},
        {rental_memory, module_memory},
    };
    return tables;
}

// Returned without a path, so the caller decides which file gets this layout. The log itself is a
// memo, as its length has no fixed bound, while result has room for a single digit.
const Layout& web_service_log_layout()
{
    static const Layout layout{date_time("Cas"), numeric("id_oper", 5), numeric("result", 1),
                               memo("log"),      text("uzivatel", 40),  numeric("logTabulka", 1)};
    return layout;
}

// Texts are looked up through the klic tag. A key has at most ten characters, whereas the text is
// a memo and may be of any length.
const Layout& language_layout()
{
    static const Layout layout = Layout{text("klic", 10), memo("text")}.tagged("klic", {"klic"});
    return layout;
}

} // namespace zur::standin
