/*
 * Turns one sales document of a new car, an invoice or a credit note, into a property bag. Both
 * entry methods reduce their key to a document id and run the same sequence: open the tables, find
 * the document, check its operation and its warehouse's brand, map its fields, and close the
 * tables again. The mapping methods share `tables_` and `oVAT`, so they work only after
 * `open_tables_fakt` and `make_vat` have succeeded. The outcome is the returned `iResult`: 1 for a
 * complete object, negative for a failure, with `status` noting the step reached. One negative
 * result, -9, still comes with an object, whose document lines are incomplete.
 */
#include "businesscase/builders/newcar_builder.h"

#include "businesscase/business_case.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "workstation/workstation.h"

#include <map>

namespace zur {
namespace {

/// A table of the build: its work name, its folder and its file.
struct BuildTable {
    const char* alias;
    // A pointer to a member rather than a path, so the folder is read from the builder when the
    // tables are opened, not when this static list is set up.
    QString reportdocibc2::*folder;
    const char* file;
};

/// In the order in which they are opened.
const BuildTable build_tables[]{
    {"CB_AUTA", &reportdocibc2::cdatapathSklad, "auta.dbf"},
    {"CB_AUTA_A", &reportdocibc2::cdatapathSklad, "autaar.dbf"},
    {"CB_vybavy_a", &reportdocibc2::cdatapathSklad, "vybavy_a.dbf"},
    {"CB_ED_DOPL", &reportdocibc2::cdatapathSklad, "ed_dopl.dbf"},
    {"CB_CENNAB", &reportdocibc2::cdatapathSklad, "cennab.dbf"},
    {"CB_EVDOKL", &reportdocibc2::cdatapathSklad, "evdokl.dbf"},
    {"CB_SKLNAST", &reportdocibc2::cDatapathSystmSal, "sklnast.dbf"},
    {"CB_ZAKAZ_EV", &reportdocibc2::cdatapathCustomer, "zakaz_ev.dbf"},
    {"CB_ZAKAZ_KO", &reportdocibc2::cdatapathCustomer, "zakaz_ko.dbf"},
    {"CB_ZE_ZARSK", &reportdocibc2::cdatapathCustomer, "ze_zarsk.dbf"},
    {"CB_ZE_CISSK", &reportdocibc2::cdatapathCustomer, "ze_cissk.dbf"},
    {"CB_VOZID_EV", &reportdocibc2::cdatapathCars, "vozid_ev.dbf"},
    {"CB_UZIV_EV", &reportdocibc2::cdatapathUser, "uzivev_d.dbf"},
    {"CB_ZAK", &reportdocibc2::cdatapathZak, "ZAK.dbf"},
};

/// The table engine's numbers for a table that another process holds.
bool in_use(int number)
{
    return number == errors::file_in_use || number == 101 || number == 1569;
}

/// The VAT rate of a line by its VAT type: 3 none, 1 the standard rate, any other the reduced one.
Decimal vat_rate(qint64 type, const TableRow& document)
{
    // The rates are the document's own, so a line is taxed as its document was. With SDPH_H 21,
    // type 1 gives 21 and type 3 gives 0, while type 0 or 2 gives SDPH_S.
    return type == 3 ? Decimal{} : type == 1 ? document["SDPH_H"].number() : document["SDPH_S"].number();
}

/// The step that failed, which a message alone does not say.
class StepFailed {
public:
    // Becomes `iResult` in `_get_invoices_data`, the one place that catches it.
    int code;
};

} // namespace

// Owns the open tables of one build. Destroying it drops all of them together, which is how
// `close_tables_fakt` works.
struct reportdocibc2::Tables {
    std::map<QString, OpenTable> open;

