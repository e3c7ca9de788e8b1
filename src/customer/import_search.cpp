/*
 * Looks for host customers that could be the same as a ZUR customer, and creates a new host
 * customer from a ZUR detail. Firms are sought through an index by one exact key, persons by a
 * scan that compares names with a pattern. Both searches fill `rows` and `Z_IDs` in step, so an
 * index into one fits the other. Creation writes the customer, its address, its contact person and
 * the contact's phone rows in that order, because the later rows need the ids of earlier ones.
 */
#include "customer/import_search.h"

#include "customer/contact_slots.h"
#include "helpers/customer_codes.h"
#include "helpers/filters.h"
#include "host/system_object.h"
#include "platform/core/text.h"

#include <QHash>
#include <QSet>

namespace zur {
namespace {

QString trimmed_of(const Record& record, const QString& field)
{
    return record[field].trimmed();
}

/// A text cut to a field's width, as the host's tables keep it.
Value fitted(const Table& table, const QString& field, const QString& text)
{
    const int width = table.layout().field(field).width;
    // A field whose layout gives no positive width takes the text whole.
    return width > 0 ? text.left(width) : text;
}

/// The ZUR values that become phone and e-mail rows of a new customer, in the order in which they are written.
constexpr ContactLine created_contacts[] = {ContactLine::private1, ContactLine::private2, ContactLine::mobile1,
                                            ContactLine::mobile2,  ContactLine::email,    ContactLine::firm2,
                                            ContactLine::fax,      ContactLine::firm1};

} // namespace

// FirmDIC is used only when FirmICO is blank. A firm whose FirmICO finds nobody is not sought
// again by FirmDIC. With both blank the search still runs, on a Z_DIC key of 14 blanks.
Candidates firm_candidates(const HostCustomerTables& tables, const QString& FirmICO, const QString& FirmDIC)
{
    Candidates found;
    const bool by_ico = !trim(FirmICO).isEmpty();
    const QString tag = by_ico ? "Z_ICO" : "Z_DIC";
    // The last argument lets leftJustified cut as well as pad, so the key has exactly 10 or 14
    // characters: "12345678" gets two blanks behind it, and a longer FirmICO loses its end.
    const QString key = by_ico ? FirmICO.leftJustified(10, u' ', true) : FirmDIC.leftJustified(14, u' ', true);
    // The index tells first whether any customer carries the key at all.
    if (!tables.customers.find(tag, key))
        return found;
    for (const TableRow& row : tables.customers.find_all(tag, key)) {
        // The key is compared again over the whole field. Without the cutting argument
        // leftJustified only pads here, so a key longer than the field never matches. A row whose
        // Z_NAHRID is not 0 is passed over.
        if (row.padded(tag) != key.leftJustified(row.padded(tag).size()) || row["Z_NAHRID"].integer() != 0)
            continue;
        const qint64 customer = row["Z_ID"].integer();
        const std::vector<TableRow> relations = tables.relations.find_all("Z_ID", customer);
        // A relation of type 5 holds a ZUR customer id, so this customer is already linked and is
        // not offered for another link.
        if (std::ranges::any_of(relations, [](const TableRow& relation) { return relation["R_TYP"].integer() == 5; }))
            continue;
        Record candidate = row.record();
        candidate.set("ZUR_ID", QString{});
        found.rows.push_back(candidate);
        found.Z_IDs.push_back(customer);
    }
    return found;
}

// Gives the form that matches_pattern expects: trimmed and in capitals. That function compares
// lengths first, so the conversion has to keep one character for each letter of the name.
QString name_pattern(const QString& zur_name)
{
    return upper(_preved_ceske(trim(zur_name)));
}

// A `?` in the pattern stands for any one character: "NOV?K" matches "Novák" but not "Nováková",
// which has 8 letters against 5. Only the host's name is put in capitals here, so the pattern must
// arrive in capitals. An empty pattern matches nothing but a blank name.
bool matches_pattern(const QString& pattern, const QString& host_name)
{
    // The length decides most rows before any letter is changed to a capital.
    const QString name = trim(host_name);
    if (name.size() != pattern.size())
        return false;
    const QString capitals = upper(name);
    for (qsizetype i = 0; i < capitals.size(); ++i)
        if (pattern[i] != u'?' && pattern[i] != capitals[i])
            return false;
    return true;
}

Candidates person_candidates(const HostCustomerTables& tables, const QString& LastName, const QString& FirstName)
{
    const QString surname = name_pattern(LastName);
    const QString first_name = name_pattern(FirstName);
    std::vector<TableRow> matching;
    for (const TableRow& person : tables.persons.rows())
        if (matches_pattern(surname, person["zk_prijmeni"].text()) &&
            matches_pattern(first_name, person["zk_jmeno1"].text()))
            matching.push_back(person);
    Candidates found;
    // Without a matching contact the customer and address tables are not scanned at all.
    if (matching.empty())
        return found;

    // Each customer and address is read once, and only those of the matching contacts are kept, so that the search
    // stays linear however many match.
    struct Customer {
        int kind;
        qint64 address;
    };
    // The keys are entered first with empty values and tell the scan below which customers to
    // keep. Two matching contacts of one customer share one entry.
    QHash<qint64, Customer> customers;
    for (const TableRow& person : matching)
        customers.insert(person["Z_ID"].integer(), {});
    QHash<qint64, std::pair<QString, QString>> addresses;
    for (const TableRow& row : tables.customers.rows()) {
        const auto wanted = customers.find(row["Z_ID"].integer());
        if (wanted == customers.end())
            continue;
        *wanted = {static_cast<int>(row["Z_PF"].integer()), row["Z_aproid"].integer()};
        // Registers the address for the next scan, which is why the customers have to be read
        // before the addresses.
        addresses.insert(wanted->address, {});
    }
    for (const TableRow& row : tables.addresses.rows()) {
        const auto wanted = addresses.find(row["ZA_ID"].integer());
        if (wanted != addresses.end())
            *wanted = {row["Za_Ulice1"].text(), row["Za_Misto"].text()};
    }

    // The result follows the order of the persons table, and a customer with two matching contacts
    // is listed twice, once for each. Contacts of firms are dropped even when their names match.
    for (const TableRow& person : matching) {
        const qint64 owner = person["Z_ID"].integer();
        const auto customer = customers.constFind(owner);
        if (customer == customers.constEnd() ||
            (customer->kind != customer_kind::person && customer->kind != customer_kind::person_with_business_id))
            continue;
        // An address that was not found gives an empty street and town; the candidate is listed
        // all the same.
        const auto address = addresses.value(customer->address);
        Record candidate = person.record();
        candidate.set("z_pf", customer->kind).set("za_Ulice1", address.first).set("ZA_MISTO", address.second);
        found.rows.push_back(candidate);
        found.Z_IDs.push_back(owner);
    }
    return found;
}

// "Novák", "Jan" and "Ing." give "Novák Jan, Ing."; the title behind the name is not included.
// With no last name the joining blank would come first, and the final trim removes it.
QString person_name_text(const Record& detail)
{
    QString name = trimmed_of(detail, "LastName") + " " + trimmed_of(detail, "FirstName");
    if (!trimmed_of(detail, "TitleBefor").isEmpty())
        name += ", " + trimmed_of(detail, "TitleBefor");
    return trim(name);
}

qint64 create_host_customer(const HostCustomerTables& tables, const Record& detail, const SystemObject& gokh)
{
    // FirmName alone makes a firm. Without it, a FirmICO or FirmDIC makes a person with a business
    // id, and with none of the three the customer is a plain person.
    const bool firm = !trimmed_of(detail, "FirmName").isEmpty();
    const bool business_id = !trimmed_of(detail, "FirmICO").isEmpty() || !trimmed_of(detail, "FirmDIC").isEmpty();
    const QString name = firm ? detail["FirmName"].text() : person_name_text(detail);
    const Table& customers = tables.customers;

    Record customer{{"Z_Hledat", fitted(customers, "Z_Hledat", name)},
                    {"Z_ICO", fitted(customers, "Z_ICO", detail["FirmICO"].text())},
                    {"Z_DIC", fitted(customers, "Z_DIC", detail["FirmDIC"].text())},
                    {"Z_PF", firm          ? customer_kind::firm
                             : business_id ? customer_kind::person_with_business_id
                                           : customer_kind::person},
                    {"z_dnuspl", gokh.iez_vychsplatnost},
                    {"uzi_id", gokh.uzi_ID}};
    customer.set(firm ? "Z_DODAVAT" : "Z_ODBERAT", 1);
    const TableRow added = customers.row(customers.append(customer, Durability::synced));
    // The appended record carried no Z_ID; it is read from the stored row, and the address and the
    // contact below both refer to it.
    const qint64 Z_ID = added["Z_ID"].integer();

    const Table& addresses = tables.addresses;
    const TableRow address =
        addresses.row(addresses.append({{"Z_ID", Z_ID},
                                        {"Za_Firma1", fitted(addresses, "Za_Firma1", name)},
                                        {"Za_Ulice1", fitted(addresses, "Za_Ulice1", detail["Street"].text())},
                                        {"Za_PSC", fitted(addresses, "Za_PSC", detail["ZipCode"].text())},
                                        {"Za_Misto", fitted(addresses, "Za_Misto", detail["City"].text())},
                                        {"Za_Stat", fitted(addresses, "Za_Stat", detail["Country"].text())}},
                                       Durability::synced));

    const Table& persons = tables.persons;
    Record person{{"Z_ID", Z_ID}};
    if (firm) {
        // A firm's contact person comes from CPFN and CPLN. Each blank one is replaced by its own
        // filler word, so that the contact never gets an empty name.
        const QString first = trimmed_of(detail, "CPFN");
        const QString last = trimmed_of(detail, "CPLN");
        person.set("ZK_JMENO1", fitted(persons, "ZK_JMENO1", first.isEmpty() ? "Jmeno" : first))
            .set("ZK_PRIJMENI", fitted(persons, "ZK_PRIJMENI", last.isEmpty() ? "Prijmeni" : last));
    } else {
        person.set("ZK_JMENO1", fitted(persons, "ZK_JMENO1", detail["FirstName"].text()))
            .set("ZK_PRIJMENI", fitted(persons, "ZK_PRIJMENI", detail["LastName"].text()))
            .set("zk_titul1", fitted(persons, "zk_titul1", detail["TitleBefor"].text()))
            .set("zk_titul2", fitted(persons, "zk_titul2", detail["TitleBehin"].text()))
            .set("zk_oslov", fitted(persons, "zk_oslov", salutation_text(detail["Salutation"].integer())))
            .set("ZK_DatNar", detail["BirthDay"].date())
            .set("zk_pohlavi", sex_revert(detail["Sex"].trimmed()));
    }
    const TableRow contact = persons.row(persons.append(person, Durability::synced));
    const qint64 ZK_ID = contact["ZK_ID"].integer();

    // `add_phone_to_dunel`: one row for each value that ZUR holds.
    for (const ContactLine line : created_contacts) {
        const ContactLineKind& kind = kind_of(line);
        // Blanks count as no value, but a filled value is stored untrimmed and cut only to the
        // field's width.
        const QString value = detail[kind.zur_field].text();
        if (trim(value).isEmpty())
            continue;
        tables.phones.append({{"zk_ID", ZK_ID},
                              {"zs_typ", kind.zs_typ},
                              {"zs_flags", kind.zs_flags},
                              {"zs_nazev", kind.zs_nazev},
                              {"zs_spoj", fitted(tables.phones, "zs_spoj", value)}},
                             Durability::synced);
    }
    // The customer was written before its address and contact had ids, so both are filled in now.
    // person_candidates finds the address through Z_aproid, and prepare_card takes the main
    // contact from z_hkoid.
    customers.update(added.number(), {{"Z_aproid", address["ZA_ID"].integer()}, {"Z_hkoID", ZK_ID}},
                     Durability::synced);
    return Z_ID;
}

} // namespace zur
