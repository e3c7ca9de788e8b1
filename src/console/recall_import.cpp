#include "console/recall_import.h"

#include "console/delivery_file.h"
#include "console/progress_box.h"
#include "helpers/logos.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "workstation/workstation.h"

#include <QHash>

#include <span>

namespace zur {
namespace {

using namespace fields;

// The delivery files' columns, in order.
const Layout c_SDA_DEL{text("TEXTDEL", 20)};
const Layout c_SDA_DEF{text("KodSI", 20), text("fabrikant", 1), text("problem", 250), text("Typorig", 4)};
const Layout c_SDA_VIN{text("Typorig", 4), text("fabrikant", 1), text("VIN", 20)};
const Layout c_SDA_ND{text("Typorig", 4), text("fabrikant", 1), text("SJKPOV", 20),
                      integer("spocet"),  text("nepouzito", 1), text("Snazev", 80)};
const Layout c_SDA_PP{text("Typorig", 4), text("fabrikant", 1), text("SJKPOV", 20), text("Snazev", 80),
                      integer("spocet"),  integer("n1"),        integer("n2"),      integer("n3"),
                      integer("n4"),      integer("n5")};

/// What the delivery holds; a file that is not there is nothing.
struct Delivery {
    std::optional<Table> deletions;
    std::optional<Table> definitions;
    std::optional<Table> vins;
    std::optional<Table> parts;
    std::optional<Table> labour;
    /// The files that were read, to be deleted after the import.
    QStringList files;
};

/// The lists that the delivery replaces.
struct Markers {
    bool vins = false;
    bool parts = false;
    bool labour = false;
    bool actions = false;
};

/// A marker of the deletions file, followed by the brand letter in brackets: "~SDAVIN(C)".
struct ListMarker {
    QString name;
    bool Markers::*list;
    const char* progress;
};

const ListMarker list_markers[] = {
    {"~SDAVIN", &Markers::vins, "Mazání VIN"},
    {"~SDAND", &Markers::parts, "Mazání ND"},
    {"~SDAPP", &Markers::labour, "Mazání PP"},
    {"~V_SDA", &Markers::actions, "Mazání Akcí"},
};

/// The host's recall tables, each a further opening of its own.
struct RecallTables {
    Table actions; ///< `Akc_Typ`
    Table vins;    ///< `Akc_H`
    Table work;    ///< `Akc_Dily`, the parts and labour operations
};

/// What a list's row is: a part has an empty `Druh`, a labour operation "P".
enum class Work { part, labour };

bool is_work(const TableRow& row, Work kind)
{
    const QString druh = trim(row["Druh"].text());
    return kind == Work::part ? druh.isEmpty() : druh == u"P";
}

QString key_of(const QString& a, const QString& b)
{
    return trim_end(a) + QChar{0x1f} + trim_end(b);
}

/// A row of a list that the delivery replaces. A settled one holds already what taking it again would write.
struct Kept {
    int recno;
    bool settled = false;
};

/// The rows of a list that the delivery replaces, by their key, each key's in record order. A delivered row takes the
/// first of its key, and the rows that no delivered row takes are deleted at the end.
class Replaced {
public:
    void add(const QString& key, Kept row) { rows_[key].rows.push_back(row); }
    std::optional<Kept> take(const QString& key)
    {
        const auto found = rows_.find(key);
        if (found == rows_.end() || found->next == found->rows.size())
            return std::nullopt;
        return found->rows[found->next++];
    }
    /// Whether that row is among the key's and not taken yet.
    bool holds(const QString& key, int recno) const
    {
        const auto found = rows_.constFind(key);
        return found != rows_.cend() &&
               std::ranges::any_of(found->untaken(), [recno](const Kept& row) { return row.recno == recno; });
    }
    void forget(const QString& key, int recno)
    {
        if (const auto found = rows_.find(key); found != rows_.end())
            std::erase_if(found->rows, [&](const Kept& row) { return row.recno == recno; });
    }
    /// Makes active again those of the rows that an earlier import left parked.
    void unpark(const Table& table, const RecallBrand& brand) const
    {
        for (const Rows& rows : rows_)
            for (const Kept& row : rows.untaken())
                if (table.row(row.recno)["Znac_ID"].integer() == brand.parked_id())
                    table.update(row.recno, {{"Znac_ID", brand.brand_id}});
    }
    void delete_from(const Table& table) const
    {
        for (const Rows& rows : rows_)
            for (const Kept& row : rows.untaken())
                table.remove(row.recno);
    }

private:
    struct Rows {
        std::vector<Kept> rows;
        std::size_t next = 0;

