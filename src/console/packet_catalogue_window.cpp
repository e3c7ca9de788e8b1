/*
 * Keeps two local tables in step with a remote catalogue through a work table that holds the local
 * and the remote time stamp and version of a group side by side. `update()` fills the remote side
 * from the versions reply, flags differing rows in `Upg`, and hands the flagged codes one by one
 * to `paketsetcode()`, which requests the group and passes matching records of the reply to
 * `merge()`. `merge()` writes the new version into the work row as well, and `update()` compares
 * both sides afterwards to clear the flags. Replies are read as workspace tables by name, so a
 * request has to be sent before its table is looked up.
 */
#include "console/packet_catalogue_window.h"

#include "console/update_record.h"
#include "helpers/escaping.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "queries/viewers/packet_catalogue_viewer.h"

#include <QHash>

#include <deque>

namespace zur {
namespace {

using namespace fields;

constexpr QColor pending{215, 253, 253};
constexpr QColor in_step{251, 251, 251};

/// The marker of the items of the group that is being merged.
constexpr auto marked = "D";

// Appended to the layout of the local groups to make the work table. `Upg` is blank for a row that
// needs no download.
const Layout zur_columns{date_time("ZUR_TimSta"), text("ZUR_Ver", 10), text("Upg", 1)};

bool is_pending(const TableRow& row)
{
    return !is_blank(row["Upg"].text());
}

} // namespace

std::unique_ptr<frm_free_getcarservicepacketcatalogversionsset>
frm_free_getcarservicepacketcatalogversionsset::create(Workstation& workstation)
{
    if (!workstation.goZUR)
        return nullptr;
    Workspace& workspace = workstation.workspace();
    const QString folder = join_path(workstation.gokh().cfn_dataroot, "016\\Free\\");
    std::optional<OpenTable> groups;
    std::optional<OpenTable> items;
    // `guarded` returns true on failure. Both tables are opened inside one call, so the window is
    // made with both or not at all.
    if (guarded([&] {
            groups.emplace(workspace.open(folder + "ZUR_PCV.dbf", "ZUR_PCV", {.sharing = Sharing::shared}));
            items.emplace(workspace.open(folder + "ZUR_PCI.dbf", "ZUR_PCI", {.sharing = Sharing::shared}));
        }))
        return nullptr;
    // From here the window's list closes them.
    return std::unique_ptr<frm_free_getcarservicepacketcatalogversionsset>{
        new frm_free_getcarservicepacketcatalogversionsset{workstation, groups->release(), items->release()}};
}

frm_free_getcarservicepacketcatalogversionsset::frm_free_getcarservicepacketcatalogversionsset(Workstation& workstation,
                                                                                               Table groups,
                                                                                               Table items)
    : ReferenceWindow{workstation, "frm_free_getcarservicepacketcatalogversionsset",
                      "GetCarServicePacketCatalogVersionsSet"},
      groups_{std::move(groups)},
      items_{std::move(items)},
      work_{workstation.workspace().create("c_ZUR_PCV", groups_.layout() + zur_columns)},
      grid_{grid("grdGroups", work_,
                 {column("Kód", trimmed("Code")), column("Popis", trimmed("Descriptio")), column("Datum", "TimeStamp"),
                  column("Verze", trimmed("Version")), column("ZUR Datum", "ZUR_TimSta"),
                  column("ZUR Verze", trimmed("ZUR_Ver"))})
                .read_only()
                .visible_rows(12)
                .row_colours([](const TableRow& row) { return is_pending(row) ? pending : in_step; })}
{
    UsedCursor.add(QStringList{"ZUR_PCV", "ZUR_PCI", "c_ZUR_PCV"});
    // The work table is a copy: flags and remote values written to it do not reach ZUR_PCV.dbf,
    // which changes only in `merge()`.
    for (const TableRow& row : groups_.rows())
        work_.append_matching(row.record());
    work_.go_top();

    set_body(Column{
        Row{button("cmdSend", "Odeslat", [this] { update(); }).as_default(),
            button("cmdInfo", "Info", [this] { info(); }).enabled_when([this] { return info_enabled_; }),
            result_line()},
        grid_,
        Row{Stretch{}, exit_button()},
    });
    arm_step(1s, [this] { update(); });
}

void frm_free_getcarservicepacketcatalogversionsset::update()
{
    const bool _odesilat = reports_this_attempt(workstation_);
    send(servlet_request(context(), operations::GetCarServicePacketCatalogVersionsSet,
                         [this](XmlWriter& xml) {
                             xml.empty("Zur:CarServicePacketCatalogVersionsSet", {{"BID", BID}, {"Brand", "C"}});
                         }),
         _odesilat);
    const std::optional<Table> versions = workstation_.workspace().find("x_PacketCatalogueVersion");
    // "Info" follows the presence of the versions table, so it is disabled again when a later
    // attempt brings none.
    info_enabled_ = versions.has_value();
    if (!versions)
        return;

    for (const TableRow& version : versions->rows()) {
        const Value brand = version["Brand"];
        const Value code = version["Code"];
        const Record zur{{"ZUR_TimSta", version["TimeStamp"]}, {"ZUR_Ver", version["Version"]}};
        const auto local =
            work_.find_if([&](const TableRow& row) { return row["Brand"] == brand && row["Code"] == code; });
        // A group unknown here gets a work row without a local time stamp or version. Its row in
        // ZUR_PCV.dbf is made only once its download is merged.
        if (!local) {
            work_.append(
                Record{{"Brand", brand}, {"Code", code}, {"Descriptio", version["Descriptio"]}, {"Upg", "N"}}.merge(
                    zur));
            continue;
        }
        Record changes = zur;
        // One difference is enough to flag the row. An equal pair leaves `Upg` as it is, so a flag
        // from an earlier run survives and the group is downloaded again.
        if ((*local)["TimeStamp"] != version["TimeStamp"] || (*local)["Version"] != version["Version"])
            changes.set("Upg", "U");
        work_.update(local->number(), changes);
    }
    work_.go_top();
    refresh();

    // The record numbers are gathered before the first download, because `merge()` updates the
    // same work table while the groups are being worked through.
    std::vector<int> flagged;
    for (const TableRow& row : work_.rows())
        if (is_pending(row))
            flagged.push_back(row.number());
    std::vector<int> failed;
    for (const int recno : flagged) {
        // Both a failure and a merge let the loop go on to the next group; only `stop` ends it. A
        // failed row is remembered for the check below.
        const Merge merge = paketsetcode(work_.row(recno)["Code"].text());
        if (merge == Merge::not_merged)
            failed.push_back(recno);
        if (merge == Merge::stop)
            break;
    }
    for (const TableRow& row : work_.rows()) {
        // One agreeing value is enough to clear a flag, hence the list of failures: a group whose
        // version changed from 1 to 2 under the same time stamp agrees already before its
        // download, and would lose its flag although the download failed.
        const bool agrees = row["TimeStamp"] == row["ZUR_TimSta"] || row["Version"] == row["ZUR_Ver"];
        if (is_pending(row) && agrees && std::ranges::find(failed, row.number()) == failed.end())
            work_.update(row.number(), {{"Upg", ""}});
    }
    work_.go_top();
}

frm_free_getcarservicepacketcatalogversionsset::Merge
frm_free_getcarservicepacketcatalogversionsset::paketsetcode(const QString& code)
{
    const QString group_code = trim(code);
    if (group_code.isEmpty())
        return Merge::not_merged;
    const Request request =
        servlet_request(context(), operations::GetCarServicePacketCatalogSet,
                        [&](XmlWriter& xml) {
                            xml.empty("Zur:CarServicePacketCatalogSet", {{"Code", convtrans(group_code)}});
                        },
                        {.schema_base = workstation_.settings.schema_base_catalog});
    const Answer answer = send(request, false);
    // A group table of an earlier request, or a reply with an error, brings nothing of this group.
    if (!answer.made("x_PacketCatalogSet") || rcval.toLongLong() < 0)
        return Merge::not_merged;

    bool merged = false;
    bool lost = false;
    // The request names only the code, so the reply may hold the group under several brands; each
    // record with the right code is merged by itself.
    for (const TableRow& group : workstation_.workspace().table("x_PacketCatalogSet").rows()) {
        const QString brand = group["Brand"].text();
        if (trim(group["Code"].text()) != group_code) {
            workstation_.desktop.message("Skupina " + group_code + " " + brand + " nebyla správně načtena", Icon::stop,
                                         "Packets", 3s);
            continue;
        }
        merged = true;
        // `|=` evaluates `merge()` for each matching group, even after one was lost. A
        // short-circuiting `||` with `lost` first would leave the remaining brands unmerged.
        lost |= !merge(group, group_code);
    }
    // Takes precedence over `merged`: one group without a work row stops the update, even if the
    // others of this reply went in.
    if (lost)
        return Merge::stop;
    return merged ? Merge::merged : Merge::not_merged;
}

// Works by mark and sweep. With local items K1 and K2 and a reply of K1 and K3, both local rows
// are marked, K1 is updated and gets its brand back, K3 is appended, and K2, still marked, is
// removed at the end.
bool frm_free_getcarservicepacketcatalogversionsset::merge(const TableRow& group, const QString& code)
{
    const Value brand = group["Brand"];
    const Value group_code = group["Code"];

    // The group's items are marked, those that the reply brings again are taken back, and the rest go.
    QHash<QString, std::deque<int>> marked_items;
    for (const TableRow& item : items_.rows()) {
        if (item["Brand"] == brand && item["Code"] == group_code) {
            items_.update(item.number(), {{"Brand", marked}});
            // Trailing blanks are cut on both sides of the key comparison. The queue keeps the
            // rows that share a key in table order.
            marked_items[trim_end(item["Key"].text())].push_back(item.number());
        }
    }
    for (const TableRow& item : workstation_.workspace().table("x_PacketCatalogItem").rows()) {
        if (item["Brand"] != brand || trim(item["Code"].text()) != code)
            continue;
        const Record values{
            {"Brand", brand}, {"Value", item["Value"]}, {"A1", item["A1"]}, {"A2", item["A2"]}, {"A3", item["A3"]}};
        // An unknown key yields an empty queue, and so an append. Repeated keys pair up one to
        // one: two local rows against three in the reply give two updates and one new row; against
        // one in the reply, the second local row stays marked.
        std::deque<int>& known = marked_items[trim_end(item["Key"].text())];
        if (!known.empty()) {
            items_.update(known.front(), values);
            known.pop_front();
            continue;
        }
        // Only a new row needs its code and key; a row taken back was found by them and still
        // holds them.
        items_.append(Record{values}.set("Code", item["Code"]).set("Key", item["Key"]));
    }

    const Record version{{"TimeStamp", group["TimeStamp"]}, {"Version", group["Version"]}};
    const auto ours = [&](const TableRow& row) { return row["Brand"] == brand && trim(row["Code"].text()) == code; };
    if (const auto local = groups_.find_if(ours))
        groups_.update(local->number(), version);
    else
        groups_.append(
            Record{{"Brand", brand}, {"Code", group_code}, {"Descriptio", group["Descriptio"]}}.merge(version));

    // Puts the downloaded version on the local side of the work row, which lets `update()` find
    // both sides in agreement and clear the flag.
    const auto in_work = work_.find_if(ours);
    if (in_work)
        work_.update(in_work->number(), version);
    else
        workstation_.desktop.message("Chyba při zpracování skupiny " + code + " " + brand.text(), Icon::stop, "Packets",
                                     3s);
    // Runs also when the work row is missing, so that no marked item stays behind. It goes by the
    // marker alone, whatever the item's code.
    items_.remove_if([](const TableRow& item) { return item["Brand"] == Value{marked}; });
    return in_work.has_value();
}

void frm_free_getcarservicepacketcatalogversionsset::info()
{
    // The versions table can have left the workspace since the button was enabled, so its presence
    // is checked again at the click.
    if (!workstation_.workspace().is_open("x_PacketCatalogueVersion")) {
        info_enabled_ = false;
        return;
    }
    const QString code = trim(work_["Code"].text());
    const Request request = servlet_request(context(), operations::GetCarServicePacketCatalogSet, [&](XmlWriter& xml) {
        xml.empty("Zur:CarServicePacketCatalogSet", {{"Code", convtrans(code)}, {"BID", BID}, {"Brand", "C"}});
    });
    send(request, reports_this_attempt(workstation_));
    // The viewer is made from the workspace whatever the request returned; when none can be made,
    // nothing is shown.
    if (const auto viewer = frm_free_getcarservicepacketcatalogset::create(workstation_, workstation_.workspace()))
        viewer->show_modal();
}

void update_packet_catalogue(Workstation& workstation)
{
    if (const auto window = frm_free_getcarservicepacketcatalogversionsset::create(workstation))
        window->show_modal();
    // Stands outside the condition, so the record is written whether or not there was a window,
    // and only after a shown one has closed.
    write_update_record(workstation);
}

} // namespace zur
