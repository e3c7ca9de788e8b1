#pragma once

#include "platform/tables/table.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace zur {

class OpenTable;

/// Open tables under their aliases, each in a numbered work area, and the one area that is selected. Aliases ignore
/// case. Only `select` changes the selection: code reads through a `Table`, and the selection is kept for the host.
class Workspace {
public:
    class SelectionGuard;

    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    /// Opens a table file on its first visible row. The alias is closed when the result is destroyed.
    ///
    /// Raises `file_not_found`, `table_damaged`, `access_denied`, `table_locked`, `alias_in_use` or `file_in_use`.
    [[nodiscard]] OpenTable open(const QString& path, const QString& alias, const OpenOptions& options = {});
    /// A new, empty table in memory, in place of any under that alias. It stays until the alias is closed.
    Table create(const QString& alias, const Layout& layout);
    /// Gives an alias to an opening that exists, in place of any under that alias.
    Table put(const QString& alias, const Table& table);
    /// Makes the result responsible for closing the table's alias: `workspace.own(workspace.create(...))`.
    [[nodiscard]] OpenTable own(const Table& table);

    bool is_open(const QString& alias) const { return area_of(alias) != 0; }
    std::optional<Table> find(const QString& alias) const;
    /// `find` for a table that must be there; otherwise `errors::no_such_alias`.
    Table table(const QString& alias) const;
    /// As they were written when opened, in the order of the work areas.
    QStringList aliases() const;

    /// Frees the alias and its work area; one that is not open is passed over. Whoever still holds the `Table` can go
    /// on using it, and a file is closed when the last holder lets go.
    void close(const QString& alias);
    void close_all() { areas_->clear(); }

    /// Work areas are numbered from 1; 0 when the alias is not open.
    int area_of(const QString& alias) const;
    int lowest_free_area() const;
    int selected_area() const { return selected_; }
    /// Empty when the selected area is free.
    QString selected_alias() const;
    void select_area(int area) { selected_ = area; }
    /// False, and no change, when the alias is not open.
    bool select(const QString& alias);
    /// Selects again at the end of the scope what is selected now.
    [[nodiscard]] SelectionGuard keep_selection();

    /// For every table that is open here or will be. At first deleted rows are hidden.
    void show_deleted(bool shown = true);

    /// For an `open` that names no sharing.
    Sharing default_sharing = Sharing::shared;
    Duration patience = default_patience;

private:
    friend class OpenTable;

    struct Area {
        QString alias;
        Table table;
    };
    using Areas = std::map<int, Area>;

    void place(int area, const QString& alias, const Table& table);

    /// Shared, so that an `OpenTable` may outlive its workspace.
    std::shared_ptr<Areas> areas_ = std::make_shared<Areas>();
    int selected_ = 1;
    bool shows_deleted_ = false;
};

/// A table that closes its alias when it is destroyed, unless the alias has passed to another table by then.
class OpenTable : public Table {
public:
    OpenTable(OpenTable&&) = default;
    OpenTable& operator=(OpenTable&& other) noexcept;
    ~OpenTable() { close(); }

    /// Leaves the alias open, for somebody else to close.
    Table release();

private:
    friend class Workspace;

    OpenTable(const Table& table, std::weak_ptr<Workspace::Areas> areas) : Table{table}, areas_{std::move(areas)} {}
    void close();

    std::weak_ptr<Workspace::Areas> areas_;
};

class Workspace::SelectionGuard {
public:
    explicit SelectionGuard(Workspace& workspace)
        : workspace_{workspace}, area_{workspace.selected_area()}, alias_{workspace.selected_alias()}
    {
    }
    ~SelectionGuard();

    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
    Workspace& workspace_;
    int area_;
    QString alias_;
};

} // namespace zur