        std::span<const Kept> untaken() const { return std::span{rows}.subspan(next); }
    };

    QHash<QString, Rows> rows_;
};

class RecallImport {
public:
    RecallImport(Clock& clock, const RecallBrand& brand, const std::function<void(const QString&)>& progress)
        : clock_{clock}, began_{clock.now()}, brand_{brand}, type_{brand.type}, progress_{progress}
    {
    }

    Delivery read(const QString& folder) const
    {
        Delivery delivery;
        const auto read_file = [&](const char* kind, const Layout& layout, std::optional<Table>& into) {
            const QString path = native_path(join_path(folder, brand_.file(kind)));
            if (!file_exists(path))
                return;
            into = read_delivery_file(path, layout);
            delivery.files << path;
        };
        read_file("del", c_SDA_DEL, delivery.deletions);
        read_file("def", c_SDA_DEF, delivery.definitions);
        read_file("VIN", c_SDA_VIN, delivery.vins);
        read_file("nd", c_SDA_ND, delivery.parts);
        read_file("pp", c_SDA_PP, delivery.labour);
        return delivery;
    }

    Markers markers(const Delivery& delivery) const
    {
        Markers markers;
        if (!delivery.deletions)
            return markers;
        const QString brand = QString{"(%1)"}.arg(QChar{brand_.letter});
        for (const TableRow& row : delivery.deletions->rows()) {
            const QString text = row["TEXTDEL"].text();
            if (!text.startsWith(u'~'))
                continue;
            const QString marker = without(trim(text), u"'\"");
            for (const auto& [name, list, progress] : list_markers) {
                if (marker.startsWith(name + brand)) {
                    markers.*list = true;
                    progress_(progress);
                }
            }
        }
        return markers;
    }

    /// Collects the rows of the lists to be replaced, and makes every other row left parked active again.
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): one loop of the same shape for each table
    void prepare(const RecallTables& tables, const Markers& markers)
    {
        // The brand's rows, and those that an interrupted import left parked.
        const auto belongs = [&](const TableRow& row) {
            const qint64 id = row["Znac_ID"].integer();
            return (id == brand_.brand_id || id == brand_.parked_id()) && trim_end(row["Typ"].text()) == type_;
        };
        const auto unpark = [&](const Table& table, const TableRow& row) {
            if (row["Znac_ID"].integer() == brand_.parked_id())
                table.update(row.number(), {{"Znac_ID", brand_.brand_id}});
        };
        for (const TableRow& row : tables.actions.rows()) {
            if (!belongs(row))
                continue;
            if (markers.actions)
                actions_.add(trim_end(row["Typorig"].text()), {row.number()});
            else
                unpark(tables.actions, row);
        }
        for (const TableRow& row : tables.vins.rows()) {
            if (!belongs(row))
                continue;
            if (markers.vins)
                vins_.add(key_of(row["VinOD"].text(), row["Typorig"].text()),
                          {row.number(),
                           row["Znac_ID"].integer() == brand_.brand_id && trim(row["grporig"].text()) == u"SDA"});
            else
                unpark(tables.vins, row);
        }
        for (const TableRow& row : tables.work.rows()) {
            if (!belongs(row))
                continue;
            const QString key = key_of(row["Typorig"].text(), row["SJKPOV"].text());
            if (markers.parts && is_work(row, Work::part))
                parts_.add(key, {row.number()});
            else if (markers.labour && is_work(row, Work::labour))
                labour_.add(key, {row.number()});
            else
                unpark(tables.work, row);
        }
    }

