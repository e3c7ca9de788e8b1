// What one location hook costs, from the host's call to the closed queue row, with the pauses and timers taken out:
// against a bare POST of the same request to the same service plus the two synced writes that a row needs, and with a
// long queue of finished rows against an empty one.

#include "bench/ratios.h"
#include "car/location_windows.h"
#include "entry/zur.h"
#include "panel/queue.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/dunel.h"
#include "standin/host/installation.h"
#include "standin/host/tables.h"
#include "standin/service/service.h"
#include "standin/user/simulated_clock.h"
#include "standin/user/user.h"
#include "tests/support/free_ports.h"
#include "workstation/workstation.h"

#include <QDir>
#include <QTemporaryDir>

#include <curl/curl.h>
#include <unistd.h>

namespace zur::bench {
namespace {

using namespace standin;

constexpr int finished_rows = 200'000;

const CarLocation moved{.v_id = 12,
                        .VIN = "TMBJJ7NE8L0123456",
                        .carid = "7001",
                        .bidnew = "260",
                        .countrynew = "SVK",
                        .OrgIdNew = "",
                        .actionid = "1"};

/// A sample installation with the component started on it, and the stand-in service in this process. Made once: its
/// keys take a while.
struct Dealer {
    Dealer() { start(workstation); }

    QString queue_path() const { return native_path(join_path(installation.data_root(), table_paths::queue)); }

    /// A queue of `rows` finished rows and nothing else.
    void fill_queue(int rows) const
    {
        const Table queue = create_table_file(queue_path(), queue_layout);
        const DateTime sent{2024, 6, 1, 10, 0, 0};
        for (int row = 0; row < rows; ++row)
            queue.append({{"DT_ADD", sent},
                          {"Sluzba", "UCL"},
                          {"V_ID", row},
                          {"AddParam", location_payload(moved, sent.date())},
                          {"isOK", true},
                          {"dt_OK", sent},
                          {"Poradi", 1}});
        // On the disk, as a queue of yesterday's rows is: the hook's first synced write is not to flush them.
        ::sync();
    }

    // Free ports, not fixed ones: the tests and the services of other builds on this machine may hold any fixed pair.
    int port = free_port_pair();
    QTemporaryDir folder;
    Installation installation = Installation::create(folder.filePath("sample"), port);
    Service service{installation.pki_folder(), port, port + 1};
    SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}, Pace::fast};
    Desktop desktop{clock};
    User user;
    Dunel dunel{installation, desktop};
    Workstation workstation{dunel, Settings::load(installation.settings_file()), clock, desktop};
};

/// Never destroyed: its windows must not outlive the application, which ends before static objects do.
Dealer& dealer()
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one dealer of every benchmark here
    static auto* const made = new Dealer;
    return *made;
}

void location_hook(benchmark::State& state)
{
    Dealer& sample = dealer();
    sample.fill_queue(static_cast<int>(state.range(0)));
    zur_info* panel = host_panel(sample.workstation);
    // A few untimed, so that both queues are measured warm.
    for (int hook = 0; hook < 20; ++hook)
        panel->_after_change_location(moved);
    for (auto _ : state)
        panel->_after_change_location(moved);
    const Table queue = open_table(sample.queue_path());
    if (!queue.row(queue.count())["isOK"].logical())
        state.SkipWithError("the last row was not sent");
}
// Repeated, because the disk is still busy with the freshly written queue for a while; the best time counts.
BENCHMARK(location_hook)->Arg(0)->Arg(finished_rows)->Repetitions(3)->Unit(benchmark::kMillisecond);

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

void bare_post_and_two_synced_writes(benchmark::State& state)
{
    Dealer& sample = dealer();
    const Installation& installation = sample.installation;
    const Settings& settings = sample.workstation.settings;
    const QByteArray url = Endpoints::production(settings).HTTPServer.toUtf8();
    const QByteArray ca = QFile::encodeName(native_path(join_path(installation.pki_folder(), "ca.pem")));
    const QDir store{native_path(installation.certificate_store())};
    const QByteArray certificate = QFile::encodeName(store.filePath(store.entryList({"*.pem"}, QDir::Files).value(0)));
    const QByteArray body =
        location_request({settings, host_panel(sample.workstation)->identity(), sample.clock.now()}, location_update,
                         {"TMBJJ7NE8L0123456", 7001, "SVK", "", "1", Date{2024, 7, 2}})
            .text.toUtf8();
    const QTemporaryDir folder;
    const Table rows = create_table_file(folder.filePath("ZUR.DBF"), queue_layout);

    for (auto _ : state) {
        const int row = rows.append({{"Sluzba", "UCL"}, {"AddParam", QString::fromUtf8(body)}}, Durability::synced);
        CURL* curl = curl_easy_init();
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=UTF-8");
        headers = curl_slist_append(headers, "SOAPAction: \"\"");
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(curl, CURLOPT_SSLCERT, certificate.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{body.size()});
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
        const CURLcode result = curl_easy_perform(curl);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        if (result != CURLE_OK) {
            state.SkipWithError(curl_easy_strerror(result));
            break;
        }
        rows.update(row, {{"isOK", true}}, Durability::synced);
    }
}
BENCHMARK(bare_post_and_two_synced_writes)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

Targets targets()
{
    return {{
        {"one location hook against a bare POST and two synced writes", "location_hook/0",
         "bare_post_and_two_synced_writes", 5},
        {"with 200,000 finished rows in the queue", "location_hook/200000", "location_hook/0", 1.2},
    }};
}

} // namespace zur::bench
