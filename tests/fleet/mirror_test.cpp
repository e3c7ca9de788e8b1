#include "tests/fleet/fleet_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;

/// A mirror in memory.
Mirror memory_mirror()
{
    const auto table = [](const char* name) { return Table{mirror_layout(name)}; };
    // The tables stand in the order of the Mirror's members. All have the same type, so the
    // compiler would not notice two of them swapped.
    return {table("GFCDS"), table("GFCDD"), table("GFCDL"), table("GFCDA"),
            table("GFCDM"), table("GFCDE"), table("GFCDZ")};
}

/// A reply table as the transport makes it: the mirror's fields, with the customer ids named in full.
Table reply_table(const QString& name, const std::vector<Record>& rows)
{
    std::vector<Field> fields = mirror_layout(name).fields();
    for (Field& field : fields) {
        // A dbf field name holds at most ten characters, which L_Customer and A_Customer already
        // fill. The reply carries the longer name, so taking it over has to map L_CustomerId to
        // L_Customer.
        if (field.name == "L_Customer" || field.name == "A_Customer")
            field.name += "Id";
    }
    Table table{Layout{std::move(fields)}};
    for (const Record& row : rows)
        table.append(row);
    return table;
}

/// The detail of a contract with its models, each with one equipment code and one accessory.
DetailReply detail(qint64 contract, const std::vector<qint64>& models, const QString& lessor = "L1")
{
    // Models {1, 2} give two rows in each of GFCDM, GFCDE and GFCDZ. Without models these three
    // stay empty, while the head, the lessor and the GFCDA row are still there.
    std::vector<Record> terms;
    std::vector<Record> equipment;
    std::vector<Record> accessories;
    for (const qint64 model : models) {
        terms.push_back({{"ContractId", contract}, {"M_ID", model}, {"M_ModelKey", "SM34D6"}});
        equipment.push_back({{"ContractId", contract}, {"M_ID", model}, {"E_Code", "ZB1"}});
        accessories.push_back({{"ContractId", contract}, {"M_ID", model}, {"Z_Code", "ZC01"}, {"Z_DR", 18900}});
    }
    return {{"GFCDD", reply_table("GFCDD", {{{"ContractId", contract}, {"Nr", "RS-" + QString::number(contract)}}})},
            {"GFCDL", reply_table("GFCDL", {{{"ContractId", contract}, {"L_CustomerId", 51}, {"L_IC", lessor}}})},
            {"GFCDA", reply_table("GFCDA", {{{"ContractId", contract}, {"A_CustomerId", 61}, {"A_IC", "A1"}}})},
            {"GFCDM", reply_table("GFCDM", terms)},
            {"GFCDE", reply_table("GFCDE", equipment)},
            {"GFCDZ", reply_table("GFCDZ", accessories)}};
}

Table list(const std::vector<std::pair<qint64, qint64>>& contracts)
{
    std::vector<Record> rows;
    for (const auto& [contract, version] : contracts)
        rows.push_back({{"ContractId", contract}, {"VersionId", version}, {"Nr", "RS-" + QString::number(contract)}});
    return reply_table("GFCDS", rows);
}

std::vector<qint64> column_of(const Table& table, const QString& field)
{
    std::vector<qint64> values;
    for (const TableRow& row : table.rows())
        values.push_back(row[field].integer());
    return values;
}

/// One whole refresh, with a reply or a failure (nothing) for each listed contract.
void refresh(const Mirror& mirror, const Table& contracts, const std::map<qint64, DetailReply>& details)
{
    // The list comes first because the loop below walks the mirror's own GFCDS, not the reply. A
    // contract that has left the list is therefore neither taken over nor kept, and its detail
    // rows go at the end.
    take_over_contract_list(mirror, contracts);
    begin_detail_refresh(mirror);
    for (const TableRow& row : mirror.GFCDS.rows()) {
        const qint64 contract = row["ContractId"].integer();
        if (const auto found = details.find(contract); found != details.end())
            take_over_detail(mirror, contract, found->second);
        else
            keep_detail(mirror, contract);
    }
    end_detail_refresh(mirror);
}

