/*
 * Turns one used-car sale or one rental of the host's modules into a property bag for a business
 * case. The constructor settles the data folders; each request then opens its module's tables,
 * finds the rows that belong together, maps their fields and closes the tables again through one
 * common frame. The outcome is left in iResult: 1 for a built case, -98 for a missing folder, -90
 * for a file that did not open, -91 for a case that was not found and -99 for an exception or the
 * initial state. cErrorMessage holds the text for the user and cTry the stage reached. The free
 * functions at the end translate single codes and texts.
 */
#include "businesscase/builders/module_builder.h"

#include "businesscase/business_case.h"
#include "helpers/filters.h"
#include "helpers/formats.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "workstation/workstation.h"

#include <algorithm>

namespace zur {
namespace {

// The presence of this file is what makes a folder count as a module's data folder.
constexpr QStringView memory_file = u"Memory.dbf";

QString with_separator(const QString& folder)
{
    // Accepts either kind of separator at the end and otherwise adds a backslash: "C:\Data"
    // becomes "C:\Data\", while "C:/Data/" stays as it is. Paths are later put together by plain
    // joining, which needs it.
    return folder.endsWith('\\') || folder.endsWith('/') ? folder : folder + '\\';
}

bool is_module_folder(const QString& folder)
{
    return file_exists(join_path(folder, memory_file.toString()));
}

/// The first of the folders that holds a module's data, or "NENALEZENO".
QString module_folder(const QString& root, QStringView module)
{
    // For the root "C:\Host\" and the module "Quelvo" this tries "C:\Host\Quelvo\data\" and then
    // "C:\Host\data\Quelvo\data\". The root has to end with a separator already.
    for (const QString& candidate :
         {root + module.toString() + "\\data\\", root + "data\\" + module.toString() + "\\data\\"})
        if (is_module_folder(candidate))
            return candidate;
    // A marker text instead of an empty path; open_module() compares with it before it touches any
    // file.
    return not_found_folder.toString();
}

/// The blank-separated words of a text.
QString word(const QString& text, int number)
{
    // Skipping empty parts keeps several blanks in a row from shifting the numbering. Numbers
    // start at 0, and a word that is not there gives an empty string.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    return number < words.size() ? words[number] : QString{};
}

/// The biller of an invoice, from the module's "surname first name".
void set_biller(PropertyBag& invoice, const QString& faktur)
{
    // "Surname First" gives the surname "Surname", the name "First" and the id "SUR". Words after
    // the second are dropped, and a blank text gives three empty values.
    invoice.set("BillerSurname", word(faktur, 0));
    invoice.set("BillerName", word(faktur, 1));
    invoice.set("BillerID", upper(word(faktur, 0)).left(3));
}

/// The date of issue with the time of day of the build; the moment of the build when there is no date.
DateTime invoice_date(Date issued, DateTime now)
{
    return issued.isValid() ? DateTime{issued, now.time()} : now;
}

PropertyBag related_case(const QString& CZAK)
{
    PropertyBag item;
    item.set("CZAK", CZAK);
    return item;
}

/// The character code by which the rental module numbers its invoices: a blank for an empty field.
qint64 character_code(const QString& text)
{
    if (text.isEmpty())
        return ' ';
    // Takes the first character alone, as its byte in code page 1250. A character that the code
    // page lacks counts as "?", so the result is a number in any case.
    return cp1250_byte(text.front()).value_or('?');
}

QString dealer_code(const Workstation& workstation)
{
    // Supplies OrgId for both kinds of case; without the host panel it is empty and the case is
    // still built.
    return workstation.goZUR ? workstation.goZUR->Parametry->p_korvel.trimmed() : QString{};
}

} // namespace

zib_zur2_016::zib_zur2_016(Workstation& workstation, const QString& folder) : workstation_{workstation}
{
    // Nothing built yet; a rental that is not found leaves it so.
    iResult = -99;
    workspace_.default_sharing = Sharing::shared;
    // A folder given by the caller stands for both modules and replaces the search: the
    // constructor returns below whether or not the folder holds the data.
    if (!folder.trimmed().isEmpty())
        cCesta_data = with_separator(folder.trimmed());
    if (!cCesta_data.isEmpty()) {
        if (is_module_folder(cCesta_data))
            PcDataBaz = PcDataPuj = cCesta_data;
        return;
    }
    // The separator is added here because module_folder() appends its parts directly to the root.
    const QString root = with_separator(workstation.gokh().cfn_root);
    PcDataBaz = module_folder(root, u"Quelvo");
    PcDataPuj = module_folder(root, u"Remintar");
}

bool zib_zur2_016::otevrisoubor(const QString& file, const QString& alias)
{
    // guarded() returns an error or nothing, so the negation makes true mean "opened". release()
    // leaves the table open under its alias after this function returns; close_all() closes it
    // later.
    return !guarded(
        [&] { workspace_.open(native_path(file), alias, {.sharing = Sharing::shared, .again = true}).release(); });
}

void zib_zur2_016::close_all()
{
    workspace_.close_all();
    // The readers switch deleted rows on when a first search fails. Without this reset the next
    // build would see deleted rows in its first search already.
    workspace_.show_deleted(false);
}

bool zib_zur2_016::open_module(const QString& folder, const QString& module, std::initializer_list<const char*> files,
                               const QString& extension)
{
    // The marker left by the folder search. This case has its own code and message, so it can be
    // told from a file that does not open.
    if (folder == not_found_folder) {
        iResult = -98;
        cErrorMessage = "Nejsou nalezena data " + module;
        return false;
    }
    const auto opened = [&](const char* name) { return otevrisoubor(join_path(folder, name + extension), name); };
    // The search opens the files as it goes and stops at the first failure, whose name goes into
    // the message. Files opened before it are closed again, so a failed call leaves nothing open.
    if (const auto* const failed = std::ranges::find_if_not(files, opened); failed != files.end()) {
        close_all();
        iResult = -90;
        cErrorMessage = "Otevření souboru " + QString{*failed};
        return false;
    }
    return true;
}

bool zib_zur2_016::otevrisouborybaz()
{
    // The names double as the aliases by which the reader asks for the tables. "Auta" and "Pohled"
    // occur in the rental set as well, so the two sets must not be open in this workspace
    // together; build() closes one before another can be opened.
    return open_module(PcDataBaz, "Ojeté vozy",
                       {"Auta", "Techpo", "ArchAuta", "ArchTech", "Pohled", "Pohledf2", "Naklady", "ArchNakl"}, ".dbf");
}

bool zib_zur2_016::otevrisouborypuj()
{
    return open_module(PcDataPuj, "Půjčovna", {"Auta", "Pujcky", "Memory", "Pohled"}, ".DBF");
}

// The common frame of both builders: opener first, then reader, then closing. The reader runs
// inside guarded(), so an exception in the mapping becomes a result code and the tables are closed
// all the same.
std::optional<PropertyBag> zib_zur2_016::build(bool (zib_zur2_016::*open)(),
                                               const std::function<std::optional<PropertyBag>()>& read)
{
    cTry.clear();
    cErrorMessage.clear();
    // The opener has already set the code and message and closed whatever it had opened, so there
    // is nothing to tidy here.
    if (!(this->*open)())
        return std::nullopt;
    std::optional<PropertyBag> built;
    if (const auto error = guarded([&] { built = read(); })) {
        built.reset();
        iResult = -99;
        cErrorMessage = error->message;
    } else if (built) {
        // Success is set only for a bag that was really built. A reader that returns nothing keeps
        // the code it has set itself.
        iResult = 1;
    }
    // Has to follow the reading, whatever its outcome. The bag is complete by then and needs no
    // table any more.
    close_all();
    return built;
}

// NOLINTBEGIN(readability-function-cognitive-complexity): each case is one flat mapping of the host's fields, whose
// conditions are each a field's own; split up, the mapping would no longer read as the case it makes.
std::optional<PropertyBag> zib_zur2_016::_get_usedcar_object(const QString& key)
{
    return build(&zib_zur2_016::otevrisouborybaz, [&]() -> std::optional<PropertyBag> {
        cTry = "Use files";
        const QString contract = key.trimmed();
        const auto by_contract = [&](const TableRow& row) {
            // The test for an empty contract keeps a blank key from matching the first row whose
            // A_Smluv is blank.
            return !contract.isEmpty() && row["A_Smluv"].trimmed() == contract;
        };
        // The archive first, since a sold car has moved there; then among its deleted rows, then among the offer.
        bool archived = true;
        std::optional<TableRow> car = workspace_.table("ArchAuta").find_if(by_contract);
        if (!car) {
            // The switch holds for the workspace until close_all(), so the searches after it, in
            // the offer and in the invoices too, see deleted rows as well.
            workspace_.show_deleted(true);
            car = workspace_.table("ArchAuta").find_if(by_contract);
        }
        if (!car) {
            // Remembers where the car was found, because its technical row is then looked up in
            // the matching table: ArchTech for the archive, Techpo for the offer.
            archived = false;
            car = workspace_.table("Auta").find_if(by_contract);
        }

        // The invoice by its whole number; by a prefix only where no further digit follows, so that the invoice 12
        // never finds the invoice 123.
        std::optional<TableRow> invoice;
        // Stays empty without a car or an invoice number. The loop below skips an empty number, as
        // each document would begin with it.
        const QString number = car ? (*car)["a_fakt"].trimmed() : QString{};
        const auto whole = [&](const TableRow& row) { return row["c_dokl"].trimmed() == number; };
        const auto prefix = [&](const TableRow& row) {
            const QString document = row["c_dokl"].trimmed();
            // For the number 12 this accepts "12/A", since the next character is no digit.
            return document.startsWith(number) &&
                   !(document.size() > number.size() && document[number.size()].isDigit());
        };
        // The test is the outer loop, so a whole match in the second table wins over a prefix
        // match in the first. Once an invoice is found, the remaining passes do nothing.
        for (const auto& test : {RowTest{whole}, RowTest{prefix}})
            for (const char* alias : {"Pohled", "Pohledf2"})
                if (!invoice && !number.isEmpty())
                    invoice = workspace_.table(alias).find_if(test);

        // Both rows are required, as the bag takes its invoice part from one and the rest mainly
        // from the other.
        if (!car || !invoice) {
            iResult = -91;
            cErrorMessage = "Případ " + contract + " nebyl nalezen";
            return std::nullopt;
        }
        const TableRow& A = *car;
        const TableRow& P = *invoice;
        const std::optional<TableRow> technical =
            workspace_.table(archived ? "ArchTech" : "Techpo").find("H_Zaka", A["H_zaka"].trimmed());
        // A missing technical row is no error: its fields then read as empty values and the case
        // is built without them.
        const auto T = [&](const char* field) { return technical ? (*technical)[field] : Value{}; };

        // Marks the next stage, so that after an exception cTry tells whether finding or mapping
        // was under way.
        cTry = "Read objects";
        const DateTime now = workstation_.clock.now();
        const qint64 order = leading_integer(A["H_zaka"].trimmed());
        const qint64 host_car = T("ID_Kvor").integer();
        const qint64 invoice_id = P["IDP_KVOR"].integer();
        const bool leasing = A["a_ftyp"].trimmed() == "L";
        const bool firm = A["za_sex"].text().startsWith("Firma");
        const Date sold = A["a_DatPro"].date();

        PropertyBag bag;
        bag.set("z_id", A["IDZ_Kvor"].integer());
        bag.set("v_id", host_car);
        bag.set("VIN", A["a_ciskar"].trimmed());
        bag.set("carid", 0);
        bag.set("CustId", 0);
        bag.set("PayerId", 0);
        bag.set("LeasingStatus", leasing ? 1 : 0);
        bag.set("OrderDescr", "");
        // a_cenaprd has precedence, and a_cenapr steps in when it is zero.
        bag.set("Price", A["a_cenaprd"].number() != 0 ? A["a_cenaprd"].number() : A["a_cenapr"].number());
        bag.set("VAT", A["Saz_DPH"].number());
        bag.set("VATLowered", 0);
        bag.set("DateInitiation", A["a_DatPri"].date());
        // Without a valid date of sale the day of the build is used for creation and expiry.
        bag.set("CreationDate", sold.isValid() ? sold : now.date());
        bag.set("DateExpiry", sold.isValid() ? sold : now.date());
        // The first number that is not zero wins: the invoice id, then the host's car id, then the
        // order number. With 0, 0 and 57 the row id is 57.
        bag.set("LocalOrderIdRow", invoice_id != 0 ? invoice_id : host_car != 0 ? host_car : order);
        // An order number is added to a base from local_order_ids, while the car id is used as it
        // stands. The rental builder has a base of its own.
        bag.set("LocalOrderId", host_car != 0 ? host_car : local_order_ids::usedcar + order);
        // For a firm, name and phone come from the zkm_ fields. There is no e-mail field for that
        // case here, so the address stays empty.
        bag.set("DriverFirstName", A[firm ? "zkm_majitjm" : "zmajitjm"].trimmed());
        bag.set("DriverLastName", A[firm ? "zkm_majit" : "zmajit"].trimmed());
        bag.set("DriverPhone", A[firm ? "zkm_tel" : "za_tel"].trimmed());
        bag.set("DriverEmail", firm ? QString{} : A["za_email"].trimmed());
        bag.set("OrgId", dealer_code(workstation_));
        bag.set("ServiceAdvisor", "");

        const QString country = purchase_country(A["A_Koupen"].trimmed());
        PropertyBag used;
        used.set("SaleType", A["A_Pri"].trimmed() == "K" ? "C" : "P");
        // Blanks and separators are removed from the plate: "1A2 34-56" becomes "1A23456".
        used.set("LicPlate", without(A["A_CisAut"].text(), u" -/*+\"&\\").trimmed());
        used.set("ProductionYear", A["A_RokV"].trimmed());
        used.set("Country", country);
        used.set("ISOv", A["ID_Tezmo"].trimmed().isEmpty() ? "0" : "1");
        used.set("VATCategory", "M");
        // Whatever is not "CZE" counts as "I", including the empty country of a blank purchase
        // code.
        used.set("Origin", country == "CZE" ? "D" : "I");
        bag.set("UsedCar", used);
        bag.set("CurrentKm", T("Tach"));

        const QString payment = P["T_Fakt"].trimmed();
        PropertyBag bill;
        bill.set("ID", QString::number(invoice_id));
        bill.set("Prefix", "");
        bill.set("InvoiceNr", leading_integer(P["c_dokl"].trimmed()));
        bill.set("OriginSection", "U");
        bill.set("PayerRole", leasing ? "" : "R");
        bill.set("InvoiceDate", invoice_date(P["dat_vys"].date(), now));
        bill.set("Currency", workstation_.gokh().ccurrency_kod);
        bill.set("Price", P["Hodn"].number());
        bill.set("PriceRounding", 0);
        bill.set("SupportMaterialPrice", 0);
        bill.set("PaintPriceSum", 0);
        // H and K keep their letters and B becomes P. Other codes, a blank one included, become I.
        bill.set("PaymentMethod", payment == "H" ? "H" : payment == "B" ? "P" : payment == "K" ? "K" : "I");
        set_biller(bill, P["Faktur"].trimmed());
        bag.set("Invoice", bill);

        // The workshop orders of the car: the one that the sale names, else those that its cost lines name.
        if (const QString related = A["a_CisZak"].trimmed(); !related.isEmpty()) {
            // An order named by the sale settles the matter; the cost lines are read only when it
            // is blank.
            bag.set("RelatedBusinessCases", Collection{related_case(related)});
        } else {
            // The archive is read only if the current table has no cost line for the car. The
            // first table with lines ends the loop, even when none of them names an order and the
            // collection stays empty.
            for (const char* alias : {"Naklady", "ArchNakl"}) {
                const std::vector<TableRow> lines = workspace_.table(alias).find_all("H_ZAKA", A["H_zaka"].trimmed());
                if (lines.empty())
                    continue;
                Collection cases;
                // Just the lines whose text begins with "Zakázka " count: "Zakázka 1234 " gives
                // the related case "1234".
                for (const TableRow& line : lines)
                    if (const QString text = line["NPOPIS"].text(); text.startsWith(u"Zakázka "))
                        cases.push_back(related_case(text.trimmed().remove(QStringLiteral(u"Zakázka ")).trimmed()));
                bag.set("RelatedBusinessCases", std::move(cases));
                break;
            }
        }

        // The line's id is the order with a "B" behind it, for example "57B"; the rental builder
        // puts a "P" behind its numbers.
        bag.set("DocumentRecords",
                Collection{one_piece_line(A["H_Zaka"].trimmed() + "B", "U", "Ojetý automobil", A["a_cenapr"].number(),
                                          A["Saz_DPH"].number(), QString::number(invoice_id))});

        return bag;
    });
}

std::optional<PropertyBag> zib_zur2_016::_get_rentcar_object(const QString& key)
{
    return build(&zib_zur2_016::otevrisouborypuj, [&]() -> std::optional<PropertyBag> {
        cTry = "Use files";
        // "F_123" asks for the rental with invoice 123. With "P_" or no prefix, the rest of the
        // key is a contract number.
        const bool by_invoice = key.startsWith("F_");
        const QString wanted = key.trimmed().remove(QString{by_invoice ? "F_" : "P_"});
        // Looks among the live rows first and repeats the search with deleted ones. As in the
        // used-car builder, deleted rows then stay visible for the later searches of this build.
        const auto first = [&](const char* alias, const RowTest& test) {
            std::optional<TableRow> found = workspace_.table(alias).find_if(test);
            if (!found) {
                workspace_.show_deleted(true);
                found = workspace_.table(alias).find_if(test);
            }
            return found;
        };
        // The returned test is used after this call ends, so it holds its own copy of the value.
        // An empty value matches no row, which keeps blank keys from finding blank fields.
        const auto equals = [&](const char* field, const QString& value) {
            return [field, value](const TableRow& row) { return !value.isEmpty() && row[field].trimmed() == value; };
        };

        // The same text is compared with the invoice number or with the contract number, depending
        // on the kind of key.
        const std::optional<TableRow> invoice = first("Pohled", equals(by_invoice ? "C_Dokl" : "C_Obje", wanted));
        const qint64 paid_days = invoice ? (*invoice)["PocDnPr"].integer() : 0;

        QString firm_id;
        QString firm_name;
        // A null string means "not taken yet", so the first row with a value for each of the two
        // names counts and later ones are passed over.
        for (const TableRow& row : workspace_.table("Memory").rows()) {
            const QString name = upper(row["Promenna"].trimmed());
            if (name == "UC_ICO" && firm_id.isNull())
                firm_id = row["Hodnota"].trimmed();
            else if (name == "UC_FIRMA" && firm_name.isNull())
                firm_name = row["Hodnota"].trimmed();
        }

        std::optional<TableRow> contract = first("Pujcky", equals(by_invoice ? "Acis_Fak" : "Acis_sml", wanted));
        // Helps a key by invoice whose contract row does not carry that invoice number: the
        // invoice's own C_Obje then leads to the contract.
        if (!contract && invoice && !(*invoice)["C_Obje"].trimmed().isEmpty())
            contract = workspace_.table("Pujcky").find_if(equals("Acis_sml", (*invoice)["C_Obje"].trimmed()));
        if (!contract) {
            // Leaves a note in cTry alone; iResult and cErrorMessage are not touched, unlike in
            // the case of a missing invoice just below.
            cTry = "NOT FOUND " + key.trimmed();
            return std::nullopt;
        }
        // Its amount, rate, numbers and biller make the case: a rental without its invoice cannot be reported.
        if (!invoice) {
            iResult = -91;
            cErrorMessage = "Případ " + key.trimmed() + " nebyl nalezen";
            return std::nullopt;
        }
        const TableRow& C = *contract;
        const TableRow& I = *invoice;

        const std::optional<TableRow> fleet_car = first("Auta", equals("ACis", C["Acis"].trimmed()));
        // A car that is no longer in the fleet table gives empty values, and the case goes on
        // without them.
        const auto F = [&](const char* field) { return fleet_car ? (*fleet_car)[field] : Value{}; };
        qint64 host_car = F("Id_Kvor").integer();
        QString vin = F("AKaros").trimmed();
        QString make = F("ATovZna").trimmed();
        QString type = F("ATypv").trimmed();
        QString colour = F("Abarva").trimmed();
        QString zur_car;
        QString type_code;
        QString colour_code;
        QString engine;

        // With neither an id nor a VIN there is nothing to look up, so the vehicle register is not
        // opened.
        if (host_car != 0 || !vin.isEmpty()) {
            // Guarded separately from the whole build: if the register cannot be read, the rental
            // is still reported with the fleet table's values, and the failure is noted in cTry.
            const auto failed = guarded([&] {
                Workspace& workspace = workspace_;
                const OpenTable cars =
                    workspace.open(native_path(join_path(workstation_.gokh().cfn_dataroot, "Vozidla\\Vozid_ev.dbf")),
                                   "CZ_VOZY", {.sharing = Sharing::shared, .again = true});
                // The id goes first; the VIN is tried when there is no id or the id is not in the
                // register.
                std::optional<TableRow> car = host_car != 0 ? cars.find("V_ID", host_car) : std::nullopt;
                // The whole VIN: a register VIN that merely begins with it is another car.
                if (!car && !vin.isEmpty())
                    car = cars.find("V_VIN", vin);
                if (!car)
                    return;
                const TableRow& V = *car;
                // Id and VIN are filled in only where the fleet table had none. Type, colour and
                // make are replaced by the register's values in any case.
                if (host_car == 0)
                    host_car = V["V_ID"].integer();
                zur_car = V["V_Key"].trimmed();
                if (vin.isEmpty())
                    vin = V["V_VIN"].trimmed();
                engine = V["v_proved"].trimmed();
                const qint64 brand = V["V_ZNAC_ID"].integer();
                // The code is put together from different fields depending on the car: V_DRUH and
                // V_KOD for a VIN with the maker's prefix, V_KOD and V_KOD2 for three brand
                // numbers. For other cars it stays empty.
                if (has_prefix(vin, workstation_.settings.vin_prefix))
                    type_code = V["V_DRUH"].trimmed() + V["V_KOD"].trimmed();
                else if (brand == 10 || brand == 17 || brand == 18)
                    type_code = V["V_KOD"].trimmed() + V["V_KOD2"].trimmed();
                type = V["V_Model"].trimmed();
                colour_code = V["v_k_barva"].trimmed();
                colour = V["v_barva"].trimmed();
                make = V["v_Vyrobce"].trimmed();
            });
            if (failed)
                cTry = QString{"Chyba při načítání vozidla %1 / %2"}.arg(failed->number).arg(failed->message);
        }

        const DateTime now = workstation_.clock.now();
        // Eighteen digits always fit into a qint64, so the cut rules out an overflow. A contract
        // without digits gives 0, and the ids below then use the record number.
        const qint64 contract_number = _remove_az(C["Acis_sml"].text()).left(18).toLongLong();
        const qint64 record = C["RECSIT"].integer();
        const qint64 odometer = leading_integer(C["Potachom"].trimmed());
        // Potachom is used if it yields a number other than zero, otherwise POCKILOM.
        const QString kilometres = QString::number(odometer != 0 ? odometer : C["POCKILOM"].integer());
        // Two characters make one number in steps of 255: "A" and "B" give 65 * 255 + 66 = 16641,
        // and two empty fields give 32 * 255 + 32 = 8192. The same id goes into the invoice and
        // the document line.
        const QString invoice_id =
            QString::number(character_code(I["aa"].text()) * 255 + character_code(I["ab"].text()));
        const QString driver = C["Ridjme1"].trimmed();

        PropertyBag bag;
        bag.set("z_id", C["IDP_Kvor"].integer() != 0 ? C["IDP_Kvor"].integer() : C["ID_Kvor"].integer());
        bag.set("v_id", host_car);
        // The case shows the amount without its sign, while the document line further down keeps
        // the sign.
        bag.set("Price", I["H_Z_DPH1"].number().abs());
        bag.set("CreationDate", C["Kdyto"].date());
        bag.set("DateInitiation", C["Kdyto"].date());
        bag.set("DateExpiry", C["KdytoNav"].date());
        bag.set("carid", zur_car);
        bag.set("CustId", 0);
        bag.set("PayerId", 0);
        bag.set("OrderDescr", "Půjčovna");
        bag.set("LeasingStatus", 0);
        bag.set("VAT", I["Saz_DPH"].number());
        bag.set("VATLowered", 0);
        // The car id if there is one, else the contract number on top of the rental base, else the
        // record number on top of it. LocalOrderIdRow takes the contract or record number without
        // the base.
        bag.set("LocalOrderId",
                host_car != 0 ? host_car : local_order_ids::rental + (contract_number != 0 ? contract_number : record));
        bag.set("LocalOrderIdRow", contract_number != 0 ? contract_number : record);
        // The driver's text is read first name first, the other way round from the biller's in
        // set_biller().
        bag.set("DriverFirstName", word(driver, 0));
        bag.set("DriverLastName", word(driver, 1));
        bag.set("DriverPhone", C["H_FAX"].trimmed());
        bag.set("DriverEmail", C["H_email"].trimmed());
        bag.set("OrgId", dealer_code(workstation_));
        bag.set("ServiceAdvisor", "");
        bag.set("VIN", vin);
        bag.set("CurrentKm", kilometres);
        if (const QString related = C["Ciszak"].trimmed(); !related.isEmpty())
            bag.set("RelatedBusinessCases", Collection{related_case(related)});

        // The word "Neplacen" in place of a document number, together with an amount, marks an
        // unpaid rental. Its number is then taken from the contract field C_Obje, and the payer
        // role changes with it.
        const bool unpaid = I["C_Dokl"].trimmed() == "Neplacen" && I["Hodn"].number() != 0;
        const DocumentNumber number = document_number((unpaid ? I["C_Obje"] : I["C_Dokl"]).trimmed());
        PropertyBag bill;
        bill.set("ID", invoice_id);
        bill.set("Prefix", number.prefix);
        bill.set("InvoiceNr", number.number);
        bill.set("PayerRole", unpaid ? "R" : "M");
        bill.set("OriginSection", "R");
        bill.set("InvoiceDate", invoice_date(I["dat_vys"].date(), now));
        bill.set("Currency", workstation_.gokh().ccurrency_kod);
        bill.set("Price", I["Hodn"].number());
        bill.set("PriceRounding", 0);
        bill.set("SupportMaterialPrice", 0);
        bill.set("PaintPriceSum", 0);
        bill.set("PaymentMethod", I["Hodn"].number() != 0 ? "B" : "I");
        set_biller(bill, I["Faktur"].trimmed());
        bag.set("Invoice", bill);

        PropertyBag rent;
        rent.set("CarId", zur_car);
        // Taken from the fleet table's make, not from the variable make, which the register may
        // have replaced.
        rent.set("Brand", rental_brand(F("ATovZna").trimmed()));
        rent.set("BrandDescr", make);
        rent.set("TypeCode", type_code);
        rent.set("TypeCodeDescr", type);
        rent.set("VIN", vin);
        rent.set("ColorCode", colour_code);
        rent.set("ColorDescr", colour);
        rent.set("EngineCode", engine);
        rent.set("EngineDescr", "");
        rent.set("Fuel", rental_fuel(F("Apal").text()));
        rent.set("StoreId", firm_id);
        rent.set("StoreDesc", firm_name);
        // Written even without a contract number, in which case the text is "0".
        rent.set("RentId", QString::number(contract_number));
        rent.set("RentDate", dttoxml(rental_moment(C["Kdyto"].date(), C["OdTime"].text()), now));
        rent.set("ReturnDate", dttoxml(rental_moment(C["KdytoNav"].date(), C["DoTime"].text()), now));
        rent.set("PayedDays", QString::number(paid_days));
        rent.set("CurrentKm", kilometres);
        rent.set("PayedKm", QString::number(C["POCKILOM"].integer()));
        rent.set("DriverLicNum", C["RPJMEN1"].trimmed());
        rent.set("PlannedOrder", C["JAKBYLO"].trimmed() == "R" ? "1" : "0");

        // The id is the car's, or the record number without a car, followed by "P": 815 gives
        // "815P".
        PropertyBag line =
            one_piece_line(QString::number(host_car != 0 ? host_car : record) + "P", "R", "Zápůjčka vozidla",
                           I["H_Z_DPH1"].number(), I["Saz_DPH"].number(), invoice_id);
        // The rental details hang on the document line, not on the case itself, so the line has to
        // be complete before it goes into the collection.
        line.set("RentCar", rent);
        bag.set("DocumentRecords", Collection{line});

        return bag;
    });
}
// NOLINTEND(readability-function-cognitive-complexity)

QString purchase_country(const QString& code)
{
    static const QStringList countries{"CZE", "SVK", "AUT", "DEU", "BEL", "CHE", "FRA", "GBR",
                                       "ITA", "USA", "UKR", "RUS", "POL", "HUN", "CAN", "NLD"};
    if (code.isEmpty())
        return {};
    // The letter's distance from "A" is the index: "A" gives "CZE", "B" gives "SVK" and "P", the
    // last, "NLD". "Q" or a small letter falls outside the list and gives "XXX". The order of the
    // list is therefore part of the code.
    const int letter = code.front().unicode() - u'A';
    return letter >= 0 && letter < countries.size() ? countries[letter] : "XXX";
}

DocumentNumber document_number(const QString& text)
{
    const QString digits = _remove_az(text);
    // The digits can be cut out only when they stand together. "FV123" gives the prefix "FV" and
    // the number 123; in "1A2" the digits "12" are not one run, so the whole text stays as the
    // prefix and the number is 12.
    const bool one_run = !digits.isEmpty() && text.contains(digits);
    return {one_run ? QString{text}.remove(digits) : text, digits.isEmpty() ? 0 : digits.left(18).toLongLong()};
}

QString rental_brand(const QString& make)
{
    const QString name = upper(make);
    static const std::pair<const char*, const char*> brands[]{{"PELM", "A"},        {"FEROK", "C"}, {"MORGAST", "E"},
                                                              {"QUINTAVELLE", "L"}, {"ORYN", "S"},  {"QX", "V"},
                                                              {"HALVENRODE", "V"}};
    // Compares beginnings in capitals, so a make followed by further words still matches. An
    // unknown or empty make ends at "F".
    for (const auto& [prefix, letter] : brands)
        if (name.startsWith(prefix))
            return letter;
    return "F";
}

QString rental_fuel(const QString& fuel)
{
    static const std::pair<const char*, const char*> fuels[]{
        {"BA 95", "P"}, {"LPG", "L"}, {"NM", "D"}, {"Elektro", "E"}};
    // The comparison is by beginning and minds capitals: "BA 95 Natural" gives "P", while "BA 98"
    // matches nothing and is returned as it is, without outer blanks.
    for (const auto& [prefix, letter] : fuels)
        if (fuel.startsWith(prefix))
            return letter;
    return fuel.trimmed();
}

DateTime rental_moment(Date date, const QString& time)
{
    if (!date.isValid())
        return {};
    // A time that cannot be read, such as a blank or "25:10", becomes midnight, so a valid date is
    // never lost over its time. An invalid date has already given an invalid moment above.
    const QTime read = QTime::fromString(time.trimmed(), "hh:mm");
    return DateTime{date, read.isValid() ? read : QTime{0, 0}};
}

} // namespace zur
