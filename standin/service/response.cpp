/*
 * Builds the replies that the service can give, including broken ones. A servlet reply is made
 * from the inside out: return code and records form a document, which is packed as text into a
 * SOAP envelope and becomes the raw body. Hanging and dropped replies carry just a delivery mode,
 * on which the listener acts.
 */
#include "standin/service/response.h"

#include "standin/service/node.h"

namespace zur::standin {
namespace {

QString escaped(QString text)
{
    // The ampersand goes first; otherwise the "&" of a fresh "&lt;" would be escaped again.
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString wrapped(const QString& inner, Wrapping wrapping)
{
    // The text goes in unchanged, so it must not contain "]]>", which would end the section.
    if (wrapping == Wrapping::cdata)
        return "<![CDATA[" + inner + "]]>";
    // "<a>" becomes "&lt;a&gt;", or "&amp;lt;a&amp;gt;" when escaped twice; a client's parser
    // takes off one layer.
    return escaped(wrapping == Wrapping::escaped_twice ? escaped(inner) : inner);
}

} // namespace

Response Response::document(const QString& inner, Wrapping wrapping)
{
    return soap("<doServiceResponse><doServiceReturn>" + wrapped(inner, wrapping) +
                "</doServiceReturn></doServiceResponse>");
}

Response Response::code(int value, const QString& message, const QString& records, Wrapping wrapping)
{
    // Node escapes the message, while the records are inserted as they are. They may use the Zur
    // prefix, which the root declares.
    const Node return_code{"Zur:ReturnCode", {{"Val", QString::number(value)}, {"Msg", message}}};
    return document(R"(<?xml version="1.0" encoding="UTF-8"?><Zur:ROOT xmlns:Zur="http://zur.ferok.example/zur">)" +
                        return_code.to_xml() + records + "</Zur:ROOT>",
                    wrapping);
}

Response Response::records(const QString& records, Wrapping wrapping)
{
    return code(0, "OK", records, wrapping);
}

Response Response::soap(const QString& content)
{
    return raw(R"(<?xml version="1.0" encoding="UTF-8"?>)"
               R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)" +
               content.toUtf8() + "</soapenv:Body></soapenv:Envelope>");
}

Response Response::fault(const QString& code, const QString& message)
{
    const Node fault{.name = "soapenv:Fault",
                     .children = {{.name = "faultcode", .text = code}, {.name = "faultstring", .text = message}}};
    // soap gives status 200, so its body is wrapped anew with 500.
    return raw(soap(fault.to_xml()).body, 500);
}

Response Response::raw(const QByteArray& body, int status)
{
    return {.status = status, .body = body};
}

Response Response::empty(int status)
{
    return {.status = status};
}

Response Response::gateway_page(int status)
{
    // The unclosed meta tag keeps this from being well-formed XML, so a client cannot parse it as
    // an envelope.
    return {.status = status,
            .body = "<!DOCTYPE html>\n<html><head><meta charset=utf-8><title>Gateway</title></head>\n"
                    "<body><h1>The service cannot be reached</h1><hr></body></html>\n",
            .content_type = "text/html"};
}

Response Response::hang()
{
    return {.delivery = Delivery::hang};
}

Response Response::dropped()
{
    return {.delivery = Delivery::drop};
}

Response Response::after_processing() const
{
    // Works on a copy; the response it is called on keeps its flag.
    Response response = *this;
    response.processed = true;
    return response;
}

} // namespace zur::standin
