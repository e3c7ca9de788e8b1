/*
 * Gathers a customer from several tables into one card, writes an edited card back, and offers the
 * windows and services that work on the same tables. The card is flat: it holds one contact person
 * and one address for editing, next to the list of all persons read. The card window edits its own
 * copy, and `save` writes it, reads it back and then reports the id. The relation and consent
 * services open their tables per call and first ask `faults_` whether to fail, so they keep no
 * table position between calls.
 */
#include "standin/host/customers.h"

#include "platform/core/files.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "standin/host/tables.h"

#include <algorithm>

namespace zur::standin {
namespace {

Table table(const QString& data_root, const char* path)
{
    return open_table(join_path(data_root, path));
}

// The type is not carried over, so callers have to filter by `R_TYP` before they convert a row.
CustomerRelation relation_of(const TableRow& row)
{
    return {.R_ID = row["R_ID"].integer(), .ZR_ID = row["ZR_ID"].integer(), .Z_ID = row["Z_ID"].integer()};
}

/// The relations of that type among those whose `tag` holds `value`.
std::vector<CustomerRelation> relations_where(const QString& data_root, const char* tag, qint64 value, int type)
{
    // The tag search finds rows by one key, and the type is compared row by row. For example, if
    // the key matches rows of types 1, 2 and 1, asking for type 1 returns two relations, in the
    // order found.
    std::vector<CustomerRelation> found;
    for (const TableRow& row : table(data_root, table_paths::relations).find_all(tag, value))
        if (row["R_TYP"].integer() == type)
            found.push_back(relation_of(row));
    return found;
}

std::optional<TableRow> relation_record(const Table& relations, qint64 ZR_ID)
{
    return relations.find("ZR_ID", ZR_ID);
}

/// The first contact of that kind, or none.
const Telspoj* first_of(const std::vector<Telspoj>& contacts, int type)
{
    // The result points into the caller's vector and is good until that vector is changed or
    // destroyed.
    const auto contact = std::ranges::find(contacts, type, &Telspoj::zs_typ);
    return contact == contacts.end() ? nullptr : &*contact;
}

/// The names under which the host files its contacts.
QString contact_name(int type)
{
    // Any kind other than the three named ones is filed as "Fax".
    switch (type) {
    case contact_types::phone:
        return "Phone";
    case contact_types::mobile:
        return "PhoneMobil";
    case contact_types::email:
        return "email";
    default:
        return "Fax";
    }
}

/// Writes a contact of the person: a new one (`zs_ID` 0) is added unless blank, a known one changed or, blank, removed.
void write_contact(const Table& phones, qint64 zk_id, const Telspoj& contact)
{
    // Trimmed first, so a text of spaces counts as blank and removes the contact.
    const QString wanted = contact.zs_spoj.trimmed();
    // An id of 0 or less never counts as known, even if a row is found for it. A positive id whose
    // row is gone falls through to the second branch, so a text that is not blank is added again
    // and a blank one does nothing.
    if (const auto row = phones.find("zs_id", contact.zs_ID); row && contact.zs_ID > 0) {
        // An update touches the text alone; the type, flags and name of the stored row stay as
        // they were.
        if (wanted.isEmpty())
            phones.remove(row->number());
        else
            phones.update(row->number(), {{"zs_spoj", wanted}});
    } else if (!wanted.isEmpty()) {
        phones.append({{"zk_ID", zk_id},
                       {"zs_typ", contact.zs_typ},
                       {"zs_flags", contact.zs_flags},
                       {"zs_nazev", contact_name(contact.zs_typ)},
                       {"zs_spoj", wanted}});
    }
}

} // namespace

CustomerCard read_card(const QString& data_root, qint64 Z_ID)
{
    // For an unknown customer, or an id of 0 or less, the card comes back with just `Z_ID` filled
    // in. No error is raised, so the caller has to tell this case apart.
    CustomerCard card{.Z_ID = Z_ID};
    const auto customer = table(data_root, table_paths::customers).find("Z_ID", Z_ID);
    if (!customer || Z_ID <= 0)
        return card;
    card.Z_PF = static_cast<int>((*customer)["Z_PF"].integer());
    card.Z_HLEDAT = (*customer)["Z_Hledat"].trimmed();
    card.z_ICO = (*customer)["Z_ICO"].trimmed();
    card.z_DIC = (*customer)["Z_DIC"].trimmed();
    card.z_hkoid = (*customer)["Z_hkoID"].integer();

    // Opened once outside the loop because it is searched again for each person.
    const Table phones = table(data_root, table_paths::phones);
    for (const TableRow& row : table(data_root, table_paths::contact_persons).find_all("Z_ID", Z_ID)) {
        ContactPerson person{.zk_id = row["ZK_ID"].integer(),
                             .zk_prijmeni = row["ZK_PRIJMENI"].trimmed(),
                             .zk_jmeno1 = row["ZK_JMENO1"].trimmed(),
                             .zk_Titul1 = row["zk_titul1"].trimmed(),
                             .zk_Titul2 = row["zk_titul2"].trimmed(),
                             .zk_oslov = row["zk_oslov"].trimmed(),
                             .zk_pohlavi = static_cast<int>(row["zk_pohlavi"].integer()),
                             .ZK_DatNar = row["ZK_DatNar"].date()};
        for (const TableRow& contact : phones.find_all("zk_ID", person.zk_id))
            person.contacts.push_back({.zs_ID = contact["zs_id"].integer(),
                                       .zs_typ = static_cast<int>(contact["zs_typ"].integer()),
                                       .zs_flags = static_cast<int>(contact["zs_flags"].integer()),
                                       .zs_spoj = contact["zs_spoj"].trimmed()});
        card.persons.push_back(std::move(person));
    }
    // The main contact person, or the first one where the customer names none.
    if (card.z_hkoid == 0 && !card.persons.empty())
        card.set_zk_id(card.persons.front().zk_id);
    else
        card.set_zk_id(card.z_hkoid);

    const Table addresses = table(data_root, table_paths::addresses);
    // The address the customer names is taken if it belongs to the customer; otherwise the first
    // one found under the customer's id is used. If customer 7 names address 31 but that row has
    // `Z_ID` 9, the search by 7 decides. With no address at all, the fields keep their defaults.
    auto address = addresses.find("ZA_ID", (*customer)["Z_aproid"].integer());
    if (!address || (*address)["Z_ID"].integer() != Z_ID)
        address = addresses.find("Z_ID", Z_ID);
    if (address) {
        card.ZA_ID = (*address)["ZA_ID"].integer();
        card.za_firma1 = (*address)["Za_Firma1"].trimmed();
        card.za_ulice1 = (*address)["Za_Ulice1"].trimmed();
        card.ZA_PSC = (*address)["Za_PSC"].trimmed();
        card.ZA_Misto = (*address)["Za_Misto"].trimmed();
        card.ZA_Stat = (*address)["Za_Stat"].trimmed();
    }
    return card;
}

void write_card(const QString& data_root, const CustomerCard& card)
{
    const Table customers = table(data_root, table_paths::customers);
    // Checked before anything is written, so an unknown customer leaves the tables untouched.
    const auto customer = customers.find("Z_ID", card.Z_ID);
    if (!customer)
        throw Error{errors::invalid_argument, QString{"Zákazník %1 neexistuje"}.arg(card.Z_ID)};
    // Collected here and written at the very end, because the ids of a new person and a new
    // address are known only after those rows have been appended. The customer thus does not refer
    // to a row that is not there yet.
    Record changes{{"Z_PF", card.Z_PF}, {"Z_Hledat", card.Z_HLEDAT}, {"Z_ICO", card.z_ICO}, {"Z_DIC", card.z_DIC}};

    const Table persons = table(data_root, table_paths::contact_persons);
    const Record person{{"ZK_PRIJMENI", card.zk_prijmeni}, {"ZK_JMENO1", card.zk_jmeno1},
                        {"zk_titul1", card.zk_Titul1},     {"zk_titul2", card.zk_Titul2},
                        {"zk_oslov", card.zk_oslov},       {"zk_pohlavi", card.zk_pohlavi},
                        {"ZK_DatNar", card.ZK_DatNar}};
    qint64 zk_id = card.zk_id;
    // A known person is updated. Otherwise one is added if the surname or the first name is filled
    // in; with both blank no row is created.
    if (const auto row = persons.find("ZK_ID", zk_id); row && zk_id > 0) {
        persons.update(row->number(), person);
    } else if (!card.zk_prijmeni.trimmed().isEmpty() || !card.zk_jmeno1.trimmed().isEmpty()) {
        Record added = person;
        added.set("Z_ID", card.Z_ID);
        // `append` gives a row number, not an id, so the row is read again for the `ZK_ID` it
        // received.
        zk_id = persons.row(persons.append(added))["ZK_ID"].integer();
    }
    // Set just where the stored customer names no main contact person, so saving another person
    // does not displace the present one.
    if ((*customer)["Z_hkoID"].integer() == 0 && zk_id > 0)
        changes.set("Z_hkoID", zk_id);

    // Contacts are filed under a person, so without a person id there is nothing to attach them
    // to.
    if (zk_id > 0) {
        const Table phones = table(data_root, table_paths::phones);
        // One contact of each of these three kinds is written, the same ones the card window has
        // boxes for. Further contacts of a kind, and other kinds, stay as stored.
        for (const int type : {contact_types::phone, contact_types::mobile, contact_types::email})
            if (const Telspoj* contact = first_of(card.atelspoj, type)) {
                Telspoj written = *contact;
                // If the card had person 0 and the new row received 15, the ids differ and the
                // contact id is cleared. `write_contact` then appends a row for 15 instead of
                // changing one that belongs to somebody else.
                if (zk_id != card.zk_id)
                    written.zs_ID = 0; // a new person's contacts are new too
                write_contact(phones, zk_id, written);
            }
    }

    const Table addresses = table(data_root, table_paths::addresses);
    const Record address{{"Za_Firma1", card.za_firma1},
                         {"Za_Ulice1", card.za_ulice1},
                         {"Za_PSC", card.ZA_PSC},
                         {"Za_Misto", card.ZA_Misto},
                         {"Za_Stat", card.ZA_Stat}};
    // A known address is changed in place and the customer's reference to it is left alone. A new
    // one is appended and its id goes into `Z_aproid`, where `read_card` looks first.
    if (const auto row = addresses.find("ZA_ID", card.ZA_ID); row && card.ZA_ID > 0) {
        addresses.update(row->number(), address);
    } else {
        Record added = address;
        added.set("Z_ID", card.Z_ID);
        changes.set("Z_aproid", addresses.row(addresses.append(added))["ZA_ID"].integer());
    }
    customers.update(customer->number(), changes);
}

std::vector<CustomerRelation> TableCustomerRelations::_get_relat_id(qint64 Z_ID, int type)
{
    // A strike gives the same empty list as a customer with no relations, so the caller cannot
    // tell the two apart by the result.
    if (faults_.strike("_get_relat_id"))
        return {};
    return relations_where(data_root_, "Z_ID", Z_ID, type);
}

std::vector<CustomerRelation> TableCustomerRelations::_get_records_by_relat_id(int type, qint64 value)
{
    if (faults_.strike("_get_records_by_relat_id"))
        return {};
    // The search runs the other way round from `_get_relat_id`: from the related id to the
    // customers that have it.
    return relations_where(data_root_, "R_ID", value, type);
}

void TableCustomerRelations::_set_relat_id(qint64 Z_ID, int type, qint64 value)
{
    if (faults_.strike("_set_relat_id"))
        return;
    // Appends on every call that gets this far. To change an existing relation, use
    // `_update_relat_id` with its `ZR_ID`.
    table(data_root_, table_paths::relations).append({{"Z_ID", Z_ID}, {"R_TYP", type}, {"R_ID", value}});
}

void TableCustomerRelations::_update_relat_id(qint64 ZR_ID, qint64 value)
{
    if (faults_.strike("_update_relat_id"))
        return;
    const Table relations = table(data_root_, table_paths::relations);
    const auto row = relation_record(relations, ZR_ID);
    // A missing relation is an error here, while `_delete_relat_id` answers it with 0.
    if (!row)
        throw Error{errors::invalid_argument, QString{"Vazba %1 neexistuje"}.arg(ZR_ID)};
    relations.update(row->number(), {{"R_ID", value}});
}

// Returns the number of relations removed, 1 or 0.
int TableCustomerRelations::_delete_relat_id(qint64 ZR_ID)
{
    if (faults_.strike("_delete_relat_id"))
        return 0;
    const Table relations = table(data_root_, table_paths::relations);
    const auto row = relation_record(relations, ZR_ID);
    if (!row)
        return 0;
    relations.remove(row->number());
    return 1;
}

std::optional<std::vector<Consent>> TableCustomerConsents::_get_szou(qint64 Z_ID)
{
    // The caller can tell three outcomes apart: no value after a strike, an empty list when the
    // customer has no rows, and otherwise a list of exactly two.
    if (faults_.strike("_get_szou"))
        return std::nullopt;
    const std::vector<TableRow> rows = table(data_root_, table_paths::consents).find_all("Z_ID", Z_ID);
    if (rows.empty())
        return std::vector<Consent>{};
    // The place in the list is the type less one, so type 2 goes to index 1. A type with no row
    // keeps a default entry, and of several rows with one type the last wins.
    std::vector<Consent> consents(2);
    for (const TableRow& row : rows) {
        const qint64 type = row["ou_typ"].integer();
        // Other types are passed over; the test also keeps the index within the two places.
        if (type == 1 || type == 2)
            consents[type - 1] = {.ou_value = static_cast<int>(row["ou_value"].integer()),
                                  .uz_CH = static_cast<int>(row["uz_CH"].integer()),
                                  .ou_pozn_ext = row["ou_pozn_ext"].trimmed()};
    }
    return consents;
}

CustomerCardWindow::CustomerCardWindow(Desktop& desktop, QString data_root, CustomerCard card,
                                       std::function<void(qint64)> saved)
    : Window{desktop, "zakaznik_karta", "Karta zákazníka"},
      data_root_{std::move(data_root)},
      card_{std::move(card)},
      saved_{std::move(saved)}
{
    // The card keeps contacts as a list that may lack a kind, so the boxes get strings of their
    // own, filled here before the body is built. A kind without a contact leaves its box blank.
    for (auto [type, value] : {std::pair{contact_types::phone, &phone_}, std::pair{contact_types::mobile, &mobile_},
                               std::pair{contact_types::email, &email_}})
        if (const Telspoj* contact = first_of(card_.atelspoj, type))
            *value = contact->zs_spoj;
    const std::vector<ComboItem> kinds{{"Osoba", customer_kinds::person},
                                       {"Firma", customer_kinds::firm},
                                       {"Podnikající osoba", customer_kinds::person_in_business},
                                       {"Instituce", customer_kinds::institution}};
    const std::vector<ComboItem> sexes{{"", 0}, {"Muž", 1}, {"Žena", 2}};
    set_body(Column{
        Row{box("txtZ_ID", "Číslo", std::as_const(card_.Z_ID)).read_only(),
            combo_box("cboZ_PF", "Druh", kinds, card_.Z_PF)},
        box("txtZ_Hledat", "Název", card_.Z_HLEDAT).wide(),
        Row{box("txtZ_ICO", "IČ", card_.z_ICO), box("txtZ_DIC", "DIČ", card_.z_DIC)},
        Group{"Kontaktní osoba",
              Column{
                  Row{box("txtZk_titul1", "Titul", card_.zk_Titul1), box("txtZk_jmeno1", "Jméno", card_.zk_jmeno1),
                      box("txtZk_prijmeni", "Příjmení", card_.zk_prijmeni),
                      box("txtZk_titul2", "Titul za", card_.zk_Titul2)},
                  Row{box("txtZk_oslov", "Oslovení", card_.zk_oslov),
                      combo_box("cboZk_pohlavi", "Pohlaví", sexes, card_.zk_pohlavi),
                      box("txtZk_DatNar", "Narozen(a)", card_.ZK_DatNar)},
                  Row{box("txtTelefon", "Telefon", phone_), box("txtMobil", "Mobil", mobile_),
                      box("txtEmail", "E-mail", email_).wide()},
              }},
        Group{"Fakturační adresa",
              Column{
                  box("txtZa_firma1", "Firma", card_.za_firma1).wide(),
                  box("txtZa_ulice1", "Ulice", card_.za_ulice1).wide(),
                  Row{box("txtZa_PSC", "PSČ", card_.ZA_PSC), box("txtZa_Misto", "Místo", card_.ZA_Misto),
                      box("txtZa_Stat", "Stát", card_.ZA_Stat)},
              }},
        Row{Stretch{}, button("cmdUlozit", "Uložit", [this] { save(); }), exit_button()},
    });
}

void CustomerCardWindow::save()
{
    // The first contact of each kind takes what its box holds; a blank box takes it away.
    CustomerCard written = card_;
    for (auto [type, value] : {std::pair{contact_types::phone, &phone_}, std::pair{contact_types::mobile, &mobile_},
                               std::pair{contact_types::email, &email_}}) {
        // Changing the text in place keeps the contact's id, so `write_contact` updates or removes
        // the stored row. A kind with no contact gets a new entry, which is dropped again there if
        // it is blank.
        const auto old = std::ranges::find(written.atelspoj, type, &Telspoj::zs_typ);
        if (old != written.atelspoj.end())
            old->zs_spoj = *value;
        else
            written.atelspoj.push_back({.zs_typ = type, .zs_spoj = *value});
    }
    // Works on the copy: if this throws, `card_` is unchanged and `saved_` is not called.
    write_card(data_root_, written);
    // Reading back brings in the ids of rows just added, so a second save updates them instead of
    // adding them again. The card is assigned in place because the boxes are bound to its fields.
    card_ = read_card(data_root_, card_.Z_ID);
    if (saved_)
        saved_(card_.Z_ID);
}

CustomerPicker::CustomerPicker(Desktop& desktop, const QString& data_root)
    : Window{desktop, "Zakaznik_evidence", "Evidence zákazníků"}, customers_{table(data_root, table_paths::customers)}
{
    customers_.go_top();
    // Shared by the grid and the button. On an empty table the cursor is at the end, so nothing is
    // chosen and the window stays open. `chosen` is set before `hide`, so it is ready by the time
    // the window closes.
    const auto choose = [this] {
        if (!customers_.eof()) {
            chosen = customers_["Z_ID"].integer();
            hide();
        }
    };
    set_body(Column{
        grid("grdZakaznici", customers_,
             {column("Číslo", "Z_ID"), column("Název", trimmed("Z_Hledat")), column("IČ", trimmed("Z_ICO")),
              column("DIČ", trimmed("Z_DIC"))})
            .read_only()
            .visible_rows(12)
            .on_choose(choose),
        Row{Stretch{}, button("cmdVybrat", "Vybrat", choose).as_default(), exit_button()},
    });
}

} // namespace zur::standin
