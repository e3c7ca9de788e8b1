/*
 * Keeps open tables in numbered areas, each with an alias, and finds them by that alias. Numbers
 * start at 1, so 0 stands for no area. `open` and `put` both enter tables through `place`, which
 * gives them the workspace's setting for deleted rows. An `OpenTable` refers back to the areas
 * without keeping them alive, and takes its table out of them when it closes.
 */
#include "platform/tables/workspace.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QFileInfo>

#include <algorithm>

namespace zur {

OpenTable Workspace::open(const QString& path, const QString& alias, const OpenOptions& options)
{
    const int area = options.area > 0 ? options.area : lowest_free_area();
    // The area is emptied before the checks, so its former file and alias do not count as in use.
    // It stays empty if a later step raises.
    areas_->erase(area);
    const auto holds_the_file = [&](const auto& other) {
        return QFileInfo{other.second.table.path()} == QFileInfo{native_path(path)};
    };
    if (!options.again && file_exists(path) && std::ranges::any_of(*areas_, holds_the_file))
        throw Error{errors::file_in_use, "Soubor " + path + " je již otevřen"};
    if (is_open(alias))
        throw Error{errors::alias_in_use, "Alias " + alias + " je již použit"};

    const Table table = open_table(path, {options.tags, options.sharing.value_or(default_sharing)}, patience);
    place(area, alias, table);
    // `open_table` chose the first row while deleted ones were hidden. If record 1 is deleted and
    // 2 is not, it stands on 2, and must now go to 1.
    if (shows_deleted_)
        table.go_top();
    return own(table);
}

Table Workspace::create(const QString& alias, const Layout& layout)
{
    return put(alias, Table{layout});
}

Table Workspace::put(const QString& alias, const Table& table)
{
    // A known alias keeps its area and has its table replaced.
    place(is_open(alias) ? area_of(alias) : lowest_free_area(), alias, table);
    return table;
}

OpenTable Workspace::own(const Table& table)
{
    return {table, areas_};
}

void Workspace::place(int area, const QString& alias, const Table& table)
{
    table.show_deleted(shows_deleted_);
    areas_->insert_or_assign(area, Area{alias, table});
}

std::optional<Table> Workspace::find(const QString& alias) const
{
    const int area = area_of(alias);
    return area == 0 ? std::nullopt : std::optional{areas_->at(area).table};
}

Table Workspace::table(const QString& alias) const
{
    if (const auto table = find(alias))
        return *table;
    throw Error{errors::no_such_alias, "Tabulka " + alias + " není otevřena"};
}

QStringList Workspace::aliases() const
{
    QStringList names;
    for (const auto& [number, area] : *areas_)
        names << area.alias;
    return names;
}

void Workspace::close(const QString& alias)
{
    // An unknown alias gives area 0, which is never occupied, so nothing happens.
    areas_->erase(area_of(alias));
}

int Workspace::area_of(const QString& alias) const
{
    for (const auto& [number, area] : *areas_) {
        if (same_name(area.alias, alias))
            return number;
    }
    return 0;
}

int Workspace::lowest_free_area() const
{
    int area = 1;
    while (areas_->contains(area))
        ++area;
    return area;
}

QString Workspace::selected_alias() const
{
    // The selected area may be empty, since closing a table does not change the selection.
    return areas_->contains(selected_) ? areas_->at(selected_).alias : QString{};
}

bool Workspace::select(const QString& alias)
{
    const int area = area_of(alias);
    if (area != 0)
        select_area(area);
    return area != 0;
}

Workspace::SelectionGuard Workspace::keep_selection()
{
    return SelectionGuard{*this};
}

void Workspace::show_deleted(bool shown)
{
    shows_deleted_ = shown;
    for (const auto& [number, area] : *areas_)
        area.table.show_deleted(shown);
}

Workspace::SelectionGuard::~SelectionGuard()
{
    // The alias comes first because its table may have moved to another area; the number serves
    // when the alias is gone.
    if (!workspace_.select(alias_))
        workspace_.select_area(area_);
}

OpenTable& OpenTable::operator=(OpenTable&& other) noexcept
{
    if (this != &other) {
        // The table held so far must leave its areas before the members are overwritten, or
        // `close` could no longer find it.
        close();
        areas_ = std::move(other.areas_);
        Table::operator=(std::move(other));
    }
    return *this;
}

Table OpenTable::release()
{
    // Without the reference a later `close` does nothing, and the table stays in its area.
    areas_.reset();
    return *this; // NOLINT(cppcoreguidelines-slicing): the table without the duty to close it
}

void OpenTable::close()
{
    // Does nothing once the workspace's areas are gone. Tables compare by opening, so the same
    // opening under a second alias is removed too.
    if (const auto areas = areas_.lock())
        std::erase_if(*areas, [&](const auto& area) { return area.second.table == *this; });
}

} // namespace zur
