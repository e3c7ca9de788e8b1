#pragma once

#include "standin/service/ledger.h"
#include "standin/service/listener.h"
#include "standin/service/received.h"
#include "standin/service/response.h"

#include <QStringList>

#include <mutex>

namespace zur::standin {

/// A small ZUR over real HTTPS, on threads of its own. Left alone it answers every operation from what it has been
/// sent and from its sample data (samples.h); both ports share that memory. A request that is not well-formed or
/// lacks its frame gets a SOAP fault.
///
///     service.script("InsertUpdateCar", Response::code(-5, "Neplatný VIN"));
///     ...
///     EXPECT_EQ(service.last("InsertUpdateCar").attribute("Zur:Car", "VIN"), vin);
class Service {
public:
    /// Decides a response, or leaves it to the service by returning nothing. It runs on one of the service's threads
    /// while the client waits, and may call everything here but `start` and `stop`.
    using Hook = std::function<std::optional<Response>(const Received&)>;

    /// Listens at once, with ca.pem and server.pem of the folder; port 0 picks a free one. Raises an `Error` when a
    /// port is busy or the certificates cannot be used.
    explicit Service(const QString& pki_folder, int production_port = 0, int test_port = 0);
    ~Service();

    int production_port() const { return production_.port(); }
    int test_port() const { return test_.port(); }

    /// An outage: connections are refused until `start`. The ports and the memory stay.
    void stop();
    void start();

    /// Answers the next request for `operation` with `response`, once, without acting on it. Scripted responses queue
    /// up, and come before the hook.
    void script(const QString& operation, Response response);
    /// The same for the next request of any operation.
    void script(Response response);
    /// Replaces the hook; an empty one removes it.
    void set_hook(Hook hook);

    /// The requests so far, oldest first, rejected ones included: all of them, or those for one operation.
    std::vector<Received> received(const QString& operation = {}) const;
    /// The newest of them; an empty one when there is none.
    Received last(const QString& operation = {}) const;
    /// The operation of each request so far.
    QStringList operations() const;
    /// Forgets the requests, not what they stored.
    void clear_received();

private:
    struct Scripted {
        QString operation;
        Response response;
    };

    Listener::Handler handler_for(Port port);
    Response respond(const Received& request);
    std::optional<Response> arranged_response(const Received& request);

    mutable std::mutex mutex_;
    std::vector<Scripted> script_;
    Hook hook_;
    Ledger ledger_;
    std::vector<Received> received_;
    // Last, so that their threads end before anything that they use.
    Listener production_;
    Listener test_;
};

} // namespace zur::standin
