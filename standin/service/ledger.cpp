/*
 * Keeps the customers, cars, ties and business cases that the operations read and change, starting
 * from the sample records. The ledger assigns ids, recognises records it already holds and reports
 * refusals as an Outcome with a code and not by exceptions. Storing a customer replaces its
 * attributes, whereas storing a car lays the sent values over what is known. Ties are always
 * replaced per car, and cases are never removed but marked as deleted, since their ids depend on
 * their number.
 */
#include "standin/service/ledger.h"

#include <algorithm>
#include <ranges>

namespace zur::standin {
namespace {

using namespace std::chrono_literals;

// Shared by persons and firms; sample_customer() adds what tells them apart.
constexpr auto sample_customer_xml = R"(
<Zur:CustomerDetailSet xmlns:Zur="zur" Language="CZ" Country="CZE" InvalidAddress="0" PhoneFirm="+420555010301"
    PhoneFirm2="+420555010302" FaxNr="+420555010309" PhoneMobil="+420555020401" PhoneMobil2="+420555020402">
  <Zur:CustomerAgreement Count="2">
    <Zur:CustomerAgreementSet Number="0" AgreementBID="260" Agreement="1" AgreementPhone="1"
        AgreementVersion="2023-11-06T14:12:40"/>
    <Zur:CustomerAgreementSet Number="1" AgreementBID="401" Agreement="0" AgreementPhone="0"
        AgreementVersion="2023-11-06T14:13:05" AgreementReason="NEZAJEM" AgreementReasonText="Nemá zájem o nabídky"/>
  </Zur:CustomerAgreement>
</Zur:CustomerDetailSet>)";

/// What the factory knows of any car. The dealer's values are laid over it.
constexpr auto factory_data_xml = R"(
<Zur:CarDetailSet xmlns:Zur="zur" VIN="" LicencePlate="" Fabrikat="C"
    Model="Ferok Lipan 1.5 Komfort" ModelKey="LP21K4" ModelYear="2023"
    ProductionYear="2023" Color="M4M4TS" ColorMemo="Modrá říční metalíza" DateSold="2023-05-12"
    MotorType="FZ15" MotorNr="FZ15204418" MotorTypeService="FZ15" MotorSerialNr="204418" MotorNrService="FZ15-204418"
    EngineDisplacement="1496" EngineRating="96" GearBoxType="PM6" GearBoxTypeService="PM6" GearBoxSerialNr="7730215"
    GearBoxNrService="PM6-7730215" GearBoxDailyProd="0412" GearBoxDateProd="230306"
    TechnicalInspectionLast="2023-05-10" TechnicalInspectionExpired="2027-05-10" EmissionsDate="2027-05-10"
    DriverFirstName="Přemysl" DriverLastName="Šťastný" DriverEmail="premysl.stastny@posta.example"
    DriverPhone="+420555020777"/>)";

Node record_from(const char* xml)
{
    Node record = Node::parse(xml).value();
    // The namespace declaration belongs to the sample text. It is dropped so that it does not
    // become an attribute of the stored record and turn up in replies.
    std::erase_if(record.attributes, [](const auto& attribute) { return attribute.first == "xmlns:Zur"; });
    return record;
}

Node sample_customer(const samples::Customer& sample)
{
    Node customer = record_from(sample_customer_xml);
    customer.set({{"CustId", QString::number(sample.id)},
                  {"Version", samples::customer_version},
                  {"Street", sample.street},
                  {"HouseNr", sample.house_number},
                  {"City", sample.city},
                  {"ZipCode", sample.zip_code},
                  {"Email", sample.email}});
    // Tests the first character, so the name of a person's sample must be an empty string and not
    // a null pointer. A firm returns here and gets none of the personal fields below.
    if (*sample.firm_name) {
        return customer.set({{"CustomerTyp", "2"},
                             {"Descr", "Zákazník prodejce"},
                             {"Salutation", "4"},
                             {"FirmName", sample.firm_name},
                             {"FirmICO", sample.ico},
                             {"FirmDIC", QString{"CZ"} + sample.ico},
                             {"ContactPersonFirstName", "Luděk"},
                             {"ContactPersonLastName", "Křížek"}});
    }
    return customer.set({{"CustomerTyp", "1"},
                         {"Descr", "Klubový zákazník"},
                         {"PAN", "9203000000700101"},
                         {"Salutation", "2"},
                         {"Sex", "F"},
                         {"TitleBefore", "Ing."},
                         {"FirstName", sample.first_name},
                         {"LastName", sample.last_name},
                         {"TitleBehind", "Ph.D."},
                         {"BirthName", "Žáčková"},
                         {"BirthDay", sample.birth_day},
                         {"PhonePrivat", "+420555010201"},
                         {"PhonePrivat2", "+420555010202"},
                         {"FaxNrPrivat", "+420555010209"}});
}