TEST(FleetMirror, KeepsTheListsOrderAndSweepsWhatIsNoLongerListed)
{
    const Mirror mirror = memory_mirror();
    refresh(mirror, list({{11, 1}, {12, 1}, {13, 1}}),
            {{11, detail(11, {1})}, {12, detail(12, {1})}, {13, detail(13, {1})}});
    // A refreshed row carries isupd 1.
    EXPECT_THAT(column_of(mirror.GFCDS, "isupd"), ElementsAre(1, 1, 1));
    EXPECT_EQ(mirror.GFCDL.row(1)["L_Customer"].integer(), 51);

    refresh(mirror, list({{13, 2}, {14, 1}, {11, 1}}),
            {{11, detail(11, {1})}, {13, detail(13, {1})}, {14, detail(14, {1})}});
    // The second list names 13, 14, 11, yet the mirror stays in the order of its own rows: 11 and
    // 13 are updated where they are and 14 is appended.
    EXPECT_THAT(column_of(mirror.GFCDS, "ContractId"), ElementsAre(11, 13, 14));
    // Contract 13 was the third row of the first refresh and keeps that number although 12 before
    // it is gone. Rows are neither rebuilt nor renumbered by a sweep.
    EXPECT_EQ(mirror.GFCDS.find("ContractID", 13)->number(), 3);
    EXPECT_THAT(column_of(mirror.GFCDM, "ContractId"), ElementsAre(11, 13, 14));
    for (const Table& table : {mirror.GFCDD, mirror.GFCDL, mirror.GFCDA, mirror.GFCDE, mirror.GFCDZ}) {
        EXPECT_TRUE(table.find_all("ContractID", 12).empty());
        EXPECT_THAT(column_of(table, "isupd"), ElementsAre(1, 1, 1));
    }

    // An empty list empties the mirror.
    refresh(mirror, list({}), {});
    // No contract is walked in this refresh, so the sweep alone clears the detail tables.
    for (const auto& [name, table] : mirror.details())
        EXPECT_TRUE(table.empty()) << name.toStdString();
    EXPECT_TRUE(mirror.GFCDS.empty());
}

TEST(FleetMirror, AFailedOrHeadlessDetailKeepsWhatTheContractHad)
{
    const Mirror mirror = memory_mirror();
    refresh(mirror, list({{11, 1}, {12, 1}}), {{11, detail(11, {1, 2})}, {12, detail(12, {1})}});

    // 11 has a new version whose detail fails; 12's reply holds no head of 12; 13 is new and fails.
    DetailReply headless = detail(12, {});
    // The reply still has lessor and GFCDA rows for 12, but no GFCDD row. That alone makes it
    // unusable, so the old detail of 12 must survive whole.
    headless.at("GFCDD") = reply_table("GFCDD", {});
    refresh(mirror, list({{11, 2}, {12, 1}, {13, 1}}), {{12, headless}});

    // The list row moves to version 2 even though the detail failed, so a contract can show a
    // newer version than its detail rows belong to.
    EXPECT_EQ((*mirror.GFCDS.find("ContractID", 11))["VersionId"].integer(), 2);
    EXPECT_EQ(mirror.GFCDM.find_all("ContractID", 11).size(), 2U);
    EXPECT_EQ(mirror.GFCDE.find_all("ContractID", 12).size(), 1U);
    EXPECT_EQ(mirror.GFCDD.find_all("ContractID", 12).size(), 1U);
    // Contract 13 had nothing to keep, and keeping it must not create empty rows.
    for (const auto& [name, table] : mirror.details())
        EXPECT_TRUE(table.find_all("ContractID", 13).empty()) << name.toStdString();
}

TEST(FleetMirror, AFreshDetailReplacesModelsAndKeepsTheLastLeasingCompany)
{
    const Mirror mirror = memory_mirror();
    refresh(mirror, list({{11, 1}}), {{11, detail(11, {1, 2})}});

    DetailReply fresh = detail(11, {2});
    // Two lessors arrive for one contract, but the mirror holds one GFCDL row per contract. The
    // later reply row overwrites the earlier one, so L2 remains.
    fresh.at("GFCDL") = reply_table("GFCDL", {{{"ContractId", 11}, {"L_CustomerId", 51}, {"L_IC", "L1"}},
                                              {{"ContractId", 11}, {"L_CustomerId", 52}, {"L_IC", "L2"}}});
    refresh(mirror, list({{11, 1}}), {{11, fresh}});

    // Model 1 is missing from the fresh reply and has to vanish from all three model tables, even
    // though its contract is still listed.
    EXPECT_THAT(column_of(mirror.GFCDM, "M_ID"), ElementsAre(2));
    EXPECT_THAT(column_of(mirror.GFCDE, "M_ID"), ElementsAre(2));
    EXPECT_THAT(column_of(mirror.GFCDZ, "M_ID"), ElementsAre(2));
    ASSERT_EQ(mirror.GFCDL.visible_count(), 1);
    EXPECT_EQ((*mirror.GFCDL.find("ContractID", 11))["L_IC"].trimmed(), "L2");
}

