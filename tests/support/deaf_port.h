#pragma once

#include <QString>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

namespace zur {

/// A port that takes connections, and never reads from them or answers.
class DeafPort {
public:
    DeafPort()
    {
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        EXPECT_TRUE(bind(socket_, address, size) == 0 && listen(socket_, 8) == 0 &&
                    getsockname(socket_, address, &size) == 0);
    }
    ~DeafPort() { close(socket_); }

    QString url(const QString& scheme) const
    {
        return scheme + "://127.0.0.1:" + QString::number(ntohs(address_.sin_port));
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

} // namespace zur