    void import(const RecallTables& tables, const Delivery& delivery)
    {
        if (delivery.definitions)
            import_actions(tables.actions, *delivery.definitions);
        if (delivery.vins)
            import_vins(tables.vins, *delivery.vins);
        if (delivery.parts)
            import_work(tables.work, *delivery.parts, Work::part);
        if (delivery.labour)
            import_work(tables.work, *delivery.labour, Work::labour);
    }

    /// Deletes the rows of the replaced lists that the delivery did not bring again.
    void sweep(const RecallTables& tables) const
    {
        actions_.delete_from(tables.actions);
        vins_.delete_from(tables.vins);
        parts_.delete_from(tables.work);
        labour_.delete_from(tables.work);
    }

    /// After a failed write: no row stays parked.
    void restore(const RecallTables& tables) const
    {
        guarded([&] {
            actions_.unpark(tables.actions, brand_);
            vins_.unpark(tables.vins, brand_);
            parts_.unpark(tables.work, brand_);
            labour_.unpark(tables.work, brand_);
        });
    }

private:
    /// A delivered row of another brand is read and counted, but not imported.
    bool is_brands(const TableRow& delivered) const
    {
        return trim_end(delivered["fabrikant"].text()) == QChar{brand_.letter};
    }

    void import_actions(const Table& actions, const Table& definitions)
    {
        progress_("Import seznamu akcí");
        for (const TableRow& row : definitions.rows()) {
            // An action's code is the beginning of its full code, whatever the file says.
            const QString typorig = row["KodSI"].text().left(4);
            if (!is_brands(row) || is_blank(typorig))
                continue;
            const QString key = trim_end(typorig);
            // Only the first row of the code counts: when it is not one of the replaced list's, the action is new.
            const auto first = actions.find("TYPORIG", key);
            if (first && actions_.holds(key, first->number())) {
                actions_.forget(key, first->number());
                actions.update(first->number(), {{"Znac_ID", brand_.brand_id}, {"Druh", 1}});
                continue;
            }
            actions.append({{"Znac_ID", brand_.brand_id},
                            {"Typ", type_},
                            {"Typorig", typorig},
                            {"KodSI", row["KodSI"]},
                            {"Nazev", row["problem"]},
                            {"Problem", row["problem"]},
                            {"Kod", "I"},
                            {"Druh", 1}});
        }
    }

    void import_vins(const Table& vins, const Table& delivered)
    {
        const QString total = QString::number(delivered.count());
        // The first text comes once the import has run for a second, and the next ones every two seconds at most.
        DateTime shown = began_ + std::chrono::seconds{-1};
        for (const TableRow& row : delivered.rows()) {
            if (!is_brands(row) || is_blank(row["VIN"].text()))
                continue;
            if (const DateTime now = clock_.now(); now - shown > std::chrono::seconds{2}) {
                progress_("Import VIN " + QString::number(row.number()) + "  z " + total);
                shown = now;
            }
            if (const auto kept = vins_.take(key_of(row["VIN"].text(), row["Typorig"].text()))) {
                if (!kept->settled)
                    vins.update(kept->recno, {{"Znac_ID", brand_.brand_id}, {"grporig", "SDA"}});
                continue;
            }
            vins.append({{"Znac_ID", brand_.brand_id},
                         {"Typorig", row["Typorig"]},
                         {"KOD", "I"},
                         {"VinOD", row["VIN"]},
                         {"Typ", type_},
                         {"xkrat", 1},
                         {"grporig", "SDA"}});
        }
    }

