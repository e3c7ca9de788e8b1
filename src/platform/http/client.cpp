/*
 * Posts one request with libcurl and blocks until the reply is complete or a stage runs out of
 * time. `HttpClient::post` builds an `Exchange`, whose constructor sets all options, narrows the
 * trusted authorities if a file is named, and then calls `run`. There the multi interface moves
 * the transfer on in small steps, and between steps the stage is worked out afresh from libcurl's
 * own counters. Errors of either libcurl interface end in an `Error` through the two `check`
 * overloads.
 */
#include "platform/http/client.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/http/failures.h"

#include <QDeadlineTimer>
#include <QFile>

#include <curl/curl.h>

#include <array>
#include <memory>

namespace zur {
namespace {

// Pairs a limit with the failure to report when it passes. The limit is a pointer to member, so
// these constants serve the timeouts of any request. `run` tells stages apart by address, so each
// must remain a single object.
struct Stage {
    Duration HttpTimeouts::*limit;
    HttpFailure overdue;
};

// A name that is not resolved in time is as good as unknown.
constexpr Stage resolving{&HttpTimeouts::resolve, HttpFailure::unresolved};
constexpr Stage connecting{&HttpTimeouts::connect, HttpFailure::connect_overdue};
constexpr Stage sending{&HttpTimeouts::send, HttpFailure::send_overdue};
constexpr Stage receiving{&HttpTimeouts::receive, HttpFailure::receive_overdue};

// libcurl's write callback; its second argument, the item size, is always 1. Returning 0 for a
// block that holds bytes makes libcurl end the transfer with a write error, so no exception has to
// pass through C code.
size_t collect(char* bytes, size_t, size_t count, void* body)
{
    const auto append = [&] { static_cast<QByteArray*>(body)->append(bytes, static_cast<qsizetype>(count)); };
    return guarded(append) ? 0 : count;
}

/// One post. It drives the transfer itself, because the library has no limit for each single stage.
class Exchange {
public:
    // The request must outlive the exchange: it is held by reference, and libcurl keeps only a
    // pointer to the body. The other strings may be temporaries, because libcurl copies them.
    explicit Exchange(const HttpRequest& request) : request_{request}
    {
        if (!easy_ || !multi_)
            throw Error{errors::http_client_missing, HttpClient::component};
        set(CURLOPT_ERRORBUFFER, description_.data());
        set(CURLOPT_URL, request.url.toUtf8().constData());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_PROXY, "");
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        // Otherwise giving up on a name would wait for the resolver after all.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{request.body.size()});
        set(CURLOPT_POSTFIELDS, request.body.constData());
        set(CURLOPT_WRITEFUNCTION, collect);
        set(CURLOPT_WRITEDATA, &reply_.body);
        set_headers();
        if (!request.certificate_file.isEmpty()) {
            set_file(CURLOPT_SSLCERT, request.certificate_file);
            // Otherwise a locked key would ask for its password on the terminal.
            set(CURLOPT_KEYPASSWD, "");
        }
    }
    // The easy handle must leave the multi handle before either is cleaned up. If `trust_only`
    // throws, it was not yet added, and removing it does nothing.
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    void trust_only(const QString& ca_file)
    {
        // Clearing CURLOPT_CAPATH matters as much as naming the file, since a default folder of
        // authorities would otherwise count as well.
        set_file(CURLOPT_CAINFO, ca_file);
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    HttpReply run()
    {
        check(curl_multi_add_handle(multi_.get(), easy_.get()));
        const Stage* timed = nullptr;
        QDeadlineTimer deadline;
        while (advance()) {
            // The clock restarts only when the stage changes. With the default limits, a name
            // resolved after 4 s still leaves the full 5 s to connect. `timed` starts as null, so
            // the first pass sets the deadline before it is tested.
            if (const Stage* now = &stage(); std::exchange(timed, now) != now)
                deadline.setRemainingTime(request_.timeouts.*now->limit);
            if (deadline.hasExpired())
                throw Error{errors::http_failure, describe(timed->overdue)};
            // Sleeps until the sockets have something to do, but no longer than the stage has
            // left.
            check(curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(deadline.remainingTime()), nullptr));
        }
        int left = 0;
        // With a single transfer, the one message waiting here holds its result. A failure throws
        // before the reply is filled in.
        check(curl_multi_info_read(multi_.get(), &left)->data.result);
        reply_.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
        reply_.content_type = QString::fromLatin1(info<const char*>(CURLINFO_CONTENT_TYPE));
        return std::move(reply_);
    }

private:
    template <typename Setting>
    void set(CURLoption option, Setting setting)
    {
        check(curl_easy_setopt(easy_.get(), option, setting));
    }

    void set_file(CURLoption option, const QString& path)
    {
        set(option, QFile::encodeName(native_path(path)).constData());
    }

    template <typename Answer>
    Answer info(CURLINFO what) const
    {
        // Starts at zero or null, so a missing content type becomes an empty text.
        Answer answer{};
        curl_easy_getinfo(easy_.get(), what, &answer);
        return answer;
    }

    void set_headers()
    {
        // A large body is sent at once, without waiting for the server's leave.
        headers_.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request_.headers)
            curl_slist_append(headers_.get(), (name + ": " + value).toUtf8().constData());
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    /// Does what can be done without waiting; false once the transfer has ended.
    bool advance()
    {
        int running = 0;
        check(curl_multi_perform(multi_.get(), &running));
        return running > 0;
    }

    const Stage& stage() const
    {
        // libcurl leaves these times at 0 until the step is done. The pretransfer time comes after
        // the TLS handshake, which therefore counts as connecting.
        if (info<curl_off_t>(CURLINFO_NAMELOOKUP_TIME_T) == 0)
            return resolving;
        if (info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) == 0)
            return connecting;
        // Of a 1000-byte body, 999 bytes sent is still sending and 1000 is receiving. An empty
        // body goes straight to receiving.
        return info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) < request_.body.size() ? sending : receiving;
    }

    void check(CURLcode code) const
    {
        if (code == CURLE_OK)
            return;
        // The buffer is not filled for every failure; an empty one gives way to the general text
        // for the code.
        const QString text = QString::fromUtf8(description_.front() ? description_.data() : curl_easy_strerror(code));
        throw Error{errors::http_failure, describe_transfer_failure(code, text)};
    }

    static void check(CURLMcode code)
    {
        if (code != CURLM_OK)
            // Not a failure of the transfer itself, so none that has a description.
            throw Error{errors::http_failure, describe_transfer_failure(CURLE_OK, curl_multi_strerror(code))};
    }

    // Members are destroyed from the last up, so both handles are gone before the header list and
    // the error buffer they point into.
    const HttpRequest& request_;
    HttpReply reply_;
    std::array<char, CURL_ERROR_SIZE> description_{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
};

} // namespace

HttpReply HttpClient::post(const HttpRequest& request) const
{
    Exchange exchange{request};
    if (!ca_file_.isEmpty())
        exchange.trust_only(ca_file_);
    return exchange.run();
}

} // namespace zur
