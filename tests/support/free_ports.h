#pragma once

// Ports for the services that a test starts, so that suites running side by side never meet on one.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zur {

/// The first of two neighbouring loopback ports that nothing listens on now. 0 when none was found.
inline int free_port_pair()
{
    const auto can_bind = [](int port) {
        const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const bool bound = bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(socket_);
        return bound;
    };
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // Bound to port 0, the socket is given a free port by the system.
        const bool given = bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                           getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        close(socket_);
        const int port = given ? ntohs(address.sin_port) : 0;
        if (port > 0 && port < 65534 && can_bind(port) && can_bind(port + 1))
            return port;
    }
    return 0;
}

} // namespace zur
