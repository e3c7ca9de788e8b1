/*
 * Defines the tables of the local contract mirror and brings them up to date from ZUR by marking
 * and sweeping. A refresh sets `isupd` to 0 on the existing rows, sets it to 1 on each row that a
 * reply confirms, and finally removes the rows still at 0. The contract list goes through this in
 * one step; the details are marked once, filled contract by contract, and swept after the last.
 * The list has to be refreshed before the details, because it decides which contracts are asked
 * for.
 */
#include "fleet/contract_mirror.h"

#include "platform/tables/workspace.h"

#include <QRegularExpression>

namespace zur {
namespace {

using namespace fields;

/// The reply tables of a contract detail, which come together or not at all.
constexpr auto detail_replies = std::array{"x_GFCDD", "x_GFCDL", "x_GFCDA", "x_GFCDM", "x_GFCDE", "x_GFCDZ"};

// Shared by the list table `GFCDS` and the head table `GFCDD`, so a field added here appears in
// both.
const std::vector<Field> contract_head{
    integer("ContractId"), text("Nr", 25),       text("State", 25),    date("ValidFrom"),
    date("ValidTo"),       integer("VersionId"), integer("VersionNr"), date("VVF"),
    integer("CCI"),        text("ConIC", 10),    text("ConName", 55),
};

// Adds the refresh mark and the contract tag to a mirror table. `same_key` reads the key fields
// back from this tag, so the key given here also decides which rows count as the same.
Layout keyed(std::vector<Field> fields, const QStringList& key)
{
    fields.push_back(integer("isupd"));
    return Layout{std::move(fields)}.tagged(contract_tag.toString(), key);
}

const std::map<QString, Layout, std::less<>>& layouts()
{
    static const std::map<QString, Layout, std::less<>> all = [] {
        std::vector<Field> head = contract_head;
        head.push_back(integer("OHTBA"));
        head.push_back(integer("OVP"));
        const QStringList contract{"ContractId"};
        const QStringList model{"ContractId", "M_ID"};
        // Every key starts with `ContractId`, so the contract id alone finds all rows of a
        // contract. The further fields tell apart models, and the codes within a model. `same_key`
        // handles keys of one to three fields.
        return std::map<QString, Layout, std::less<>>{
            {"GFCDS", keyed(contract_head, contract)},
            {"GFCDD", keyed(head, contract)},
            {"GFCDL",
             keyed({integer("ContractId"), integer("L_Customer"), text("L_IC", 10), text("L_Name", 55)}, contract)},
            {"GFCDA",
             keyed({integer("ContractId"), integer("A_Customer"), text("A_IC", 10), text("A_Name", 55)}, contract)},
            {"GFCDM", keyed({integer("ContractId"), integer("M_ID"), text("M_ModelKey", 10), text("M_CI", 55),
                             integer("M_DR"), integer("M_AEA")},
                            model)},
            {"GFCDE", keyed({integer("ContractId"), integer("M_ID"), text("E_Code", 10)},
                            QStringList{"ContractId", "M_ID", "E_Code"})},
            {"GFCDZ",
             keyed({integer("ContractId"), integer("M_ID"), text("Z_Code", 10), text("Z_D", 35), integer("Z_DR")},
                   QStringList{"ContractId", "M_ID", "Z_Code"})},
        };
    }();
    return all;
}

/// The reply names the two customer ids in full, which the mirror's ten characters cannot hold.
QString mirror_field(const QString& reply_field)
{
    // Without this renaming the customer id would match no field of the mirror and would be lost
    // in `take_over`.
    if (reply_field.compare("L_CustomerId", Qt::CaseInsensitive) == 0)
        return "L_Customer";
    if (reply_field.compare("A_CustomerId", Qt::CaseInsensitive) == 0)
        return "A_Customer";
    return reply_field;
}

/// The row of `table` whose key in the tag equals that of `values`.
std::optional<TableRow> same_key(const Table& table, const Record& values)
{
    const QString tag = contract_tag.toString();
    // Takes the key from the layout instead of naming fields, so one function serves all tables:
    // `GFCDS` is searched by contract, `GFCDE` by contract, model and code.
    const std::vector<int> positions = table.layout().key_fields(tag);
    std::vector<Value> key;
    key.reserve(positions.size());
    for (const int position : positions)
        key.push_back(values[table.layout().fields()[position].name]);
    switch (key.size()) {
    case 1:
        return table.find(tag, key[0]);
    case 2:
        return table.find(tag, key[0], key[1]);
    default:
        return table.find(tag, key[0], key[1], key[2]);
    }
}

/// Writes each reply row over the mirror row of the same key, or appends it, confirmed.
void take_over(const Table& mirror, const Table& reply)
{
    for (const TableRow& row : reply.rows()) {
        Record values;
        for (const Record::Entry& entry : row.record())
            values.set(mirror_field(entry.name), entry.value);
        // Reduces the reply row to the fields of the mirror table. The names have to be translated
        // before this, and `isupd` set after it, so that the mark is 1 whatever the reply holds.
        values = mirror.matching(values);
        values.set("isupd", 1);
        // The lookup is made afresh for each row, so a key that comes twice in a reply gives one
        // mirror row, with the values of the later one.
        if (const std::optional<TableRow> found = same_key(mirror, values))
            mirror.update(found->number(), values);
        else
            mirror.append(values);
    }
}

void mark_all(const Table& table, int isupd)
{
    for (const TableRow& row : table.rows()) {
        // Rows that already have the mark are not written again, which spares writes to the shared
        // file.
        if (row["isupd"].integer() != isupd)
            table.update(row.number(), {{"isupd", isupd}});
    }
}

void sweep(const Table& table)
{
    // Only right after a complete round of marking: a row at 0 is one that no reply has confirmed.
    table.remove_if([](const TableRow& row) { return row["isupd"].integer() == 0; });
}

/// The writer sets each element on a line of its own; these requests are wanted on one. Values cannot break it
/// apart, since a "<" of theirs is written as a reference.
Request on_one_line(Request request)
{
    static const QRegularExpression indentation{R"(\n *(?=<))"};
    // Removes a line break and the blanks after it only where a "<" follows, so "<a>\n  <b>"
    // becomes "<a><b>".
    request.text.remove(indentation);
    return request;
}

RequestContext context_of(const Workstation& workstation, const MirrorAsking& asking)
{
    // Built anew for each request, so each carries the time at which it is made and not that of
    // the start of the refresh.
    return {workstation.settings, asking.identity, workstation.clock.now()};
}

} // namespace

const Layout& mirror_layout(const QString& name)
{
    // The names are kept in upper case, so any letter case is accepted. An unknown name raises an
    // error instead of giving an empty layout.
    const auto found = layouts().find(name.toUpper());
    if (found == layouts().end())
        throw Error{errors::invalid_argument, "Tabulka " + name + " nepatří ke smlouvám"};
    return found->second;
}

const QStringList& mirror_table_names()
{
    // Upper case, as `layouts` has them. Both contract windows open their tables by this list, so
    // a table added here also needs a layout.
    static const QStringList names{"GFCDS", "GFCDD", "GFCDL", "GFCDA", "GFCDM", "GFCDE", "GFCDZ"};
    return names;
}

QString mirror_file(const QString& name)
{
    // Relative to the host's data root, which the callers put in front: `GFCDD` gives
    // "016\Free\GFCDD.dbf".
    return "016\\Free\\" + name + ".dbf";
}

Request fleet_contract_set(const RequestContext& context, const QString& subsidiary)
{
    return on_one_line(soap_request(context, operations::GetFleetContractSet,
                                    [&](XmlWriter& xml) { xml.element("SubsidiaryId", subsidiary); }));
}

Request fleet_contract_detail(const RequestContext& context, const QString& subsidiary, qint64 contract, qint64 version)
{
    return on_one_line(soap_request(context, operations::GetFleetContractDetail, [&](XmlWriter& xml) {
        xml.element("SubsidiaryId", subsidiary);
        xml.element("ContractId", contract);
        xml.element("VersionId", version);
    }));
}

void take_over_contract_list(const Mirror& mirror, const Table& x_GFCDS)
{
    // With contracts 1, 2 and 3 in the mirror and 2 and 4 in the reply, 2 is overwritten, 4
    // appended, and 1 and 3 removed. A reply table without rows empties the list.
    mark_all(mirror.GFCDS, 0);
    take_over(mirror.GFCDS, x_GFCDS);
    sweep(mirror.GFCDS);
}

void begin_detail_refresh(const Mirror& mirror)
{
    // Marks the rows of all contracts at once, so the details of a contract that has left the list
    // are removed at the end: nothing confirms them.
    for (const auto& detail : mirror.details())
        mark_all(detail.table, 0);
}

void take_over_detail(const Mirror& mirror, qint64 contract, const DetailReply& reply)
{
    const auto heads = reply.find("GFCDD");
    // The reply counts only if its head row is for the contract that was asked for. Otherwise the
    // stored detail is confirmed as it is, and the sweep leaves it alone.
    if (heads == reply.end() || !heads->second.find("ContractId", contract)) {
        keep_detail(mirror, contract);
        return;
    }
    // Rows of this contract that the reply no longer has keep their 0. An accessory dropped from
    // the contract thus disappears in `end_detail_refresh`, not here.
    for (const auto& [name, table] : mirror.details()) {
        if (const auto rows = reply.find(name); rows != reply.end())
            take_over(table, rows->second);
    }
}

void keep_detail(const Mirror& mirror, qint64 contract)
{
    for (const auto& [name, table] : mirror.details()) {
        // Confirms the stored rows without changing their values, so a failed request costs the
        // user no data.
        for (const TableRow& row : table.find_all(contract_tag.toString(), contract)) {
            if (row["isupd"].integer() != 1)
                table.update(row.number(), {{"isupd", 1}});
        }
    }
}

void end_detail_refresh(const Mirror& mirror)
{
    for (const auto& detail : mirror.details())
        sweep(detail.table);
}

bool refresh_contract_list(Workstation& workstation, const Mirror& mirror, const MirrorAsking& asking,
                           QStringList& made)
{
    const Answer answer = ask(workstation, fleet_contract_set(context_of(workstation, asking), asking.SubsidiaryId));
    // Handed to the caller before the check, so tables made by an incomplete answer are known to
    // it as well.
    made += answer.UsedCursor;
    // Without the list table the mirror must not be touched: marking and sweeping with nothing to
    // take over would remove every contract.
    if (!answer.made("x_GFCDS"))
        return false;
    Workspace& tables = workstation.workspace();
    take_over_contract_list(mirror, tables.table("x_GFCDS"));
    tables.close("x_GFCDS");
    return true;
}

void refresh_contract_details(Workstation& workstation, const Mirror& mirror, const MirrorAsking& asking)
{
    Workspace& tables = workstation.workspace();
    begin_detail_refresh(mirror);
    // The list as it stands now: what the loop takes over cannot move it.
    std::vector<std::pair<qint64, qint64>> contracts;
    for (const TableRow& row : mirror.GFCDS.rows())
        contracts.emplace_back(row["ContractId"].integer(), row["VersionId"].integer());
    for (const auto& [contract, version] : contracts) {
        const Answer answer = ask(workstation, fleet_contract_detail(context_of(workstation, asking),
                                                                     asking.SubsidiaryId, contract, version));
        // All six tables are required. With only some of them, the rows of the missing ones would
        // stay at 0 and be swept.
        const bool detailed = std::ranges::all_of(detail_replies, [&](const char* name) { return answer.made(name); });
        if (detailed) {
            DetailReply reply;
            for (const char* name : detail_replies)
                reply.emplace(QString{name}.mid(2), tables.table(name));
            take_over_detail(mirror, contract, reply);
        } else {
            keep_detail(mirror, contract);
        }
        // Closes whatever the answer made, used or not, because the next contract's reply comes
        // under the same names.
        for (const QString& name : answer.UsedCursor)
            tables.close(name);
    }
    // Has to wait for the last contract; an earlier sweep would remove the details of contracts
    // not yet asked for.
    end_detail_refresh(mirror);
}

} // namespace zur
