/*
 * Gives the table tests a common layout, a record that fills it, helpers that turn errors and rows
 * into plain numbers, and a fixture with paths in a temporary folder. The using declarations apply
 * to each file that includes it.
 */
#pragma once

#include "platform/tables/table.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {

using namespace fields;
using testing::ElementsAre;
using testing::IsEmpty;

// The damage tests compute byte offsets from the order and widths of these fields.
inline const Layout every_type{auto_id("Id"),     text("Name", 12),   numeric("Price", 8, 2),
                               integer("Count"),  currency("Amount"), date("V_L_OdDatum"),
                               date_time("When"), logical("isOK"),    memo("Note")};

// Chosen to strain the fields: a leading blank, a price that fills its eight characters as
// -1234.50, a leap day, and a memo with a line break and blanks near its end.
inline const Record every_value{{"Id", 1},
                                {"Name", " Žluťoučký"},
                                {"Price", -1234.5_d},
                                {"Count", -2'000'000'000},
                                {"Amount", 922'337'203'685.4775_d},
                                {"V_L_OdDatum", Date{2024, 2, 29}},
                                {"When", DateTime{2024, 7, 2, 23, 59, 59}},
                                {"isOK", true},
                                {"Note", "Příliš\r\ndlouhá poznámka " + QString{200, u'ř'} + "  ."}};

inline void PrintTo(const Record& record, std::ostream* out)
{
    for (const Record::Entry& entry : record)
        PrintTo(entry, &(*out << ' '));
}

/// The number of the error that `step` raises; 0 when it raises none.
inline int error_of(const std::function<void()>& step)
{
    const std::optional<Error> error = guarded(step);
    return error ? error->number : 0;
}

template <typename Rows>
std::vector<int> numbers_of(const Rows& rows)
{
    // Keeps the order of the walk, so one comparison covers both which rows came and in what
    // order.
    std::vector<int> numbers;
    for (const TableRow& row : rows)
        numbers.push_back(row.number());
    return numbers;
}

/// A test with a place for one table file.
class WithTableFile : public testing::Test {
protected:
    // Must stay first, as both paths are built from it; the folder is deleted with its contents
    // when the test ends.
    const QTemporaryDir folder;
    const QString path = folder.filePath("Free/Cars.dbf");
    const QString memo_path = folder.filePath("Free/Cars.fpt");
};

} // namespace zur
