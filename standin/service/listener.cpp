/*
 * Serves POST requests over HTTPS on one loopback port, to clients that show a certificate. A
 * reservation socket holds the port from construction to destruction, while the server beside it
 * comes and goes with start and stop. Each request is turned into a Received on a pool thread and
 * passed to the handler, whose Response decides whether the reply is sent, held back or cut off.
 */
#include "standin/service/listener.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

#include <httplib.h>
#include <poll.h>

#include <cstring>
#include <thread>

namespace zur::standin {
namespace {

// A hanging reply occupies its thread, so with four of them a fifth connection waits.
constexpr int threads_per_port = 4;

Error cannot_listen(int port)
{
    return {errors::invalid_argument, QString{"Cannot listen on port %1: %2"}.arg(port).arg(std::strerror(errno))};
}

/// In place of the library's default, under which two services could listen on one port.
void reuse_address(int socket)
{
    const int on = 1;
    // Reservation and server both need this option: the system then lets the second socket bind
    // the port, since the first does not listen.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

QString client_name(const SSL* connection)
{
    // OpenSSL lends these pointers, so nothing is freed here. The handshake has already insisted
    // on a certificate.
    const X509_NAME* subject = X509_get_subject_name(SSL_get0_peer_certificate(connection));
    const X509_NAME_ENTRY* name = X509_NAME_get_entry(subject, X509_NAME_get_index_by_NID(subject, NID_commonName, -1));
    if (!name)
        return {};
    const ASN1_STRING* text = X509_NAME_ENTRY_get_data(name);
    return QString::fromUtf8(reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), ASN1_STRING_length(text));
}

Received received_from(const httplib::Request& request)
{
    Received received{.path = QString::fromStdString(request.path),
                      .certificate = client_name(request.ssl),
                      .body = QByteArray::fromStdString(request.body)};
    // Small letters are what Received::header looks up. When a name occurs twice, the value
    // inserted last stays.
    for (const auto& [name, value] : request.headers)
        received.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    return received;
}

} // namespace

/// A socket that is bound and never listens. During an outage it refuses connections, and keeps the system from
/// handing the port to another process.
class Listener::Reservation {
public:
    explicit Reservation(int wanted)
    {
        reuse_address(socket_);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wanted), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // For port 0 the system picks a free one, and getsockname writes its number into the
        // address.
        if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0) {
            // Made before close, which may overwrite the errno that the message reads.
            const Error error = cannot_listen(wanted);
            // A constructor that throws gets no destructor call, so the socket is closed here.
            close(socket_);
            throw error;
        }
        port_ = ntohs(address.sin_port);
    }
    Reservation(const Reservation&) = delete;
    ~Reservation() { close(socket_); }

    int port() const { return port_; }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
};

/// Serves for as long as it exists.
class Listener::Server {
public:
    Server(const QString& pki_folder, int port, const Handler& handler)
        : https_{[&](SSL_CTX& context) { return load_certificates(&context, pki_folder); }}
    {
        if (!https_.is_valid())
            throw Error{errors::cannot_read_file, "Cannot use ca.pem and server.pem in " + native_path(pki_folder)};
        https_.new_task_queue = [] { return new httplib::ThreadPool{threads_per_port}; };
        https_.set_socket_options(reuse_address).set_tcp_nodelay(true);
        // An idle connection would hold up a stop.
        https_.set_keep_alive_max_count(1);
        https_.Post(".*", [this, handler](const httplib::Request& request, httplib::Response& reply) {
            deliver(handler(received_from(request)), SSL_get_fd(request.ssl), reply);
        });
        // Binding on the caller's thread lets a failure reach whoever called start.
        if (!https_.bind_to_port("127.0.0.1", port))
            throw cannot_listen(port);
        thread_ = std::jthread{[this] { https_.listen_after_bind(); }};
        // The library ignores a stop that comes before its loop runs.
        while (!https_.is_running())
            std::this_thread::sleep_for(std::chrono::microseconds{50});
    }

    ~Server()
    {
        // Set first, so that hanging replies give up their threads. After this body thread_ is
        // destroyed before the other members, and its join waits for the running requests.
        stopping_ = true;
        https_.stop();
    }

private:
    static bool load_certificates(SSL_CTX* context, const QString& pki_folder)
    {
        const QByteArray own = native_path(join_path(pki_folder, "server.pem")).toUtf8();
        const QByteArray authority = native_path(join_path(pki_folder, "ca.pem")).toUtf8();
        // Without the second flag a client that shows no certificate would be let in, and
        // client_name would have nothing to read.
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        // Nothing is resumed, so that every connection shows its certificate.
        SSL_CTX_set_num_tickets(context, 0);
        // The chain goes first, so that OpenSSL can check the key against it. Both come from
        // server.pem.
        return SSL_CTX_use_certificate_chain_file(context, own) == 1 &&
               SSL_CTX_use_PrivateKey_file(context, own, SSL_FILETYPE_PEM) == 1 &&
               SSL_CTX_load_verify_file(context, authority) == 1;
    }

    void deliver(const Response& response, int socket, httplib::Response& reply) const
    {
        reply.status = response.status;
        reply.set_content(response.body.toStdString(), response.content_type.toStdString());
        if (response.delivery == Response::Delivery::hang)
            wait_for_hang_up(socket);
        // The library writes its reply after this returns; on a socket that is shut down, nothing
        // of it reaches the client. Closing the descriptor is left to the library.
        if (response.delivery != Response::Delivery::send)
            shutdown(socket, SHUT_RDWR);
    }

    void wait_for_hang_up(int socket) const
    {
        pollfd client{.fd = socket, .events = POLLRDHUP};
        // Wakes every 10 ms to look at stopping_. A timeout (0) or an interrupted call (-1) goes
        // round again.
        while (!stopping_ && poll(&client, 1, 10) <= 0) {
        }
    }

    httplib::SSLServer https_;
    std::atomic<bool> stopping_ = false;
    std::jthread thread_;
};

Listener::Listener(QString pki_folder, int port, Handler handler)
    : pki_folder_{std::move(pki_folder)},
      handler_{std::move(handler)},
      reservation_{std::make_unique<Reservation>(port)}
{
}

// Defined here, where Reservation and Server are complete types, as unique_ptr needs them to be.
Listener::~Listener() = default;

int Listener::port() const
{
    return reservation_->port();
}

void Listener::start()
{
    // A second start changes nothing. port() is the reserved number, so a listener made with port
    // 0 keeps its port across restarts.
    if (!server_)
        server_ = std::make_unique<Server>(pki_folder_, port(), handler_);
}

void Listener::stop()
{
    // Blocks until the running handlers have returned, so a handler must not call it.
    server_.reset();
}

} // namespace zur::standin
