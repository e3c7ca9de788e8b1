// Tables of the host's size: 200,000 rows of 500 bytes, about 100 MB.

#include "bench/ratios.h"
#include "platform/tables/table.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace zur::bench {
namespace {

using namespace fields;

// Row ids run from 1 to `rows`, so id 0 is free; `append_to` uses it for the rows it adds.
constexpr int rows = 200'000;
constexpr int look_ups = 10'000;

// The tag orders by VIN first and then by Id, while the look-ups here seek with a VIN alone.
const Layout layout =
    Layout{integer("Id"),      text("VIN", 17), text("Name", 60),    numeric("Price", 12, 2), date("Made"),
           date_time("Stamp"), logical("isOK"), text("Street", 254), text("City", 135)}
        .tagged("Car", {"VIN", "Id"});

QString vin_of(int row)
{
    // Three letters and 14 digits padded with zeros fill the 17 places of the VIN field: row 7
    // gives TMB00000000000007.
    return QString{"TMB%1"}.arg(row, 14, 10, QChar{'0'});
}

/// The rows that the look-ups ask for, spread over the whole table.
int row_of_look_up(int look_up)
{
    // 7919 shares no factor with 200,000, so the 10,000 look-ups ask for 10,000 different rows.
    // Look-up 1 gives row 7,920; look-up 26 gives 205,894, which wraps to 5,894, hence row 5,895.
    // The added 1 keeps the result within 1 to `rows`.
    return static_cast<int>((qint64{look_up} * 7919) % rows) + 1;
}

/// Made once, row by row, as the host would have filled it.
const QString& full_table()
{
    // Static, and declared before the path, so that the folder outlives every use of the file in
    // this process and goes with it at exit.
    static const QTemporaryDir folder;
    static const QString path = [] {
        QString path = folder.filePath("Vozid_EV.dbf");
        const Table table = create_table_file(path, layout);
        for (int row = 1; row <= rows; ++row) {
            table.append_by_position({row, vin_of(row), "Škoda Octavia Combi 2.0 TDI", Decimal{row} / 100,
                                      Date{2020, 1, 1}.addDays(row % 1000), DateTime{2024, 7, 2, 8, 30, 15}, true,
                                      "Dlouhá " + QString::number(row), "Mladá Boleslav"});
        }
        // The `table` of this function ends here, before a caller can open the file by its path.
        return path;
    }();
    return path;
}

void plain_read(benchmark::State& state)
{
    // Asking for the path before the loop keeps the filling of the table out of the measured time.
    const QByteArray name = QFile::encodeName(full_table());
    std::vector<char> buffer(std::size_t{64} * 1024);
    for (auto _ : state) {
        const int file = ::open(name.constData(), O_RDONLY);
        qint64 total = 0;
        // Reads 64 kB at a time until the end of the file, about 1,600 reads for 100 MB. The
        // look-ups are measured against this time.
        for (ssize_t got = 0; (got = ::read(file, buffer.data(), buffer.size())) > 0;)
            total += got;
        ::close(file);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(plain_read)->Unit(benchmark::kMillisecond);

void fresh_look_up(benchmark::State& state)
{
    // Row 199,990 lies almost at the end, so a search that walked the rows from the first would
    // pay for nearly the whole file.
    const QString vin = vin_of(rows - 10);
    for (auto _ : state) {
        // Opened inside the loop, so that each iteration pays for the opening as well as for its
        // one look-up.
        const Table table = open_table(full_table(), {layout.tags()});
        benchmark::DoNotOptimize(table.seek("Car", vin));
    }
}
BENCHMARK(fresh_look_up)->Unit(benchmark::kMillisecond);

void many_look_ups(benchmark::State& state)
{
    // Opened outside the loop: here the 10,000 look-ups share one opening, which is not measured.
    const Table table = open_table(full_table(), {layout.tags()});
    for (auto _ : state) {
        for (int look_up = 1; look_up <= look_ups; ++look_up) {
            if (!table.seek("Car", vin_of(row_of_look_up(look_up))))
                state.SkipWithError("a row is missing");
        }
    }
}
BENCHMARK(many_look_ups)->Unit(benchmark::kMillisecond);

void append_to(benchmark::State& state, const Table& table)
{
    // Built once, outside the loop, so that the time is that of the append. Each iteration adds
    // the same values again, so the key repeats.
    const std::vector<Value> values{0,
                                    vin_of(0),
                                    "Škoda Fabia",
                                    1,
                                    Date{2024, 7, 2},
                                    DateTime{2024, 7, 2, 8, 30, 15},
                                    false,
                                    "Tř. Václava Klementa",
                                    "Mladá Boleslav"};
    for (auto _ : state)
        benchmark::DoNotOptimize(table.append_by_position(values));
}

// Last, since it adds to the full table.
void append_to_full(benchmark::State& state)
{
    append_to(state, open_table(full_table()));
}
BENCHMARK(append_to_full)->Unit(benchmark::kMicrosecond);

void append_to_empty(benchmark::State& state)
{
    // Declared before the table is made, so that the table is gone before its folder is removed.
    const QTemporaryDir folder;
    append_to(state, create_table_file(folder.filePath("Empty.dbf"), layout));
}
BENCHMARK(append_to_empty)->Unit(benchmark::kMicrosecond);

} // namespace

Targets targets()
{
    // The names must be those under which the functions are registered above. Both sides of each
    // pair report in the same unit.
    return {.ratios = {{"one look-up in a freshly opened table, against reading the file", "fresh_look_up",
                        "plain_read", 2},
                       {"10,000 look-ups in one opening, against reading the file", "many_look_ups", "plain_read", 10},
                       {"an append to 200,000 rows, against one to an empty table", "append_to_full", "append_to_empty",
                        1.5}},
            // The table is 100 MB, and the program without it about 40.
            .peak_megabytes = 64};
}

} // namespace zur::bench
