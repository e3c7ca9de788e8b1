/*
 * Empties the queue, relation and consent tables and blanks two fields in the car table, in a
 * fixed order that starts only when a test data root is set.
 */
#include "devtools/test_data.h"

#include "platform/core/files.h"
#include "platform/tables/table.h"

namespace zur {
namespace {

void remove_all_rows(const QString& path)
{
    open_table(path, {.sharing = Sharing::exclusive}).clear();
}

void blank(const Table& cars, const QString& field)
{
    for (const TableRow& car : cars.rows()) {
        // Fields that are empty or hold only spaces are skipped, so a run on already blanked cars
        // writes nothing to them.
        if (!car[field].trimmed().isEmpty())
            cars.update(car.number(), {{field, QString{}}});
    }
}

} // namespace

bool reset_test_data(Workstation& workstation)
{
    const QString root = workstation.settings.test_data_root;
    // A setting of spaces alone counts as empty.
    if (root.trimmed().isEmpty()) {
        workstation.desktop.message(QString{no_test_data_root}, Icon::stop, "ZUR");
        return false;
    }
    remove_all_rows(join_path(root, "016\\Free\\ZUR.dbf"));
    {
        const Table cars = open_table(join_path(root, "VOZIDLA\\VOZID_EV.dbf"));
        blank(cars, "v_custcard");
        blank(cars, "v_key");
    }
    remove_all_rows(join_path(root, "zakaznik\\ze_relat.dbf"));
    remove_all_rows(join_path(root, "zakaznik\\szou\\zakaz_ou.dbf"));
    return true;
}

} // namespace zur