Node factory_car(int id, const QString& commission)
{
    // VIN and plate are still empty at this point and have to be laid over by the caller.
    return record_from(factory_data_xml).set({{"CarId", QString::number(id)}, {"CommissionId", commission}});
}

std::vector<Tie> sample_ties(const samples::Car& car)
{
    // A leased car has two ties: its holder merely uses it and the lessor owns it. Without a
    // lessor the holder is the owner.
    if (car.lessor)
        return {{car.vin, car.holder, Tie::user}, {car.vin, car.lessor, Tie::owner}};
    return {{car.vin, car.holder, Tie::owner}};
}

} // namespace

Ledger::Ledger()
{
    for (const samples::Customer& sample : {samples::person, samples::firm, samples::leasing_company})
        customers_[sample.id] = sample_customer(sample);
    for (const samples::Car& sample : samples::cars) {
        // The factory data come first and the sample's own values replace them. In the reverse
        // order the empty VIN and plate would win.
        cars_[sample.id] = factory_car(sample.id, sample.commission)
                               .set({{"VIN", sample.vin},
                                     {"LicencePlate", sample.licence_plate},
                                     {"Model", sample.model},
                                     {"ModelKey", sample.model_key}});
        assign(sample.vin, sample_ties(sample));
    }
}

Node Ledger::customer(int id) const
{
    // Gives an empty node for an unknown id, which callers can test as false.
    return customers_.contains(id) ? customers_.at(id) : Node{};
}

int Ledger::twin_of(const Node& customer) const
{
    const auto identity = {"FirstName", "LastName", "BirthDay", "FirmName", "FirmICO", "Street", "City", "ZipCode"};
    for (const auto& entry : customers_) {
        const Node& stored = entry.second;
        // All eight fields must agree, letter for letter. Phones, e-mail and version are not
        // compared, so the same customer sent again with a new phone number is still recognised.
        if (std::ranges::all_of(identity, [&](auto name) { return stored[name] == customer[name]; }))
            return stored["CustId"].toInt();
    }
    return 0;
}

Outcome Ledger::store_customer(const Node& sent, DateTime now)
{
    // The id is settled in three steps: the one sent, then that of an identical customer, and
    // finally a fresh one. This keeps a customer sent twice without an id from being stored twice.
    int id = sent["CustId"].toInt();
    if (id == 0)
        id = twin_of(sent);
    if (id == 0)
        id = next_customer_id_++;

    // For a new id this creates an empty node, which counts as false, so the version check applies
    // to known customers alone. With ActionId 0 the sent version must equal the stored one; any
    // other action overwrites regardless.
    Node& stored = customers_[id];
    if (stored && sent["ActionId"] == "0" && sent["Version"] != stored["Version"])
        return {id, codes::other_customer_version, "Zákazník je v ZUR uložen s jinou verzí"};

    // The version has to grow with every change even if the client's clock lags. With 10:00:00
    // stored, a request stamped 09:59:30 gets 10:00:01, and one stamped 10:05:00 keeps its own
    // time.
    const DateTime version = std::max(now, DateTime::from_iso(stored["Version"]) + 1s);
    // Attributes that were not sent are lost, but the stored children survive if the request
    // brings none. The new node is complete before it is assigned, so the old children can still
    // be read here.
    stored = {"Zur:CustomerDetailSet", sent.attributes, sent.children.empty() ? stored.children : sent.children};
    // Set last, because the sent attributes may hold an id of 0 or an outdated version.
    stored.set({{"CustId", QString::number(id)}, {"Version", iso(version)}});
    return {id};
}