    void import_work(const Table& work, const Table& delivered, Work kind)
    {
        const QString total = QString::number(delivered.count());
        const QString text = kind == Work::part ? "Import ND " : "Import PP ";
        Replaced& replaced = kind == Work::part ? parts_ : labour_;
        for (const TableRow& row : delivered.rows()) {
            if (!is_brands(row) || is_blank(row["Typorig"].text()))
                continue;
            progress_(text + QString::number(row.number()) + "  z " + total);
            // A labour operation's own text stays as it was first delivered.
            if (const auto kept = replaced.take(key_of(row["Typorig"].text(), row["SJKPOV"].text()))) {
                work.update(kept->recno, {{"Znac_ID", brand_.brand_id}, {"Spocet", row["spocet"]}, {"GRPORIG", "SDA"}});
                continue;
            }
            Record added{{"Znac_ID", brand_.brand_id}, {"Typorig", row["Typorig"]}, {"Typ", type_},
                         {"SJKPOV", row["SJKPOV"]},    {"Spocet", row["spocet"]},   {"GRPORIG", "SDA"}};
            if (kind == Work::labour)
                added.set("Snazev", row["Snazev"]).set("Druh", "P");
            work.append(added);
        }
    }

    Clock& clock_;
    const DateTime began_;
    const RecallBrand& brand_;
    const QString type_;
    const std::function<void(const QString&)>& progress_;
    Replaced actions_;
    Replaced vins_;
    Replaced parts_;
    Replaced labour_;
};

std::optional<RecallTables> open_recall_tables(const SystemObject& gokh)
{
    const auto open = [&](const char* name) {
        return open_table(join_path(gokh.cfn_dataroot, QString{"Servis\\Akce\\"} + name), {.sharing = Sharing::shared});
    };
    std::optional<RecallTables> tables;
    if (guarded([&] { tables = RecallTables{open("Akc_Typ.dbf"), open("Akc_H.dbf"), open("Akc_Dily.dbf")}; }))
        return std::nullopt;
    return tables;
}

} // namespace

QString RecallBrand::file(const char* kind) const
{
    return QString{"%1_sda_%2.da0"}.arg(QChar{letter}, kind);
}

QString RecallBrand::tip() const
{
    return "Kmenová data ze souboru " + file("def");
}

ImportResult import_recall_actions(const SystemObject& gokh, Clock& clock, const RecallBrand& brand,
                                   const QString& folder, const std::function<void(const QString&)>& progress)
{
    const std::optional<RecallTables> tables = open_recall_tables(gokh);
    if (!tables)
        return {ImportOutcome::not_run};

    RecallImport run{clock, brand, progress};
    Delivery delivery;
    if (const auto error = guarded([&] { delivery = run.read(folder); }))
        return {ImportOutcome::failed, error->message};
    // The list of the maker's own goes unread, and with every run that found the tables.
    const QString list_file = native_path(join_path(folder, QString{"%1_SDA.DAT"}.arg(QChar{brand.letter})));
    if (delivery.files.isEmpty()) {
        remove_file(list_file);
        return {ImportOutcome::nothing_delivered};
    }

    const Markers markers = run.markers(delivery);
    if (const auto error = guarded([&] {
            run.prepare(*tables, markers);
            run.import(*tables, delivery);
            run.sweep(*tables);
        })) {
        run.restore(*tables);
        return {ImportOutcome::failed, error->message};
    }

    // The delivery is consumed only now.
    for (const QString& file : delivery.files)
        remove_file(file);
    remove_file(list_file);
    return {ImportOutcome::imported};
}

ImportOutcome import_recalls(Workstation& workstation, QWidget& console, const RecallBrand& brand,
                             const QString& folder)
{
    // The outcome is told over the box, which still shows how far the import came; the box goes only after that.
    cntmessbox goInfo{console, zur_logo(workstation.host)};
    const ImportResult result = import_recall_actions(workstation.gokh(), workstation.clock, brand, folder,
                                                      [&](const QString& text) { goInfo.zapis_txt(text); });
    // A folder that held no delivery file has been imported as well: there was nothing in it to take.
    if (result.outcome == ImportOutcome::imported || result.outcome == ImportOutcome::nothing_delivered)
        workstation.desktop.message("Číselník Akcí byl naimportován", Icon::information, "Import", 3s);
    else if (result.outcome == ImportOutcome::failed)
        workstation.desktop.message("Číselník Akcí nebyl naimportován\n" + result.error, Icon::stop, "Import", 5s);
    return result.outcome;
}

} // namespace zur