    // An alias that was not opened throws from `at` instead of adding an empty entry, so a name
    // used here must match one in `build_tables` exactly, case included.
    Table operator[](const char* alias) const { return open.at(alias); }
};

// Only works out the folders; no table is opened before a build. Each folder ends in a backslash
// because `open_tables_fakt` appends the file name directly: a root of "D:\Data" gives
// "D:\Data\Salon\SkladSal\auta.dbf".
reportdocibc2::reportdocibc2(Workstation& workstation) : workstation_{workstation}
{
    QString root = workstation.gokh().cfn_dataroot;
    if (!root.endsWith('\\'))
        root += '\\';
    cdatapathSklad = root + "Salon\\SkladSal\\";
    cDatapathSystmSal = root + "Salon\\SystmSal\\";
    cdatapathCustomer = root + "Zakaznik\\";
    cdatapathCars = root + "Vozidla\\";
    cdatapathUser = root + "Uzivatel\\";
    cdatapathZak = root + "Mzdy\\";
    status = "INIT OK";
}

reportdocibc2::~reportdocibc2()
{
    // An exception that leaves a destructor ends the program, so an error from closing is caught
    // here and dropped.
    guarded([&] { close_tables_fakt(); });
}

// "FA" does double duty: it is the text that the document's OPERACE must contain, and it selects
// the invoice mapping and wording. The credit note passes "FD".
int reportdocibc2::_get_invoice_data(const Value& key, std::optional<PropertyBag>& object)
{
    return _get_invoices_data(document_id(key), object, "FA");
}

int reportdocibc2::_get_creditnote_data(const Value& key, std::optional<PropertyBag>& object)
{
    status = "GCN";
    return _get_invoices_data(document_id(key), object, "FD");
}

// Runs one build and returns `iResult`: -1 for no id, -2 tables not opened, -3 document not found,
// -4 wrong operation, -5 no warehouse, -6 another brand or no object made, -9 document lines
// incomplete, -99 an unexpected error, and 1 for success. `object` is emptied first, so a caller
// never sees the result of an earlier build.
int reportdocibc2::_get_invoices_data(qint64 id, std::optional<PropertyBag>& object, const QString& operation)
{
    const bool invoice = operation == "FA";
    const auto choose = [&](const char* for_invoice, const char* for_credit_note) {
        return QString{invoice ? for_invoice : for_credit_note};
    };
    status = "GID";
    cErrorMessage.clear();
    iResult = 0;
    object.reset();
    // Declared before `finish` is called, so it is released only after the tables have been
    // closed.
    const auto selection = workstation_.workspace().keep_selection();
    Desktop& desktop = workstation_.desktop;
    // Every way out, a failure's too, ends here, and takes the last status note away.
    const auto finish = [&] {
        desktop.notice("Close tables ... ");
        close_tables_fakt();
        desktop.remove_notice();
        return iResult;
    };
    if (id == 0) {
        cErrorMessage = "ID " + choose("faktury", "dobropisu") + " není vyplněno";
        iResult = -1;
        return finish();
    }
    // Does not return, which the checks below rely on: each dereferences its row right after the
    // test that would have called this.
    const auto fail = [&](int code, const QString& message) {
        cErrorMessage = message;
        wrierrorlog("_get_invoices_data", message);
        throw StepFailed{code};
    };
    const std::optional<Error> unexpected = guarded([&] {
        try {
            desktop.notice("Open tables ... ");
            // `open_tables_fakt` has already set and logged its message, so the step is thrown
            // directly; `fail` would replace that message.
            if (!open_tables_fakt()) {
                status = "!OPEN";
                throw StepFailed{-2};
            }
            const Tables& tables = *tables_;
            const std::optional<TableRow> document = tables["CB_EVDOKL"].find("evdo_id", id);
            if (!document)
                fail(-3, "Doklad nenalezen");
            // A match anywhere in the text and in any case, so an OPERACE of "fa1" passes as an
            // invoice.
            if (!(*document)["OPERACE"].text().contains(operation, Qt::CaseInsensitive))
                fail(-4, "Doklad není " + choose("faktura", "dobropis"));
            const std::optional<TableRow> warehouse = tables["CB_SKLNAST"].find("skl_id", (*document)["skl_id"]);
            if (!warehouse)
                fail(-5, "Není nalezen sklad");
            if ((*warehouse)["znac_id"].integer() != brands::ferok)
                fail(-6, "Není " + choose("faktura", "dobropis") + " skladu Ferok ");
            desktop.notice("Zápis faktury ... ");
            status = choose("FA", "DBPS");
            std::optional<PropertyBag> made = invoice ? addobjectfaktura(*document) : addobjectdobropis(*document);
            if (!made && iResult != -9)
                fail(-6, "Nepodařilo se objekt " + choose("faktury", "dobropisu") + " vytvořit");
            object = std::move(made);
            // Still 0 means that no mapping step reported trouble. The -9 of `addobjectdocuments`
            // has to survive here, since it tells the caller that the object it receives lacks
            // lines.
            if (iResult == 0)
                iResult = 1;
        } catch (const StepFailed& step) {
            iResult = step.code;
        }
    });
    // `StepFailed` is caught inside the guarded block, so only other errors arrive here, such as
    // the ones thrown by `make_vat` and `fill_header`.
    if (unexpected) {
        wrierrorlog("_get_invoices_data", cErrorMessage, unexpected);
        iResult = -99;
        object.reset();
    }
    return finish();
}

// Opens every table of the list or returns false at the first that fails. Those opened by then
// stay in `tables_` until the caller closes them, as `_get_invoices_data` does on every way out.
bool reportdocibc2::open_tables_fakt()
{
    close_tables_fakt();
    tables_ = std::make_unique<Tables>();
    Workspace& workspace = workstation_.workspace();
    for (const BuildTable& table : build_tables) {
        const QString path = this->*table.folder + table.file;
        const std::optional<Error> error = guarded([&] {
            OpenTable opened = workspace.open(native_path(path), table.alias, {.sharing = Sharing::shared});
            // Set for each table before it is stored, so no lookup of the build meets a deleted
            // row.
            opened.show_deleted(false);
            tables_->open.emplace(table.alias, std::move(opened));
        });
        if (!error)
            continue;
        const QString file = QString{"\"%1\""}.arg(table.file);
        if (in_use(error->number))
            cErrorMessage = "Tabulka je používána jiným procesem.\r\n" + file;
        else if (error->number == errors::file_not_found)
            cErrorMessage = "Soubor nebyl nalezen.\r\n" + file;
        else
            cErrorMessage = "Chyba při otvírání tabulek\r\n" + error->message;
        wrierrorlog("open_tables_fakt", cErrorMessage, error);
        return false;
    }
    return true;
}

// May be called at any time and repeatedly: without open tables it does nothing. References into
// `tables_` must not be used after it.
void reportdocibc2::close_tables_fakt()
{
    tables_.reset();
}

// Fills the part that invoice and credit note have in common. `make_vat` must have run for the
// same document, because `oVAT` is used without a test. `addobjectfaktura` later reads "Price",
// "VAT" and "VATLowered" back from the bag, so these names and their meaning belong together.
void reportdocibc2::fill_header(PropertyBag& bag, const TableRow& document, const TableRow& car,
                                const TableRow& vehicle, bool invoice)
{
    const SettingsRecord* settings = workstation_.goZUR ? workstation_.goZUR->Parametry.get() : nullptr;
    const qint64 buyer = document["Z_ID"].integer();
    const qint64 leasing = document["LS_ID"].integer();
    const qint64 customer_id = _get_zak_zur_id(buyer);

    // The driver is the document's contact person of the buyer.
    std::optional<CustomerCard> card = workstation_.gokh().zakaznik_karta(buyer, CardMode::read);
    // Without the card there is no driver to fill in, so the whole build ends as an unexpected
    // error, -99.
    if (!card)
        throw Error{errors::unexpected, "Zákazník " + QString::number(buyer) + " nebyl načten"};
    card->set_zk_id(document["ZK_ID"].integer());
    const DriverContacts contacts = driver_contacts(card->atelspoj);

    bag.set("CurrentKm", vehicle["v_km_prod"].integer());
    bag.set("CarId", car["ZUR_CAR_ID"].integer());
    bag.set("CustId", customer_id);
    bag.set("VIN", car["CISKAR"].trimmed());
    bag.set("OrderTypeId", 0);
    bag.set("LeasingStatus", leasing != 0 ? 1 : 0);
    // With a leasing company on the document, that company pays; otherwise the buyer does. An
    // LS_ID of 0 gives "LeasingStatus" 0 and a "PayerId" equal to "CustId".
    bag.set("PayerId", leasing != 0 ? _get_zak_zur_id(leasing) : customer_id);
    bag.set("OrgId", settings ? settings->p_korvel.trimmed() : QString{});
    bag.set("v_id", car["V_ID"].integer());
    bag.set("z_id", buyer);
    if (invoice)
        bag.set("z_pf", card->Z_PF);
    bag.set("z_k_id", leasing);
    bag.set("OrderDescr", "Prodej NV " + trim_end(car["M_NAZEV"].text()));
    // The sum of the three amounts before the VAT that the next two entries hold separately.
    bag.set("Price", document["ZDPH_H"].number() + document["ZDPH_S"].number() + document["ZDPH_O"].number());
    bag.set("VAT", oVAT->DPHApprox(document["ZDPH_H"].number(), document["SDPH_H"].number()));
    bag.set("VATLowered", oVAT->DPHApprox(document["ZDPH_S"].number(), document["SDPH_S"].number()));
    bag.set("DateInitiation", document["Datum_vy"].date());
    bag.set("DateExpiry", document["Datum_zp"].date());
    if (invoice) {
        bag.set("DZMExpiryDate", vehicle["v_dat_pr2"].date());
        bag.set("LocalOrderId", local_order_ids::newcar + document["Car_ID"].integer());
    }
    bag.set("LocalOrderIdRow", document["evdo_id"].integer());
    bag.set("DriverFirstName", trim_end(card->zk_jmeno1));
    bag.set("DriverLastName", trim_end(card->zk_prijmeni));
    bag.set("DriverPhone", contacts.phone);
    bag.set("DriverEmail", contacts.email);
    bag.set("ServiceAdvisor", "");
}

// Makes the VAT calculator anew for each document, from that document's own calculation settings
// and rates. It must run before `fill_header`; when the host gives none, the error thrown here
// ends the build with -99.
void reportdocibc2::make_vat(const TableRow& document)
{
    oVAT = workstation_.host.cDPH({.dph_tcal = static_cast<int>(document["dph_tcal"].integer()),
                                   .dph_zaok = static_cast<int>(document["dph_zaok"].integer()),
                                   .dph_desm = static_cast<int>(document["dph_desm"].integer()),
                                   .SDPH_H = document["SDPH_H"].number(),
                                   .SDPH_S = document["SDPH_S"].number()});
    if (!oVAT)
        throw Error{errors::unexpected, "Nelze vytvořit cDPH"};
}

// NOLINTBEGIN(readability-function-cognitive-complexity): the invoice and its documents are each one flat mapping of
// the host's fields, whose conditions are each a field's own; split up, a mapping would no longer read as what it
// makes.
std::optional<PropertyBag> reportdocibc2::addobjectfaktura(const TableRow& document)
{
    const Tables& tables = *tables_;
    make_vat(document);

    const qint64 buyer = document["Z_ID"].integer();
    bool fleet = false;
    bool lirn = false;
    const Table categories = tables["CB_ZE_CISSK"];
    // The code is padded back to its field width because the category tests look for a blank after
    // the name. In a field of 10, "LIRN_I" becomes "LIRN_I" and four blanks and is recognised;
    // unpadded it would not be.
    const int width = categories.layout().field("zsk_kod").width;
    // A customer may have several categories, so both flags gather over all links and can both end
    // up set. A link whose category does not exist is passed over.
    for (const TableRow& link : tables["CB_ZE_ZARSK"].find_all("z_id", buyer)) {
        if (const auto category = categories.find("zsk_id", link["zsk_id"])) {
            const QString code = (*category)["zsk_kod"].text().leftJustified(width);
            fleet = fleet || fleet_category(code);
            lirn = lirn || lirn_category(code);
        }
    }

    QStringList orders;
    // Kept apart from `orders`: when "ZS" rows exist but all lack a number, "RelatedBusinessCases"
    // is still set, as an empty collection. Without such rows it is not set at all.
    bool has_orders = false;
    for (const TableRow& row : tables["CB_EVDOKL"].find_all("Car_ID", document["Car_ID"])) {
        if (row["OPERACE"].text().startsWith("ZS")) {
            has_orders = true;
            if (!row["Doklad"].trimmed().isEmpty())
                orders << row["Doklad"].trimmed();
        }
    }

    const std::optional<TableRow> car = tables["CB_AUTA_A"].find("CARA_ID", document["Cara_id"]);
    const std::optional<TableRow> vehicle = car ? tables["CB_VOZID_EV"].find("V_ID", (*car)["V_ID"]) : std::nullopt;
    // Both rows are needed by `fill_header`. The empty return makes the caller report -6.
    if (!car || !vehicle) {
        wrierrorlog("addobjectfaktura", "Nenalezen vůz v archivu vozů");
        return std::nullopt;
    }
    const SettingsRecord* settings = workstation_.goZUR ? workstation_.goZUR->Parametry.get() : nullptr;

    PropertyBag bag;
    fill_header(bag, document, *car, *vehicle, true);
    bag.set("CreationDate", (*car)["Tmrec"].date_time());
    bag.set("Lirn", lirn ? 1 : 0);
    bag.set("Fleet", fleet ? 1 : 0);
    bag.set("NPC", settings ? settings->npc : 0);

    PropertyBag sold;
    sold.set("ComissionId", (*car)["Vuz_ID"].trimmed());
    sold.set("ComissionYear", (*car)["Rokvyroby"].trimmed());
    sold.set("ComissionBid", workstation_.goZUR ? workstation_.goZUR->BID : QString{});
    const QString vin = (*car)["CISKAR"].trimmed();
    // Compared trimmed on both sides, as the two tables may pad the number differently. The
    // offer's user counts as its creator; without an offer it is the car's `prod_id`.
    const std::optional<TableRow> offer =
        tables["CB_CENNAB"].find_if([&](const TableRow& row) { return row["Ciskar"].trimmed() == vin; });
    urci_cloveka(sold, "OfferCreator", offer ? (*offer)["uziva_id"].integer() : (*car)["prod_id"].integer());
    bag.set("NewCar", sold);
    bag.set("PayerRole", document["LS_ID"].integer() != 0 ? "" : "R");

    const DateTime archived = (*car)["Tmrec"].date_time();
    const Date issued = document["Datum_vy"].date();
    const qint64 payment = document["FU"].integer();
    const Decimal total = document["Hodnota"].number();
    PropertyBag invoice;
    invoice.set("ID", QString::number(document["evdo_id"].integer()));
    invoice.set("Prefix", "");
    invoice.set("InvoiceNr", leading_integer(document["Doklad"].trimmed()));
    invoice.set("OriginSection", "S");
    // The date is the day of issue and the time that of the archived car row. Issued on 3 March
    // and archived on 5 March at 14:20, the invoice is dated 3 March, 14:20.
    invoice.set("InvoiceDate", issued == archived.date() ? archived : DateTime{issued, archived.time()});
    invoice.set("Currency", workstation_.gokh().ccurrency_kod);
    invoice.set("Price", total);
    // What the document's total differs by from its parts. A price of 100000.30 with VAT of
    // 21000.06 makes 121000.36; a total of 121000 then gives a rounding of -0.36.
    invoice.set("PriceRounding", total - bag["Price"].number() - bag["VAT"].number() - bag["VATLowered"].number());
    invoice.set("SupportMaterialPrice", 0);
    invoice.set("PaintPriceSum", 0);
    invoice.set("PaymentMethod", payment == 1 ? "H" : payment == 2 ? "P" : payment == 3 ? "K" : "I");
    urci_cloveka(invoice, "Biller", document["Uzi_ID"].integer());
    bag.set("Invoice", invoice);

    if (has_orders) {
        Collection related;
        for (const QString& order : orders) {
            PropertyBag item;
            item.set("CZAK", order);
            related.push_back(item);
        }
        bag.set("RelatedBusinessCases", std::move(related));
    }
    // Comes last and returns nothing: if it fails, it sets `iResult` to -9 and the bag is returned
    // all the same.
    addobjectdocuments(bag, document, *car);
    return bag;
}

// Adds the sold items as lines: the car, its `b_` item, the archived equipment and the document's
// "Z" supplements. `records` lives outside the guarded block, so after an error the lines made up
// to then are still stored.
void reportdocibc2::addobjectdocuments(PropertyBag& object, const TableRow& document, const TableRow& car)
{
    const Tables& tables = *tables_;
    const QString archive_id = QString::number(car["CARA_ID"].integer());
    const QString invoice_id = QString::number(document["evdo_id"].integer());
    Collection records;
    const auto add = [&](const QString& id, const QString& type, const QString& text, Decimal amount, qint64 vat_type,
                         const QString& equipment) {
        PropertyBag sold;
        sold.set("EquipmentCode", equipment);
        PropertyBag record = one_piece_line(id, type, text, amount, vat_rate(vat_type, document), invoice_id);
        record.set("PacketRef", "");
        record.set("RWARef", "");
        record.set("DiscountPercent", 0);
        record.set("DiscountNominal", 0);
        record.set("NewCar", sold);
        records.push_back(std::move(record));
    };
    // Serves the car, its `b_` item and the "Z" supplements; equipment rows carry a VAT type of
    // their own.
    const qint64 car_vat = car["m_tsdph"].integer();
    const std::optional<Error> failed = guarded([&] {
        add(archive_id + "N", "N", car["M_NAZEV"].trimmed(), car["m_cena1"].number(), car_vat, car["m_kod"].trimmed());
        if (car["b_cena1"].number() != 0)
            add(archive_id + "P", "P", car["b_Nazev"].trimmed(), car["b_cena1"].number(), car_vat,
                car["b_kod"].trimmed());
        int n = 0;
        for (const TableRow& row : tables["CB_vybavy_a"].find_all("cara_id", car["CARA_ID"])) {
            const QString kind = row["d_typ"].trimmed();
            const QString type = kind == "V"   ? "Q"
                                 : kind == "P" ? "Doplněk prodejce"
                                 : kind == "E" ? "Předplacení služby"
                                 : kind == "S" ? "A"
                                               : "Doplněk";
            // The counter runs on across all kinds, which keeps the ids apart: for car 512, a "V"
            // row and then an "E" row give "512V1" and "512E2". It starts again at 1 for the
            // supplements, whose ids carry a "Z".
            add(archive_id + kind + QString::number(++n), type, row["d_Nazev"].trimmed(), row["d_cena1"].number(),
                row["d_tsdph"].integer(), row["d_kod"].trimmed());
        }
        n = 0;
        for (const TableRow& row : tables["CB_ED_DOPL"].find_all("evdo_id", document["evdo_id"])) {
            if (row["edd_typ"].trimmed() != "Z")
                continue;
            add(archive_id + "Z" + QString::number(++n), "A", row["edd_text"].trimmed(), row["edd_cena"].number(),
                car_vat, "");
        }
    });
    object.set("DocumentRecords", std::move(records));
    if (failed) {
        // Tells `_get_invoices_data` that the object exists but is incomplete, so it neither turns
        // the result into 1 nor discards the object.
        iResult = -9;
        if (cErrorMessage.isEmpty())
            cErrorMessage = QString{"Error: %1 - %2"}.arg(failed->number).arg(failed->message);
        wrierrorlog("addobjectdocuments", cErrorMessage, failed);
    }
}
// NOLINTEND(readability-function-cognitive-complexity)

std::optional<PropertyBag> reportdocibc2::addobjectdobropis(const TableRow& document)
{
    const Tables& tables = *tables_;
    // The status moves on with each step, so after a failure it shows whether the VAT calculator
    // or the search for the car was the last thing started.
    status = "AODBPS";
    make_vat(document);
    status = "SEEK";
    const std::optional<TableRow> car = tables["CB_AUTA_A"].find("CARA_ID", document["Cara_id"]);
    const std::optional<TableRow> vehicle = car ? tables["CB_VOZID_EV"].find("V_ID", (*car)["V_ID"]) : std::nullopt;
    if (!car || !vehicle) {
        wrierrorlog("addobjectdobropis", "Nenalezen vůz v archivu vozů");
        return std::nullopt;
    }
    PropertyBag bag;
    fill_header(bag, document, *car, *vehicle, false);
    // The sale's own local order id: the stock id of the first document of the archived car, whatever it is.
    const std::optional<TableRow> first = tables["CB_EVDOKL"].find("Cara_id", (*car)["CARA_ID"]);
    // A car without any such document gets the bare offset, as 0 is added.
    bag.set("LocalOrderId", local_order_ids::newcar + (first ? (*first)["Car_ID"].integer() : 0));
    return bag;
}

// Looks up the customer's related id of the ZUR type. The first one counts when there are several,
// and 0 stands for none, so callers write 0 into the bag rather than fail.
qint64 reportdocibc2::_get_zak_zur_id(qint64 Z_ID)
{
    Workspace& workspace = workstation_.workspace();
    const auto selection = workspace.keep_selection();
    const std::unique_ptr<CustomerRelations> relations = workstation_.gokh().zakaznik_hodnoty();
    if (!relations)
        return 0;
    const std::vector<CustomerRelation> found = relations->_get_relat_id(Z_ID, relation_types::zur_customer_id);
    return found.empty() ? 0 : found.front().R_ID;
}

// Writes three entries under the prefix, for example "BillerName", "BillerSurname" and "BillerID".
// When the user is not in the table, both name and id come from `gokh`, so the two always describe
// the same person. The tables must be open.
void reportdocibc2::urci_cloveka(PropertyBag& target, const QString& prefix, qint64 uzi_id)
{
    const std::optional<TableRow> user = (*tables_)["CB_UZIV_EV"].find("uzi_id", uzi_id);
    const SystemObject& gokh = workstation_.gokh();
    const PersonName name = person_name(user ? (*user)["uzi_jmeno"].trimmed() : gokh.uzi_jmeno.trimmed());
    target.set(prefix + "Name", name.first);
    target.set(prefix + "Surname", name.surname);
    target.set(prefix + "ID", user ? uzi_id : gokh.uzi_ID);
}

// Makes a single log line out of the text and, if given, the failure's details; with neither,
// `cErrorMessage` is used. Line breaks and runs of blanks are folded in a copy, so the message the
// caller reads keeps its own.
void reportdocibc2::wrierrorlog(const QString& reporter, const QString& text, const std::optional<Error>& failure)
{
    QString message = text;
    if (failure)
        message += QString{"Line: %1, Message: %2, ErrorNo: %3, Detail: , Line: %4"}
                       .arg(failure->line())
                       .arg(failure->message)
                       .arg(failure->number)
                       .arg(failure->procedure());
    if (message.isEmpty())
        message = cErrorMessage;
    message = message.replace("\r\n", " ").simplified();
    report_quietly(workstation_.host, reporter, Error{-1, message});
}

// A number is taken as it is; a text loses its "I_" first, so "I_4711" gives 4711. A result of 0
// counts as no id and ends the build with -1.
qint64 document_id(const Value& key)
{
    if (key.is_number())
        return key.integer();
    return leading_integer(key.text().remove("I_"));
}

// The blank after each name is part of the test: without it "LIRN_I" would also match "LIRN_II",
// which belongs to `lirn_category`. Callers must therefore pass the code padded.
bool fleet_category(const QString& padded_code)
{
    return padded_code.contains("LIRN_I ") || padded_code.contains("LIRN_III ");
}

bool lirn_category(const QString& padded_code)
{
    return padded_code.contains("LIRN_II ");
}

// Expects the surname first, then a blank, the first name and perhaps a comma with more: "Surname
// Given, Ing." gives "Given" and "Surname". A name of one word fills only the first member of the
// result.
PersonName person_name(const QString& uzi_jmeno)
{
    const QString name = uzi_jmeno.trimmed();
    const qsizetype blank = name.indexOf(' ');
    if (blank < 0)
        return {name, {}};
    return {name.mid(blank + 1).section(',', 0, 0), name.left(blank)};
}

// A mobile number beats a phone number in whichever order they come: phone A, mobile B, phone C
// gives B. Among several mobiles the last counts, among phones alone the first, and among e-mail
// addresses the last. What is not found stays empty.
DriverContacts driver_contacts(const std::vector<Telspoj>& atelspoj)
{
    DriverContacts contacts;
    bool has_phone = false;
    for (const Telspoj& contact : atelspoj) {
        const QString value = trim_end(contact.zs_spoj);
        if (contact.zs_typ == contact_types::email) {
            contacts.email = value;
        } else if (contact.zs_typ == contact_types::mobile || (contact.zs_typ == contact_types::phone && !has_phone)) {
            contacts.phone = value;
            has_phone = true;
        }
    }
    return contacts;
}

} // namespace zur
