/*
 * Takes a request's body apart and notes the first flaw found. The path decides between two
 * frames: a servlet request carries a second document as text inside its envelope, a SOAP request
 * has its operation directly in the body. Path and body must be set beforehand; what was read
 * before a flaw stays in the request.
 */
#include "standin/service/received.h"

#include <QStringList>

namespace zur::standin {
namespace {

/// Each of these returns the flaw that it finds, if any.
QString lacking(const Node& node, const QStringList& elements)
{
    for (const QString& element : elements) {
        if (!node.first(element))
            return "The request lacks " + element;
    }
    return {};
}

QString read_servlet_frame(Received& request, const Node& body)
{
    // The parser has already undone escaping or CDATA. A missing element gives an empty text.
    request.inner = body.first("doService").first("aStream").text;
    const std::optional<Node> root = Node::parse(request.inner);
    if (!root)
        return "aStream holds no well-formed document";
    request.document = *root;
    if (root->name != "Zur:ROOT" || root->children.empty())
        return "The request lacks Zur:ROOT or its operation";
    request.operation = root->children.front().local_name();
    return lacking(*root, {"Zur:ClientHdr", "Zur:OrgId", "Zur:ClientId", "Zur:FAttr", "Zur:InData"});
}

QString read_soap_frame(Received& request, const Node& body)
{
    // read_envelope has made sure that there is a child.
    request.operation = body.children.front().local_name();
    // "GetCarDetailRequest" becomes "GetCarDetail"; a name without the ending stays whole.
    if (request.operation.endsWith("Request"))
        request.operation.chop(7);
    return lacking(request.document.first("Header"), {"Client", "RequestId", "ClientId"});
}

QString read_envelope(Received& request)
{
    const std::optional<Node> envelope = Node::parse(QString::fromUtf8(request.body));
    if (!envelope)
        return "The request is not well-formed";
    request.document = *envelope;
    // Refers to the local envelope, because read_servlet_frame replaces request.document. A
    // missing Body gives the empty node, which the next check rejects for having no children.
    const Node& body = envelope->first("Body");
    if (envelope->local_name() != "Envelope" || body.children.empty())
        return "The request is no SOAP envelope with a body";
    return request.service().isEmpty() ? read_servlet_frame(request, body) : read_soap_frame(request, body);
}

} // namespace

void read_frame(Received& request)
{
    request.flaw = read_envelope(request);
}

} // namespace zur::standin
