// How long a large reply takes from its bytes to filled tables, against one bare pass of a streaming reader over the
// document that it carries, and how much memory it needs.

#include "bench/ratios.h"
#include "bench/reply_fixture.h"

#include <QXmlStreamReader>

namespace zur::bench {
namespace {

constexpr int customers = 20'000;

void stream_pass(benchmark::State& state)
{
    const QString inner = customer_document(customers);
    for (auto _ : state) {
        QXmlStreamReader reader{inner};
        int elements = 0;
        while (!reader.atEnd())
            elements += reader.readNext() == QXmlStreamReader::StartElement;
        benchmark::DoNotOptimize(elements);
    }
}
BENCHMARK(stream_pass)->Unit(benchmark::kMillisecond);

void read_reply(benchmark::State& state)
{
    // The document is let go before the reading: only the answer's bytes are held. They are made at the first reading
    // only, so that the readings after it do not make them anew among what the readings before have left.
    static const QByteArray answer = servlet_answer(customer_document(customers));
    read_customer_answer(state, answer);
}
BENCHMARK(read_reply)->Unit(benchmark::kMillisecond);

} // namespace

Targets targets()
{
    return {{{"a reply of 20,000 customers against a bare reading of its document", "read_reply", "stream_pass", 5}},
            80};
}

} // namespace zur::bench