class FleetMirrorRefresh : public FleetTest {
protected:
    FleetMirrorRefresh() { mount(); }

    // The dealer code comes from the p_korvel setting, K2041 in the fixture. The detail request
    // carries it as SubsidiaryId, whereas the offer services get the organisation number 20417
    // there.
    MirrorAsking asking() const { return {panel_->identity(), panel_->Parametry->p_korvel}; }
};

TEST_F(FleetMirrorRefresh, AFirstRefreshTakesOverEveryContractWithItsDetail)
{
    const Mirror tables = mirror();
    QStringList made;
    ASSERT_TRUE(refresh_contract_list(workstation, tables, asking(), made));
    // Needs the list taken over just before, since the contracts and versions to ask for come from
    // it.
    refresh_contract_details(workstation, tables, asking());

    EXPECT_THAT(column_of(tables.GFCDS, "ContractId"), ElementsAre(4101, 4102));
    EXPECT_EQ(tables.GFCDM.visible_count(), 4);
    EXPECT_EQ(tables.GFCDE.visible_count(), 6);
    EXPECT_EQ(tables.GFCDZ.visible_count(), 6);
    EXPECT_EQ(tables.GFCDL.row(1)["L_Customer"].integer(), samples::leasing_company.id);
    EXPECT_EQ(tables.GFCDZ.row(1)["Z_D"].trimmed(), "Sada zimních kol");
    // Counts the rows not marked as refreshed; one left over would mean that a detail was skipped.
    for (const auto& [name, table] : tables.details())
        EXPECT_EQ(table.count_if([](const TableRow& row) { return row["isupd"].integer() != 1; }), 0);
    // The reply tables are closed once they have been taken over.
    for (const char* name : {"x_GFCDS", "x_GFCDD", "x_GFCDM"})
        EXPECT_FALSE(workstation.workspace().is_open(name)) << name;

    // Details are asked for in the order of the list, so the last request belongs to the second
    // contract, 4102.
    const standin::Received request = service.last("GetFleetContractDetail");
    EXPECT_EQ(request.text("SubsidiaryId"), "K2041");
    EXPECT_EQ(request.text("ContractId"), "4102");
    EXPECT_EQ(request.text("VersionId"), "41022");
    // The body goes out as one line without an XML declaration.
    EXPECT_FALSE(request.body.contains('\n'));
    EXPECT_FALSE(request.body.startsWith("<?xml"));
}

TEST_F(FleetMirrorRefresh, AListRequestWithoutAnswerChangesNothing)
{
    const Mirror tables = mirror();
    QStringList made;
    refresh_contract_list(workstation, tables, asking(), made);
    refresh_contract_details(workstation, tables, asking());
    service.stop();
    service.clear_received();

    // The failure is reported through the return value, and the mirror still holds both contracts
    // with their six equipment rows. Nothing is swept on the strength of a list that never came.
    EXPECT_FALSE(refresh_contract_list(workstation, tables, asking(), made));
    EXPECT_EQ(tables.GFCDS.visible_count(), 2);
    EXPECT_EQ(tables.GFCDE.visible_count(), 6);

    // A detail that fails keeps the contract's rows.
    service.start();
    service.script("GetFleetContractDetail", standin::Response::fault("soapenv:Server", "Nedostupné"));
    refresh_contract_details(workstation, tables, asking());
    // Contract 4101 keeps both its models, although its request was answered with a fault.
    EXPECT_EQ(tables.GFCDM.find_all("ContractID", 4101).size(), 2U);
}

} // namespace
} // namespace zur