Node Ledger::car(const QString& attribute, const QString& value) const
{
    for (const auto& entry : cars_) {
        const Node& car = entry.second;
        // An empty value never matches; otherwise a search without a VIN would return a car that
        // was stored without one.
        if (!value.isEmpty() && car[attribute] == value)
            return car;
    }
    return {};
}

Outcome Ledger::store_car(const Node& sent)
{
    int id = sent["CarId"].toInt();
    // A known id wins over the VIN. The VIN decides when the id is missing or unknown, so a car
    // sent without its id updates the existing record instead of adding a second one.
    if (const Node same_vin = car("VIN", sent["VIN"]); same_vin && !cars_.contains(id))
        id = same_vin["CarId"].toInt();
    if (id == 0)
        id = next_car_id_++;

    const QString id_text = QString::number(id);
    // Leaves a known car as it is and starts a new one from the factory data. The commission is
    // the last six digits of the id: 1234567 gives 234567, and a shorter id is used whole.
    Node& stored = cars_.try_emplace(id, factory_car(id, id_text.right(6))).first->second;
    // Values that were not sent keep their earlier content. The id is written last since the
    // request may carry 0 or another id for a car found by its VIN.
    stored.set(sent.attributes).set("CarId", id_text);
    return {id};
}

std::vector<Tie> Ledger::ties_of_car(const QString& vin) const
{
    std::vector<Tie> ties = ties_;
    std::erase_if(ties, [&](const Tie& tie) { return tie.vin != vin; });
    return ties;
}

std::vector<Tie> Ledger::ties_of_customer(int id) const
{
    std::vector<Tie> ties = ties_;
    std::erase_if(ties, [&](const Tie& tie) { return tie.customer != id; });
    return ties;
}

void Ledger::assign(const QString& vin, const std::vector<Tie>& ties)
{
    // Earlier ties of the car go first, so an empty list, or one with nothing but customer 0,
    // leaves the car without any.
    std::erase_if(ties_, [&](const Tie& tie) { return tie.vin == vin; });
    std::ranges::copy_if(ties, std::back_inserter(ties_), [](const Tie& tie) { return tie.customer != 0; });
}

Outcome Ledger::insert_case(const CaseKey& key)
{
    for (const Case& stored : cases_) {
        // A deleted case does not block its key, so the same order can be inserted again and gets
        // a new id.
        if (stored.key == key && !stored.deleted)
            return {stored.id, codes::case_already_exists, "Obchodní případ již existuje"};
    }
    // The id follows from the number of cases, so no case may ever be erased from the list, or an
    // id would be given twice. With two cases stored, the third gets the first id plus 2.
    cases_.push_back({samples::first_case_id + static_cast<int>(cases_.size()), key});
    return {cases_.back().id};
}

Outcome Ledger::delete_case(int id, const CaseKey& key)
{
    // Searches backwards because a key can occur several times after deletions and new inserts.
    // For a given key, the newest case is the one that can still be open.
    const auto newest = [&](auto matches) { return std::find_if(cases_.rbegin(), cases_.rend(), matches); };
    auto found = newest([&](const Case& stored) { return id ? stored.id == id : stored.key == key; });
    // If no id was sent and the whole key fits nothing, the row is ignored and the newest case of
    // the same type and order is taken. An unknown id gets no such second try.
    if (found == cases_.rend() && id == 0)
        found =
            newest([&](const Case& stored) { return stored.key.type == key.type && stored.key.order == key.order; });

    if (found == cases_.rend())
        return {0, codes::case_not_found, "Obchodní případ nebyl nalezen"};
    // Marks the case and learns its previous state in one step, so a second deletion changes
    // nothing and is reported as already done.
    if (std::exchange(found->deleted, true))
        return {found->id, codes::case_already_deleted, "Obchodní případ již byl zrušen"};
    return {found->id};
}

} // namespace zur::standin
