#pragma once

#include "standin/service/node.h"

#include <QByteArray>
#include <QMap>

namespace zur::standin {

enum class Port { production, test };

/// One request as the stand-in service got it.
struct Received {
    Port port = Port::production;
    QString path;
    /// By their names in small letters.
    QMap<QString, QString> headers;
    /// The common name of the client's certificate.
    QString certificate;
    QByteArray body;

    // What `read_frame` finds in the body.

    /// "GetCarDetail"; empty when the body names none.
    QString operation;
    /// The text of a servlet request's `aStream`; empty for a SOAP service.
    QString inner;
    /// The inner document, or the envelope of a request to a SOAP service.
    Node document;
    /// Why the request is rejected; empty for a sound one.
    QString flaw;

    /// The SOAP service that the path ends in, such as "ZURCarService"; empty for the servlet.
    QString service() const { return path.endsWith("Service") ? path.section('/', -1) : QString{}; }
    QString header(const QString& name) const { return headers.value(name.toLower()); }

    // Look-ups in `document`, by the first element of the name. What is missing reads as empty.

    bool has(const QString& element) const { return static_cast<bool>(document.first(element)); }
    QString attribute(const QString& element, const QString& name) const { return document.first(element)[name]; }
    QString text(const QString& element) const { return document.first(element).text; }
    std::vector<Node> all(const QString& element) const { return document.all(element); }
};

/// Reads the body, and checks that it is well-formed and has the frame that its path calls for.
void read_frame(Received& request);

} // namespace zur::standin
