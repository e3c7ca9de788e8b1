#pragma once

#include <QByteArray>
#include <QString>

namespace zur::standin {

/// How the servlet's inner document is packed into its envelope.
enum class Wrapping { escaped, escaped_twice, cdata };

/// What the stand-in service does with one request.
struct Response {
    enum class Delivery { send, hang, drop };

    int status = 200;
    QByteArray body;
    QByteArray content_type = "text/xml; charset=UTF-8";
    Delivery delivery = Delivery::send;
    /// Whether the service also acts on the request for which this response is scripted.
    bool processed = false;

    /// A servlet reply with this inner document, which need not be well-formed.
    static Response document(const QString& inner, Wrapping wrapping = Wrapping::escaped);
    /// A servlet reply whose `Zur:ROOT` holds this return code and then `records`, which is markup.
    static Response code(int value, const QString& message, const QString& records = {},
                         Wrapping wrapping = Wrapping::escaped);
    /// `code(0, "OK", records)`.
    static Response records(const QString& records, Wrapping wrapping = Wrapping::escaped);
    /// A SOAP service's reply with this markup in its body.
    static Response soap(const QString& content);
    /// A SOAP fault, with status 500.
    static Response fault(const QString& code, const QString& message);

    static Response raw(const QByteArray& body, int status = 200);
    static Response empty(int status = 200);
    /// The HTML page of a gateway in front of the service.
    static Response gateway_page(int status = 502);
    /// No answer until the client gives up or the service stops.
    static Response hang();
    /// The connection is closed without an answer.
    static Response dropped();

    /// This response, given after the service has stored what it was sent: `dropped().after_processing()` is a reply
    /// that got lost on its way.
    Response after_processing() const;
};

} // namespace zur::standin
