/*
 * Answers the requests of two listeners, one for each port, out of one shared memory. A listener
 * passes its request to the handler from handler_for, which stamps the port, reads the frame and
 * calls respond; there a scripted response comes first, then the hook, then the answer made with
 * the ledger. Scripts, hook, ledger and request list are shared with the listeners' threads, so
 * they are touched only under mutex_.
 */
#include "standin/service/service.h"

#include "standin/service/answers/answer.h"

#include <algorithm>

namespace zur::standin {

Service::Service(const QString& pki_folder, int production_port, int test_port)
    : production_{pki_folder, production_port, handler_for(Port::production)},
      test_{pki_folder, test_port, handler_for(Port::test)}
{
    start();
}

Service::~Service() = default;

void Service::stop()
{
    production_.stop();
    test_.stop();
}

void Service::start()
{
    production_.start();
    test_.start();
}

void Service::script(const QString& operation, Response response)
{
    const std::lock_guard lock{mutex_};
    script_.push_back({operation, std::move(response)});
}

void Service::script(Response response)
{
    // Takes no lock here: the other overload locks the mutex, which one thread cannot lock twice.
    script({}, std::move(response));
}

void Service::set_hook(Hook hook)
{
    const std::lock_guard lock{mutex_};
    hook_ = std::move(hook);
}

std::vector<Received> Service::received(const QString& operation) const
{
    const std::lock_guard lock{mutex_};
    std::vector<Received> requests;
    std::ranges::copy_if(received_, std::back_inserter(requests), [&](const Received& request) {
        return operation.isEmpty() || request.operation == operation;
    });
    return requests;
}

Received Service::last(const QString& operation) const
{
    const std::vector<Received> requests = received(operation);
    return requests.empty() ? Received{} : requests.back();
}

QStringList Service::operations() const
{
    QStringList names;
    for (const Received& request : received())
        names << request.operation;
    return names;
}

void Service::clear_received()
{
    const std::lock_guard lock{mutex_};
    received_.clear();
}

Listener::Handler Service::handler_for(Port port)
{
    return [this, port](Received request) {
        request.port = port;
        read_frame(request);
        return respond(request);
    };
}

Response Service::respond(const Received& request)
{
    const std::optional<Response> arranged = arranged_response(request);
    if (arranged && !arranged->processed)
        return *arranged;
    const std::lock_guard lock{mutex_};
    // value_or evaluates its argument in any case, so a processed response still has answer() run
    // on the ledger, and only then takes the place of its result.
    return arranged.value_or(answer(request, ledger_));
}

std::optional<Response> Service::arranged_response(const Received& request)
{
    std::unique_lock lock{mutex_};
    received_.push_back(request);
    const auto next = std::ranges::find_if(script_, [&](const Scripted& scripted) {
        return scripted.operation.isEmpty() || scripted.operation == request.operation;
    });
    if (next != script_.end()) {
        const Response response = next->response;
        script_.erase(next);
        return response;
    }
    const Hook hook = hook_;
    // Freed before the hook runs, because the hook may call received() or script(), which lock it
    // again. The copy stays valid if set_hook replaces the member meanwhile.
    lock.unlock();
    return hook ? hook(request) : std::nullopt;
}

} // namespace zur::standin
