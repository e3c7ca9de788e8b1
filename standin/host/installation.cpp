/*
 * Creates a complete sample installation on disk and checks later that one is still fit to start.
 * Creation writes the folders, settings and certificates first, then the empty table files, then
 * the rows, since the filling functions open tables that must already exist. Rows in different
 * tables are tied together by the shared ids and numbers of the sample data, so a changed key has
 * to change wherever it is repeated. Any error on the way empties the folder again and is passed
 * on to the caller. The path functions at the end are the common source of locations for creating,
 * checking and running the host.
 */
#include "standin/host/installation.h"

#include "host/system_object.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/pki/authority.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zur::standin {
namespace {

/// The component's settings for the sample dealer. Every key is there, with what it means.
QString settings_text(int port)
{
    const QString production = QString{"https://localhost:%1"}.arg(port);
    const QString test = QString{"https://localhost:%1"}.arg(port + 1);
    // The numbered places are filled in two passes: the first call puts in %1 to %8, the second %9
    // and %10. A number may occur more than once, as %5 does for the test organisation id and the
    // test dealer code, which keeps the two equal. A percent sign followed by a digit anywhere in
    // this text, comments included, would be taken for a place to fill.
    return QString{R"(; The settings of the ZUR component on this workstation. A relative path counts from this file's
; folder. An empty prefix matches nothing.

[service]
; Scheme, host and port of the production service; the servlet and the SOAP services lie under /zur/.
prod_origin = %1
; The same for the test service.
test_origin = %2
; The Host header of requests to the SOAP services, in either mode.
soap_host = localhost
; The production SOAP base with its port written out, for the queries that always go to production.
prod_soap_base_443 = %1/zur/
; The production host with its port written out.
prod_soap_host_443 = localhost:%3
; The portal's action URI; a SOAPAction is it followed by the service and the operation.
portal_uri = %1/was90ssl/zur
; A developer's endpoint in place of all others, when the marker Server.par lies in the parent of the host's folder.
override_endpoint =

[certificates]
; The user's personal certificate store: a folder readable by its owner only.
certificate_store = store
; The authority that the services' certificates are checked against, besides the system's.
ca_file = pki/ca.pem

[xml]
; The namespace of the servlet's documents, prefix Zur.
zur_namespace = http://zur.ferok.example/zur
; Where the servlet's schemas lie; a request names its schema file after it.
schema_base = http://zur.ferok.example/schema/
; Where the schemas of the service-packet catalogue's group download lie.
schema_base_catalog = http://zur.ferok.example/schema/catalog/
; The namespace of the types that the SOAP services share.
ns_common = http://zur.ferok.example/common
; The namespace of the offer service.
ns_offer = http://zur.ferok.example/ZUROfferService
; The namespace of the car service.
ns_car = http://zur.ferok.example/ZURCarService
; The namespace of the business-case service.
ns_businesscase = http://zur.ferok.example/ZURBusinessCaseService

[maker]
; The maker's own company code: a host whose company code begins with it works in test mode.
maker_company_code = %4
; The login that stands for user id -1 in the queue.
maker_service_login = zur-servis
; The first five characters of the maker's own machines' ids.
machine_id_prefix = FEROK
; The maker's world manufacturer identifier, the first three characters of its VINs.
vin_prefix = TFK
; The organisation ids, or their beginnings, that ZUR knows under brand id 401; comma-separated.
bid401_org_ids = 20533

[test]
; The organisation id that replaces the establishment's own in test mode.
test_org_id = %5
; The client id that replaces the establishment's own in test mode.
test_client_id = %6
; The test dealer code; the same as the test organisation id.
test_dealer_code = %5
; The subject name of the test certificate.
test_certificate = %7

[vehicle_check]
; The endpoint of the vehicle-check service's log-on.
vcheck_url = https://kontrola-vozu.example/service.asmx
; Its namespace; followed by "LogOn" it is the SOAPAction.
vcheck_namespace = http://kontrola-vozu.example/
; The Host header of the log-on.
vcheck_host = kontrola-vozu.example

[development]
; Messages that only developers need; true or false.
development_mode = false
; The developers' project folder, beside which the language tables lie.
project_folder = program
; The VIN that the developers' windows start with.
sample_vin = %8
; The ZUR car id that they start with.
sample_car_id = %9
; The offer number that they start with.
sample_offer_number = %10
; A table in the layout of the host's cars, for the developers' VIN picker.
developer_vehicle_table = data/Vozidla/Vozid_EV.dbf
; Where the packet code lists to import lie.
packet_codelist_folder = import
; The data root of the developers' test data.
test_data_root = data
; Where a build writes its log.
build_log_folder = system
; Where a release is copied.
release_folder =
)"}
        .arg(production, test, QString::number(port), sample::maker_company_code, sample::test_org_id,
             sample::test_client_id, sample::test_certificate, sample::customers_car.vin)
        .arg(QString::number(sample::customers_car.id), QString::number(samples::offer_number));
}

// Passes for a folder that does not exist yet or has nothing in it, and throws otherwise. create
// relies on this when it deletes everything in the folder after a failure.
void require_empty(const QString& folder)
{
    const QFileInfo info{folder};
    if (info.exists() && !info.isDir())
        throw Error{errors::invalid_argument, folder + " is a file, not a folder"};
    // Hidden and system entries count as content, so a folder holding nothing but a dot file is
    // refused. Without NoDotAndDotDot the entries "." and ".." would make any existing folder look
    // full.
    if (info.exists() && !QDir{folder}.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        throw Error{errors::invalid_argument,
                    folder + " is not empty; an installation is made only in an empty folder"};
}

void make_folders(const Installation& installation)
{
    // Stops at the first folder that cannot be made and leaves the earlier ones in place; clearing
    // them away is left to create.
    for (const QString& folder :
         {installation.data_root(), installation.system_root(), installation.language_folder(),
          installation.program_folder(), installation.import_folder(), installation.temporary_folder()})
        if (!make_folder(folder))
            throw Error{errors::cannot_write_file, "Cannot make the folder " + folder};
}

void make_certificates(const Installation& installation)
{
    // One authority issues the server certificate and both client certificates, and its own is
    // written as ca.pem. That path must agree with ca_file in the settings, which is pki/ca.pem.
    const Authority authority;
    authority.write_certificate(join_path(installation.pki_folder(), "ca.pem"));
    authority.issue_server(join_path(installation.pki_folder(), "server.pem"));
    // The names given here tie the certificates to the rest of the installation: the first is also
    // the Certificat of the dealer's connection row, the second is test_certificate in the
    // settings. If they differed, a lookup by name would find nothing in the store.
    authority.issue_client(join_path(installation.certificate_store(), "zur.pem"), sample::certificate);
    authority.issue_client(join_path(installation.certificate_store(), "zur-test.pem"), sample::test_certificate);
    // The store is the user's alone, whoever made the folder.
    QFile::setPermissions(installation.certificate_store(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Table table(const Installation& installation, const QString& path)
{
    // The path counts from the data root. Tables of the modules lie elsewhere and go through
    // module_table.
    return open_table(join_path(installation.data_root(), path));
}

void add_dealer(const Installation& installation)
{
    // The system object carries the same sample::establishment as its f_id, and znacPodpProv finds
    // this row by that value.
    table(installation, table_paths::connection_settings)
        .append({{"f_id", sample::establishment},
                 {"OrgId", sample::org_id},
                 {"ClientId", sample::client_id},
                 {"Certificat", sample::certificate},
                 {"p_korvel", sample::dealer_code},
                 {"p_flags", sample::flags},
                 {"npc", sample::npc}});
    // This user id is repeated as the clerk or seller in the customer, order, sale and invoice
    // rows below.
    table(installation, table_paths::users).append({{"uzi_id", sample::user_id}, {"uzi_jmeno", sample::user_name}});
    // Warehouse 1 is the one that the host names as its warehouse of new cars in goip_skl_id, and
    // the invoice of the new car carries it as well.
    table(installation, table_paths::warehouses)
        .append({{"skl_id", 1}, {"znac_id", brands::ferok}, {"skl_nazev", "Sklad nových vozů Ferok"}});
    // The showroom's prices of the extra equipment that the fleet contracts name; one only in another warehouse.
    const Table equipment_prices = table(installation, "Salon\\ceniksal\\dopvyr.dbf");
    equipment_prices.append({{"kod", "ZB1"}, {"nazev", "Zimní balík"}, {"Skl_ID", 1}, {"cena", 12400}});
    equipment_prices.append({{"kod", "TZ2"}, {"nazev", "Tažné zařízení odnímatelné"}, {"Skl_ID", 1}, {"cena", 18900}});
    equipment_prices.append({{"kod", "PK3"}, {"nazev", "Parkovací kamera"}, {"Skl_ID", 2}, {"cena", 9900}});
    // The rental module names the firm that rents out its cars.
    const Table rental_memory = open_table(join_path(installation.folder(), standin::rental_memory));
    // This table holds names and values, one pair a row, so a further setting is a further row and
    // not a further column.
    rental_memory.append({{"Promenna", "UC_ICO"}, {"Hodnota", sample::dealer_ico}});
    rental_memory.append({{"Promenna", "UC_FIRMA"}, {"Hodnota", sample::dealer_name}});
}

void add_customer(const Installation& installation)
{
    const samples::Customer& person = sample::customers_person;
    const QString last_name = person.last_name;
    const QString first_name = person.first_name;
    const QString name = last_name + ' ' + first_name;
    // The customer points to its address by Z_aproid and to its contact person by Z_hkoID, while
    // the address and contact rows point back by Z_ID. Both directions have to agree, or the card
    // would be put together from rows that don't belong to each other.
    table(installation, table_paths::customers)
        .append({{"Z_ID", sample::customer},
                 {"Z_PF", 10},
                 {"Z_Hledat", name},
                 {"Z_ODBERAT", 1},
                 {"z_dnuspl", 14},
                 {"uzi_id", sample::user_id},
                 {"Z_aproid", sample::address},
                 {"Z_hkoID", sample::contact}});
    table(installation, table_paths::contact_persons)
        .append({{"ZK_ID", sample::contact},
                 {"Z_ID", sample::customer},
                 {"ZK_JMENO1", first_name},
                 {"ZK_PRIJMENI", last_name},
                 {"zk_oslov", "Paní"},
                 {"ZK_DatNar", date_from_iso(QString{person.birth_day})},
                 {"zk_pohlavi", 2}});
    // Street and house number share the one field Za_Ulice1, though the sample person has them
    // apart. The name in Za_Firma1 is the last name followed by the first, the same text as in
    // Z_Hledat.
    table(installation, table_paths::addresses)
        .append({{"ZA_ID", sample::address},
                 {"Z_ID", sample::customer},
                 {"Za_Firma1", name},
                 {"Za_Ulice1", QString{"%1 %2"}.arg(person.street, person.house_number)},
                 {"Za_PSC", person.zip_code},
                 {"Za_Misto", person.city},
                 {"Za_Stat", "CZ"}});
    // Phones and e-mails belong to the contact person, not to the customer: zk_ID is the link and
    // zs_typ tells the kind, here 30 for the mobile and 40 for the e-mail.
    const Table phones = table(installation, table_paths::phones);
    phones.append({{"zk_ID", sample::contact},
                   {"zs_typ", 30},
                   {"zs_flags", 1},
                   {"zs_nazev", "PhoneMobil"},
                   {"zs_spoj", "+420 604 118 392"}});
    phones.append({{"zk_ID", sample::contact},
                   {"zs_typ", 40},
                   {"zs_flags", 0},
                   {"zs_nazev", "email"},
                   {"zs_spoj", person.email}});
}

void add_car_and_order(const Installation& installation)
{
    const samples::Car& car = sample::customers_car;
    // The model key is cut by position: two characters go into V_DRUH and the next four into
    // V_KOD. A key NW34AZ would give NW and 34AZ, the form in which the new car's row is written
    // out below. Characters after the sixth are not stored.
    const QString model_key = car.model_key;
    table(installation, table_paths::cars)
        .append({{"V_ID", sample::car},
                 {"V_VIN", car.vin},
                 {"V_Z_ID", sample::customer},
                 {"V_Z_ID_O", sample::customer},
                 {"V_Znac_ID", brands::ferok},
                 {"V_SPZ", car.licence_plate},
                 {"V_MODEL", car.model},
                 {"V_BARVA", "Šedá Grafit metalíza"},
                 {"V_K_BARVA", "9T9T"},
                 {"V_DRUH", model_key.left(2)},
                 {"V_KOD", model_key.mid(2, 4)},
                 {"V_KOD2", "M6"},
                 {"V_DAT_PROD", Date{2023, 5, 12}},
                 {"V_VYKON", "110"},
                 {"V_OBSAH", "1498"},
                 {"V_MODELR", "2023"},
                 {"V_MOT", "FZ15 048213"},
                 {"V_PROVED", "FZ15"},
                 {"V_PREVOD", "MQ6 117420"},
                 {"V_STK", Date{2027, 5, 12}},
                 {"V_EMISE", Date{2025, 5, 12}},
                 {"v_Vyrobce", "Ferok"},
                 {"v_km_prod", 12},
                 {"v_dat_pr2", Date{2028, 5, 11}}});
    // The price is given in hundredths: 846200 with two places is 8462.00. It has to equal the sum
    // of the order's lines, 4950 for labour and 3512 for parts, which add_order_lines writes
    // separately.
    table(installation, table_paths::workshop_orders)
        .append({{"CZAK", sample::order},
                 {"Z_ID", sample::customer},
                 {"V_ID", sample::car},
                 {"Otevreno", DateTime{2024, 6, 27, 8, 10, 0}},
                 {"Uzavreno", DateTime{2024, 6, 28, 15, 40, 0}},
                 {"Stav", "U"},
                 {"Km", 24310},
                 {"Popis", "Pravidelná prohlídka 30 000 km, výměna brzdových destiček"},
                 {"Cena", Decimal::scaled(846200, 2)},
                 {"Uzi_ID", sample::user_id}});
}

Table module_table(const Installation& installation, const QString& path)
{
    // The path counts from the installation's folder, the same base from which create makes the
    // files of module_tables().
    return open_table(join_path(installation.folder(), path));
}

/// What the workshop order "Z1" was made of, and the mechanic who did the work.
void add_order_lines(const Installation& installation)
{
    // The labour line below names this employee by zam_id, so the row has to be there for the
    // mechanic's name to be found.
    table(installation, table_paths::employees)
        .append({{"zam_id", sample::mechanic}, {"prijmeni", "Dvořák"}, {"jmeno", "Miroslav"}});
    const Table lines = table(installation, table_paths::workshop_order_lines);
    // Three hours at 1650 make 4950. Labour has the type L and a mechanic; the part after it has
    // the type S and leaves zam_id unset, so a reader must cope with lines that have nobody
    // assigned.
    lines.append({{"CZAK", sample::order},
                  {"poradi", 1},
                  {"typ", "L"},
                  {"kod", "PP30"},
                  {"text", "Pravidelná prohlídka 30 000 km"},
                  {"mnozstvi", 3},
                  {"jednotka", "hod"},
                  {"cena_j", Decimal{1650}},
                  {"cena", Decimal{4950}},
                  {"sazba_dph", 21},
                  {"zam_id", sample::mechanic}});
    lines.append({{"CZAK", sample::order},
                  {"poradi", 2},
                  {"typ", "S"},
                  {"kod", "5Q0698151B"},
                  {"text", "Destičky brzdové přední, sada"},
                  {"mnozstvi", 1},
                  {"jednotka", "sada"},
                  {"cena_j", Decimal{3512}},
                  {"cena", Decimal{3512}},
                  {"sazba_dph", 21}});
}

/// A counter sale of parts to the sample customer, paid by card.
void add_counter_sale(const Installation& installation)
{
    // The total of 2178.00 is the sum of the two lines that follow, 1290 and 888.
    table(installation, table_paths::counter_sales)
        .append({{"CZAK", sample::receipt},
                 {"Z_ID", sample::customer},
                 {"Vystaveno", DateTime{2024, 7, 1, 10, 25, 0}},
                 {"Cena", Decimal::scaled(217800, 2)},
                 {"Platba", "K"},
                 {"Uzi_ID", sample::user_id}});
    const Table lines = table(installation, table_paths::counter_sale_lines);
    lines.append({{"CZAK", sample::receipt},
                  {"poradi", 1},
                  {"typ", "S"},
                  {"kod", "000096327F"},
                  {"text", "Stěrače přední, sada"},
                  {"mnozstvi", 1},
                  {"jednotka", "sada"},
                  {"cena_j", Decimal{1290}},
                  {"cena", Decimal{1290}},
                  {"sazba_dph", 21}});
    // Four pieces at 222 make 888: cena is the price of the whole line and cena_j that of one
    // unit.
    lines.append({{"CZAK", sample::receipt},
                  {"poradi", 2},
                  {"typ", "S"},
                  {"kod", "G052164M2"},
                  {"text", "Kapalina do ostřikovačů zimní 4 l"},
                  {"mnozstvi", 4},
                  {"jednotka", "ks"},
                  {"cena_j", Decimal{222}},
                  {"cena", Decimal{888}},
                  {"sazba_dph", 21}});
}

/// The sale of a new car from stock to the sample customer: the stock record, its archive with the equipment, the
/// price offer, the invoice with its advance payment, and the new car in the register.
void add_new_car_sale(const Installation& installation)
{
    // The register keeps the model code in three fields, NW, 34AZ and D7, while the archive below
    // has it whole as NW34AZD7. The colour code 4L4L is likewise repeated there as b_kod. A change
    // to one has to be made in the other.
    table(installation, table_paths::cars)
        .append({{"V_ID", sample::new_car},
                 {"V_VIN", sample::new_car_vin},
                 {"V_Z_ID", sample::customer},
                 {"V_Z_ID_O", sample::customer},
                 {"V_Znac_ID", brands::ferok},
                 {"V_MODEL", "Ferok Orsa Style 1.5 TSI 110 kW DSG"},
                 {"V_BARVA", "Modrá Lazur metalíza"},
                 {"V_K_BARVA", "4L4L"},
                 {"V_DRUH", "NW"},
                 {"V_KOD", "34AZ"},
                 {"V_KOD2", "D7"},
                 {"V_DAT_PROD", Date{2024, 6, 14}},
                 {"V_VYKON", "110"},
                 {"V_OBSAH", "1498"},
                 {"V_MODELR", "2024"},
                 {"v_Vyrobce", "Ferok"},
                 {"v_km_prod", 8},
                 {"v_dat_pr2", Date{2029, 6, 13}}});
    // The stock record shares the VIN and the number K48213 with the archive record. The invoice
    // names both records, this one by Car_ID and the archived one by Cara_id.
    table(installation, table_paths::stock)
        .append({{"Car_ID", sample::stock_car},
                 {"Ciskar", sample::new_car_vin},
                 {"M_NAZEV", "Orsa Style 1.5 TSI 110 kW DSG"},
                 {"comiseyear", "2024"},
                 {"VUZ_ID", "K48213"}});
    // V_ID leads from the archive to the car in the register. The model price and the colour price
    // stand in this row, while the equipment has rows of its own, so the price of the whole car
    // has to be added up from two tables.
    table(installation, table_paths::sold_cars)
        .append({{"CARA_ID", sample::archived_car},
                 {"V_ID", sample::new_car},
                 {"CISKAR", sample::new_car_vin},
                 {"M_NAZEV", "Orsa Style 1.5 TSI 110 kW DSG"},
                 {"m_kod", "NW34AZD7"},
                 {"m_cena1", Decimal{689900}},
                 {"m_tsdph", 1},
                 {"b_Nazev", "Modrá Lazur metalíza"},
                 {"b_kod", "4L4L"},
                 {"b_cena1", Decimal{18500}},
                 {"Vuz_ID", "K48213"},
                 {"Rokvyroby", "2024"},
                 {"prod_id", sample::user_id},
                 {"Tmrec", DateTime{2024, 6, 14, 11, 2, 40}}});
    // The equipment hangs on the archive record by cara_id, not on the car's V_ID or its VIN.
    const Table equipment = table(installation, table_paths::sold_equipment);
    equipment.append({{"cara_id", sample::archived_car},
                      {"d_typ", "V"},
                      {"d_Nazev", "Paket Zima: vyhřívaná sedadla a volant"},
                      {"d_kod", "PW2"},
                      {"d_cena1", Decimal{14900}},
                      {"d_tsdph", 1}});
    equipment.append({{"cara_id", sample::archived_car},
                      {"d_typ", "P"},
                      {"d_Nazev", "Gumové koberce, sada"},
                      {"d_kod", "5JA061550"},
                      {"d_cena1", Decimal{1690}},
                      {"d_tsdph", 1}});
    // The offer is tied to the car by its VIN alone; it carries no id of the car or of the
    // customer.
    table(installation, table_paths::price_offers)
        .append({{"Ciskar", sample::new_car_vin}, {"uziva_id", sample::user_id}});
    // 689 900 + 18 500 + 14 900 + 1 690 = 724 990 with VAT, 599 165.29 without it.
    table(installation, table_paths::showroom_documents)
        .append({{"evdo_id", sample::invoice},
                 {"Doklad", "2410042"},
                 {"OPERACE", "FA"},
                 {"Car_ID", sample::stock_car},
                 {"Cara_id", sample::archived_car},
                 {"Z_ID", sample::customer},
                 {"ZK_ID", sample::contact},
                 {"LS_ID", 0},
                 {"skl_id", 1},
                 {"Datum_vy", Date{2024, 6, 14}},
                 {"Datum_zp", Date{2024, 6, 14}},
                 {"ZDPH_H", Decimal::scaled(59916529, 2)},
                 {"ZDPH_S", Decimal{}},
                 {"ZDPH_O", Decimal{}},
                 {"SDPH_H", 21},
                 {"SDPH_S", 12},
                 {"dph_tcal", 0},
                 {"dph_zaok", 0},
                 {"dph_desm", 2},
                 {"Hodnota", Decimal{724990}},
                 {"FU", "2"},
                 {"Uzi_ID", sample::user_id}});
    // The advance is a line of the invoice, joined by evdo_id. The invoice's Hodnota stays at the
    // full 724 990, so what is left to pay, 624 990, comes out only when this line is taken into
    // account.
    table(installation, table_paths::document_lines)
        .append({{"evdo_id", sample::invoice},
                 {"edd_typ", "Z"},
                 {"edd_text", "Záloha 2410007 ze dne 20.05.2024"},
                 {"edd_cena", Decimal{100000}}});
}

/// The sale of a used car of the used-car module to the sample customer, in its archive since it is sold.
void add_used_car_sale(const Installation& installation)
{
    // The plate is written "2BK 4471" here and "2BK-4471" in the archive of the used-car module.
    // The VIN is the same in both, so it can match the two rows where a plain comparison of plates
    // would not.
    table(installation, table_paths::cars)
        .append({{"V_ID", sample::used_car},
                 {"V_VIN", sample::used_car_vin},
                 {"V_Z_ID", sample::customer},
                 {"V_Znac_ID", brands::ferok},
                 {"V_SPZ", "2BK 4471"},
                 {"V_MODEL", "Ferok Lira Combi 2.0 TDI 110 kW"},
                 {"V_BARVA", "Černá Magic perleť"},
                 {"V_K_BARVA", "1Z1Z"},
                 {"V_DRUH", "LC"},
                 {"V_KOD", "31TZ"},
                 {"V_KOD2", "D6"},
                 {"V_PROVED", "DFGA"},
                 {"V_MODELR", "2019"}});
    const samples::Customer& person = sample::customers_person;
    // Two numbers lead on from this row: H_zaka 1042 to the record archive and the cost archive,
    // and a_fakt 24117 to the invoice. IDZ_Kvor leads back to the customer in the host's own
    // tables.
    module_table(installation, module_paths::used_car_archive)
        .append({{"A_Smluv", "B24031"},
                 {"a_fakt", "24117"},
                 {"H_zaka", "1042"},
                 {"IDZ_Kvor", sample::customer},
                 {"a_ciskar", sample::used_car_vin},
                 {"a_ftyp", "H"},
                 {"a_cenaprd", Decimal{389000}},
                 {"a_cenapr", Decimal{389000}},
                 {"Saz_DPH", 21},
                 {"a_DatPri", Date{2024, 5, 2}},
                 {"a_DatPro", Date{2024, 6, 20}},
                 {"za_sex", "Žena"},
                 {"zmajitjm", person.first_name},
                 {"zmajit", person.last_name},
                 {"za_tel", "+420 604 118 392"},
                 {"za_email", person.email},
                 {"A_Pri", "K"},
                 {"A_CisAut", "2BK-4471"},
                 {"A_RokV", "2019"},
                 {"A_Koupen", "A"}});
    // The way from the module's deal to the car in the register goes through this row: H_Zaka 1042
    // gives ID_Kvor, which is the V_ID of the used car. The odometer reading is kept here too, and
    // not in the sale itself.
    module_table(installation, module_paths::used_car_record_archive)
        .append({{"H_Zaka", "1042"}, {"ID_Kvor", sample::used_car}, {"Tach", 118420}});
    // The amount repeats the selling price of the archive row, 389 000, and c_dokl repeats its
    // a_fakt.
    module_table(installation, module_paths::used_car_invoices)
        .append({{"c_dokl", "24117"},
                 {"IDP_KVOR", 5117},
                 {"dat_vys", Date{2024, 6, 20}},
                 {"Hodn", Decimal{389000}},
                 {"T_Fakt", "B"},
                 {"Faktur", sample::user_name}});
    // The cost refers to the workshop order merely in its wording: Z1 is part of the text, and no
    // field holds the order's number by itself.
    module_table(installation, module_paths::used_car_cost_archive)
        .append({{"h_zaka", "1042"}, {"NPOPIS", "Zakázka Z1"}});
}

/// A rental of a car of the rental fleet to the sample customer, invoiced, while her car was in the workshop.
void add_rental(const Installation& installation)
{
    // The register row has no customer, since the car belongs to the rental fleet. Who drove it is
    // told by the rental alone.
    table(installation, table_paths::cars)
        .append({{"V_ID", sample::rental_car},
                 {"V_VIN", sample::rental_car_vin},
                 {"V_Znac_ID", brands::ferok},
                 {"V_SPZ", "9B7 2210"},
                 {"V_MODEL", "Ferok Fenia 1.0 TSI 70 kW"},
                 {"V_BARVA", "Bílá Měsíční"},
                 {"V_K_BARVA", "2Y2Y"},
                 {"V_DRUH", "FE"},
                 {"V_KOD", "11SZ"},
                 {"V_KOD2", "M5"},
                 {"V_PROVED", "DLAC"},
                 {"V_MODELR", "2023"}});
    // The fleet's own number R07 is what the rental names in Acis, and Id_Kvor leads from it to
    // the car in the register.
    module_table(installation, module_paths::rental_cars)
        .append({{"ACis", "R07"},
                 {"Id_Kvor", sample::rental_car},
                 {"AKaros", sample::rental_car_vin},
                 {"ATovZna", "Ferok"},
                 {"ATypv", "Fenia 1.0 TSI 70 kW"},
                 {"Abarva", "Bílá Měsíční"},
                 {"Apal", "B"}});
    // The times enclose the workshop order, which was opened on 27 June at 8:10 and closed on 28
    // June at 15:40: the car was lent at 8:20 and returned the next day at 16:05. Both days count,
    // so DobNajem is 2. The odometer went from 15112 to 15230, which gives the 118 in POCKILOM.
    // Ciszak names that order.
    module_table(installation, module_paths::rentals)
        .append({{"Acis_sml", "P240063"},
                 {"Acis_Fak", "R24063"},
                 {"Acis", "R07"},
                 {"IDP_Kvor", sample::customer},
                 {"ID_Kvor", sample::customer},
                 {"Kdyto", Date{2024, 6, 27}},
                 {"OdTime", "08:20"},
                 {"KdytoNav", Date{2024, 6, 28}},
                 {"DoTime", "16:05"},
                 {"Potachom", "15230"},
                 {"Ratachom", "15112"},
                 {"POCKILOM", 118},
                 {"DobNajem", 2},
                 {"RPJMEN1", "EF 418227"},
                 {"JAKBYLO", "R"},
                 {"Ciszak", sample::order},
                 {"Ridjme1", sample::customers_person.last_name + QString{" "} + sample::customers_person.first_name},
                 {"H_email", sample::customers_person.email},
                 {"RECSIT", 63}});
    // Two days cost 1400 without VAT, and 21 % more makes 1694. C_Dokl and C_Obje repeat the
    // invoice and contract numbers of the rental, R24063 and P240063, and are the link between the
    // two rows.
    module_table(installation, module_paths::rental_invoices)
        .append({{"C_Dokl", "R24063"},
                 {"C_Obje", "P240063"},
                 {"PocDnPr", 2},
                 {"H_Z_DPH1", Decimal{1400}},
                 {"Saz_DPH", 21},
                 {"aa", "A"},
                 {"ab", "C"},
                 {"Hodn", Decimal{1694}},
                 {"dat_vys", Date{2024, 6, 28}},
                 {"Faktur", sample::user_name}});
}

/// The recall actions that the host holds already: one of the maker's, with two of its cars, a part and a labour
/// operation.
void add_recalls(const Installation& installation)
{
    // Typorig K5B2 together with the brand joins the action to its cars and its work in the next
    // two tables; KodSI is the longer code, which begins with the same four characters.
    table(installation, table_paths::recall_actions)
        .append({{"Znac_ID", brands::ferok},
                 {"Typ", "KD"},
                 {"Typorig", "K5B2"},
                 {"KodSI", "K5B2-2023-11"},
                 {"Nazev", "Výměna řemenu klimatizace"},
                 {"Problem", "Výměna řemenu klimatizace"},
                 {"Kod", "I"},
                 {"Druh", 1}});
    const Table vins = table(installation, table_paths::recall_vins);
    // Each car gets a row of its own with its VIN in VinOD. The delivery written later lists just
    // the first of these two under K5B2, so replacing the rows can be told from adding to them.
    for (const samples::Car& car : {samples::firms_car, samples::firms_van})
        vins.append({{"Znac_ID", brands::ferok},
                     {"Typorig", "K5B2"},
                     {"KOD", "I"},
                     {"VinOD", car.vin},
                     {"Typ", "KD"},
                     {"xkrat", 1},
                     {"grporig", "SDA"}});
    const Table work = table(installation, table_paths::recall_work);
    // Parts and labour share this table. The part has no Druh and the labour operation has Druh P,
    // which is what tells the rows apart here.
    work.append({{"Znac_ID", brands::ferok},
                 {"Typorig", "K5B2"},
                 {"Typ", "KD"},
                 {"SJKPOV", "FK5-260-849"},
                 {"Spocet", 1},
                 {"GRPORIG", "SDA"}});
    work.append({{"Znac_ID", brands::ferok},
                 {"Typorig", "K5B2"},
                 {"Typ", "KD"},
                 {"SJKPOV", "26010100"},
                 {"Spocet", 6},
                 {"Snazev", "Řemen vyměnit"},
                 {"Druh", "P"},
                 {"GRPORIG", "SDA"}});
}

/// The new cars in stock: the maker's car that ZUR knows, one that has its codes, one of another maker and one whose
/// VIN was typed short.
void add_stock(const Installation& installation)
{
    // The table is not empty at this point: add_new_car_sale has already put the sold car in, so
    // the stock ends up with five rows.
    const Table stock = table(installation, table_paths::stock);
    // Only the VIN and the model are filled in, so the commission and zur_car_id are still to be
    // found out. The firm's van in the next row has them already.
    stock.append({{"Ciskar", samples::new_car.vin}, {"M_NAZEV", samples::new_car.model}});
    stock.append({{"Ciskar", samples::firms_van.vin},
                  {"M_NAZEV", samples::firms_van.model},
                  {"comiseyear", samples::commission_year},
                  {"VUZ_ID", samples::firms_van.commission},
                  {"zur_car_id", samples::firms_van.id}});
    // This VIN has the full 17 characters but does not begin with TFK, the vin_prefix of the
    // settings.
    stock.append({{"Ciskar", "WVWZZZ1KZ9W123456"}, {"M_NAZEV", "Dovezený vůz"}});
    // The prefix is right, but the VIN has 16 characters where 17 are needed.
    stock.append({{"Ciskar", "TFKAB21L7R007265"}, {"M_NAZEV", "Ferok Lipan 1.5 Ambition"}});
}

/// What the host holds of the packet catalogue since an earlier update: an older version of one group.
void add_packet_catalogue(const Installation& installation)
{
    // Brand C and the code Fuel join the group to its items. The version and the time stamp are
    // what a newer catalogue can be compared with.
    table(installation, table_paths::packet_groups)
        .append({{"Brand", "C"},
                 {"Code", "Fuel"},
                 {"Descriptio", "Druhy paliva"},
                 {"TimeStamp", DateTime{2023, 9, 1, 6, 0, 0}},
                 {"Version", "9"}});
    const Table items = table(installation, table_paths::packet_items);
    // A1 is the group's description and the item's value in one text, "Druhy paliva: Benzín", so
    // it has to follow a change of either.
    items.append({{"Brand", "C"}, {"Code", "Fuel"}, {"Key", "B"}, {"Value", "Benzín"}, {"A1", "Druhy paliva: Benzín"}});
    items.append({{"Brand", "C"}, {"Code", "Fuel"}, {"Key", "L"}, {"Value", "LPG"}, {"A1", "Druhy paliva: LPG"}});
}

/// The maker's deliveries waiting in Import\ under the import root: a recall delivery that replaces the maker's
/// actions, VINs and parts and brings a new action, and the vehicle code list. Written as the maker writes them, in
/// Windows-1250.
void add_deliveries(const Installation& installation)
{
    // The deliveries lie one level deeper than the import root, in a folder that make_folders does
    // not make. It has to exist before the first file is written.
    const QString folder = join_path(installation.import_folder(), "Import");
    if (!make_folder(folder))
        throw Error{errors::cannot_write_file, "Cannot make the folder " + native_path(folder)};
    const auto deliver = [&](const char* name, const QStringList& lines) {
        // Each line ends with CR LF, the last one too: join puts the breaks between the lines, and
        // the one added after it closes the file.
        write_text_file(join_path(folder, name), lines.join("\r\n") + "\r\n");
    };
    // Held as QString so that the VINs can be joined with plain literals by + in the rows below.
    const QString persons = samples::persons_car.vin;
    const QString firms = samples::firms_car.vin;
    // Three tables are named for clearing, each with the maker's letter C in brackets. The labour
    // operations, which come in C_sda_pp.da0, are not among them.
    deliver("C_sda_del.da0", {"'TEXTDEL'", "'~V_SDA(C)'", "'~SDAVIN(C)'", "'~SDAND(C)'"});
    // Typorig is blank in all three rows, while the other files refer to the actions as K5B2, K7A1
    // and V3C1, the part of KodSI before its first hyphen. The text with "O'Ring" has an
    // apostrophe inside a quoted field, so a reader cannot end a field at the next apostrophe it
    // meets. The last row belongs to the maker V, not C.
    deliver("C_sda_def.da0",
            {"'KodSI','fabrikant','problem','Typorig'", "'K5B2-2023-11','C','Výměna řemenu klimatizace',''",
             "'K7A1-2024-03','C','Kontrola těsnění O'Ring palivového čerpadla',''",
             "'V3C1-2024-01','V','Aktualizace řídicí jednotky',''"});
    // K7A1 concerns both cars and K5B2 just the firm's car. The row of V3C1 has the maker V, so
    // the person's car appears here under two makers.
    deliver("C_sda_VIN.da0",
            {"'Typorig','fabrikant','VIN'", "'K5B2','C','" + firms + "'", "'K7A1','C','" + persons + "'",
             "'K7A1','C','" + firms + "'", "'V3C1','V','" + persons + "'"});
    deliver("C_sda_nd.da0",
            {"'Typorig','fabrikant','SJKPOV','spocet','x','Snazev'", "'K5B2','C','FK5-260-849',1,'','Klínový řemen'",
             "'K7A1','C','FK1-201-117',2,'','Těsnění čerpadla'"});
    // The columns stand in another order than in the parts file: here the name comes before the
    // count, there the count comes before the name. The header row tells which is which.
    deliver("C_sda_pp.da0", {"'Typorig','fabrikant','SJKPOV','Snazev','spocet','a','b','c','d','e'",
                             "'K7A1','C','20110300','Čerpadlo demontovat a těsnění vyměnit',8,0,0,0,0,0"});
    // A bare list of codes with no header and no quotes, written as bytes and not through deliver.
    // It names K7A1, the action that add_recalls has not put into the host's tables.
    write_file(join_path(folder, "C_SDA.DAT"), "K7A1\r\n");
    // Numbers stand without quotes and texts with them. The last row is a single line made of two
    // adjacent literals; a comma between them would split it into two broken rows.
    deliver("C_NV_TYP3.da0",
            {"'TYP','NAZEV','MODROK','MOTOR','VYKON','OBJEM','PALIVO','PREVOD','CENA'",
             "'LP21K4','Ferok Lipan 1.5 Komfort','2024','FZ15',110,1498,'benzin','manuální 6st',489900",
             "'LP21E4','Ferok Lipan 1.5 Elegance','2024','FZ15',110,1498,'benzin','automat 7st',569900",
             "'SM34D6','Ferok Sumec Kombi 2.0 TDI','2024','FD20',110,1968,'nafta','automat 7st',"
             "749900"});
}

/// The texts that the component asks the host's language manager for.
void add_texts(const Installation& installation)
{
    // Each of the language tables is created, because check asks for each of them and the host
    // loads each when it starts. The texts go into the table at language_path.
    for (const char* path : language_paths)
        create_table_file(join_path(installation.folder(), path), language_layout());
    const Table texts = open_table(join_path(installation.folder(), language_path));
    // Spaces at the ends are part of the texts, since messages are put together from pieces:
    // "Soubor ", a file name and " nebyl nalezen!" make one sentence. Loading trims the keys and
    // leaves the texts as they are.
    const std::pair<const char*, const char*> all[] = {
        {"QEL754", " nebyl nalezen!"},
        {"QEL1690", "Soubor "},
        {"QEL2026", " je již otevřen!"},
        {"QEL2027", "Otevírání souboru"},
        {"QEL2028", " je poškozen!"},
        {"QEL2029", "Databáze "},
        {"QEL2030", " není přístupná!"},
        {"QEL2031", " není přístupný!"},
        {"QEL2032", "Není přístupný záznam souboru "},
        {"QEL2033", "Chyba při otevírání souboru"},
        {"QEL2034", "Metoda:"},
        {"QEL2035", "Příkaz:"},
        {"QEL2036", "Řádek:"},
        {"QEL2037", "Zpráva:"},
        {"QEL2038", "Číslo chyby:"},
        {"004148", "Počet znaků VIN"},
    };
    for (const auto& [key, text] : all)
        texts.append({{"klic", key}, {"text", text}});
}

} // namespace

// The path is made absolute once, so a later change of the working directory does not move the
// installation. Cleaning also resolves dots and drops a trailing separator: from /work,
// "a/../demo/" becomes /work/demo, to which the functions below can add "/data". The disk is not
// touched, so the folder need not exist.
Installation::Installation(const QString& folder) : folder_{QDir::cleanPath(QDir{}.absoluteFilePath(folder))} {}

Installation Installation::create(const QString& folder, int port)
{
    // The test service listens on port + 1, so 65534 is the last port accepted; 65535 would need a
    // port 65536, which does not exist.
    if (port <= 0 || port >= 65535)
        throw Error{errors::invalid_argument, QString{"%1 is no port for two services"}.arg(port)};
    // This has to stay outside the guarded part. A refusal there would lead to the clearing below
    // and delete the files of a folder that was refused because it had content.
    require_empty(folder);
    Installation installation{folder};
    // Asked before make_folders, which creates the folder and would make the answer true every
    // time.
    const bool existed = folder_exists(installation.folder());
    const auto error = guarded([&] {
        make_folders(installation);
        write_file(installation.settings_file(), settings_text(port).toUtf8());
        make_certificates(installation);
        // The table files are made empty, each with its layout, before the first function below
        // opens one to append to it.
        for (const TableFile& file : data_tables())
            create_table_file(join_path(installation.data_root(), file.path), file.layout);
        for (const TableFile& file : module_tables())
            create_table_file(join_path(installation.folder(), file.path), file.layout);
        // The log's vytvor_LOG reports whether this table is there and does not create it, so it
        // has to be made here.
        create_table_file(join_path(installation.system_root(), web_service_log_path), web_service_log_layout());
        add_texts(installation);
        // The functions from here on append rows and do not read each other's, so the ids of the
        // sample data alone hold them together. Their order still decides the order of rows in
        // shared tables: the register of cars gets the customer's car first, then the new, the
        // used and the rental car.
        add_dealer(installation);
        add_customer(installation);
        add_car_and_order(installation);
        add_order_lines(installation);
        add_counter_sale(installation);
        add_new_car_sale(installation);
        add_used_car_sale(installation);
        add_rental(installation);
        add_recalls(installation);
        add_stock(installation);
        add_packet_catalogue(installation);
        add_deliveries(installation);
    });
    if (error) {
        // Everything in the folder is ours, since it was empty: a half-made installation would only be refused later.
        QDir{installation.folder()}.removeRecursively();
        // A folder that was there before is put back empty, and one that was not stays removed, so
        // a failed attempt leaves the place as it was found and can be repeated.
        if (existed)
            make_folder(installation.folder());
        throw *error;
    }
    return installation;
}

// Throws for the first thing that is not there and looks at presence alone; what the files contain
// comes to light when they are read. The host calls it before it opens its first table.
void Installation::check() const
{
    if (!folder_exists(folder_))
        throw Error{errors::file_not_found, "No installation: the folder " + native_path(folder_) + " does not exist"};
    // These are the files needed right at the start: the settings and each language table that the
    // host loads.
    QStringList files{settings_file()};
    for (const char* path : language_paths)
        files << join_path(folder_, path);
    for (const QString& file : files)
        if (!file_exists(file))
            throw Error{errors::file_not_found, "Broken installation: " + native_path(file) + " is missing"};
    // Cards and sales work in the data root, both logs are written into the system root, and the
    // program folder is given out as the working folder.
    for (const QString& folder : {data_root(), system_root(), program_folder()})
        if (!folder_exists(folder))
            throw Error{errors::file_not_found,
                        "Broken installation: the folder " + native_path(folder) + " is missing"};
}

QString Installation::settings_file() const
{
    // Relative paths in the settings count from this file's folder, which is the installation
    // itself. Values such as store, pki/ca.pem, import and system therefore mean the same folders
    // as the functions below, and a folder renamed here has to be renamed in settings_text too.
    return join_path(folder_, "zur.ini");
}

QString Installation::data_root() const
{
    // Returned without a separator at the end; the system object adds one for the fields that need
    // it, and join_path is used elsewhere.
    return folder_ + "/data";
}

QString Installation::system_root() const
{
    return folder_ + "/system";
}

QString Installation::certificate_store() const
{
    // Must stay equal to certificate_store in the settings, and it is this folder whose
    // permissions are narrowed to the owner.
    return folder_ + "/store";
}

QString Installation::pki_folder() const
{
    return folder_ + "/pki";
}

QString Installation::language_folder() const
{
    return folder_ + "/language";
}

QString Installation::program_folder() const
{
    return folder_ + "/program";
}

QString Installation::import_folder() const
{
    // Serves both as the host's import root and as packet_codelist_folder in the settings. The
    // maker's deliveries lie in a further folder Import inside it.
    return folder_ + "/import";
}

QString Installation::temporary_folder() const
{
    // The settings don't name this folder; the component learns of it through cfl_apptemp of the
    // system object.
    return folder_ + "/temp";
}

} // namespace zur::standin
