#pragma once

#include "standin/service/received.h"
#include "standin/service/response.h"

#include <functional>
#include <memory>

namespace zur::standin {

/// One HTTPS port on the loopback address, open to clients with a certificate of the installation's authority.
class Listener {
public:
    /// Runs on the listener's threads, and gets the path, headers, certificate and body of a POST.
    using Handler = std::function<Response(Received)>;

    /// Takes the port, or a free one for 0, and keeps it while stopped. Raises an `Error` when it is busy.
    Listener(QString pki_folder, int port, Handler handler);
    ~Listener();

    int port() const;

    /// Raises an `Error` when the certificates cannot be used.
    void start();
    /// Refuses new connections, cuts those that hang and waits for the others.
    void stop();

private:
    class Reservation;
    class Server;

    QString pki_folder_;
    Handler handler_;
    std::unique_ptr<Reservation> reservation_;
    std::unique_ptr<Server> server_;
};

} // namespace zur::standin
