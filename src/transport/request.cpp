/*
 * Builds the complete text of a request in one of two styles, from an operation's frame, the
 * caller's context and a callback that writes the payload. The servlet style writes a `Zur:ROOT`
 * document with its own declaration, then carries that document as text inside a SOAP envelope.
 * The SOAP style writes the operation's element straight into the envelope's body. In both, the
 * handles from `XmlWriter::open` set the nesting by their C++ scope, so the text is read only
 * after the block that holds them has ended.
 */
#include "transport/request.h"

#include "platform/xml/namespaces.h"

namespace zur {
namespace {

ServletFrame overridden(ServletFrame frame, const FrameOverrides& overrides)
{
    frame.packing = overrides.packing.value_or(frame.packing);
    frame.encoding = overrides.encoding.value_or(frame.encoding);
    // `version` and `count` are optional in the frame too, so the whole optional is chosen here.
    // An override can set them but cannot take away a value that the frame has.
    frame.version = overrides.version ? overrides.version : frame.version;
    frame.flags = overrides.flags.value_or(frame.flags);
    frame.count = overrides.count ? overrides.count : frame.count;
    return frame;
}

QString declaration(Encoding encoding)
{
    return QString{R"(<?xml version="1.0" encoding="%1" standalone="yes" ?>)"}.arg(
        encoding == Encoding::utf8 ? "UTF-8" : "Windows-1250");
}

XmlAttributes root_attributes(const ServletFrame& frame, const QString& zur_namespace, const QString& schema_address)
{
    // `xsi:schemaLocation` takes a pair, the namespace and the address of its schema, parted by a
    // blank.
    return XmlAttributes{}
        .add_filled("SchemaDate", frame.schema_date)
        .add("xmlns:xsi", namespaces::schema_instance)
        .add("xmlns:Zur", zur_namespace)
        .add("xsi:schemaLocation", zur_namespace + ' ' + schema_address);
}

XmlAttributes operation_attributes(const ServletFrame& frame, DateTime now)
{
    XmlAttributes attributes;
    // Without a version both attributes are left out, not written empty.
    if (frame.version)
        attributes.add("VersionMajor", frame.version->VersionMajor).add("VersionMinor", frame.version->VersionMinor);
    // Both values come from the same `now`, so they agree. The id counts from midnight and can
    // therefore recur on another day.
    return attributes.add("RequestID", now.seconds_since_midnight()).add("TimeStamp", iso(now));
}

void write_identity(XmlWriter& xml, const Identity& identity)
{
    const auto header = xml.open("Zur:ClientHdr");
    xml.empty("Zur:Country", {{"Val", identity.Country}});
    xml.empty("Zur:BID", {{"Val", identity.BID}});
    xml.empty("Zur:OrgId", {{"Val", identity.OrgId}});
    xml.empty("Zur:ClientId", {{"Val", identity.ClientId}});
    xml.empty("Zur:Language", {{"Val", identity.Language}});
}

void write_flags(XmlWriter& xml, SearchFlags flags)
{
    const auto write = [&](const char* name, bool on) { xml.empty(name, {{"Val", on ? "true" : "false"}}); };
    const auto all = xml.open("Zur:FAttr");
    write("Zur:PartKey", flags.PartKey);
    write("Zur:CSens", flags.CSens);
    write("Zur:AMatch", flags.AMatch);
}

void write_data(XmlWriter& xml, const ServletFrame& frame, const WriteData& data)
{
    // The argument of `add_if` is evaluated even when the condition is false, hence the fallback
    // of 0. A count that was really given as 0 is still written.
    const auto count = XmlAttributes{}.add_if(frame.count.has_value(), "Count", frame.count.value_or(0));
    // An empty `std::function` tests false; calling it would throw `std::bad_function_call`.
    if (!data)
        return xml.empty("Zur:InData", count);
    const auto in_data = xml.open("Zur:InData", count);
    data(xml);
}

QString servlet_envelope(const QString& document, Packing packing, const std::optional<QString>& comment)
{
    XmlWriter xml;
    {
        const auto envelope = xml.open("soapenv:Envelope", {{"xmlns:soapenv", namespaces::soap_envelope},
                                                            {"xmlns:soapenc", namespaces::soap_encoding},
                                                            {"xmlns:xsd", namespaces::schema},
                                                            {"xmlns:xsi", namespaces::schema_instance}});
        const auto body = xml.open("soapenv:Body");
        const auto service = xml.open("doService");
        if (comment)
            xml.comment(*comment);
        // The document brings its own XML declaration, which may not stand as markup inside
        // another document, so both packings carry it as the text of `aStream`.
        if (packing == Packing::cdata)
            xml.cdata("aStream", document);
        else
            xml.element("aStream", document);
    }
    return xml.text();
}

XmlAttributes soap_namespaces(const SoapFrame& frame, const QString& envelope_prefix, const Settings& settings)
{
    const QString xmlns = "xmlns:";
    const XmlAttributes common{{xmlns + frame.common_prefix, settings.ns_common}};
    // `uri` is a pointer to a member of `Settings`: the frame names which setting holds its
    // namespace, and the value is looked up here.
    const XmlAttributes service{{xmlns + frame.prefix, settings.*frame.uri}};
    XmlAttributes all{{xmlns + envelope_prefix, namespaces::soap_envelope}};
    if (!frame.rpc_encoded)
        return all.add(common).add(service);
    all.add("xmlns:xsi", namespaces::schema_instance_1999).add("xmlns:xsd", namespaces::schema_1999);
    return all.add(service).add(common);
}

void write_client(XmlWriter& xml, const SoapFrame& frame, const RequestContext& context)
{
    const auto client = xml.open(frame.common_prefix + QString{":Client"});
    xml.element("RequestId", context.now.seconds_since_midnight());
    // The rpc-encoded header carries neither OrgId nor Country.
    if (!frame.rpc_encoded) {
        xml.element("OrgId", context.identity.OrgId);
        xml.element("Country", context.identity.Country);
    }
    xml.element("ClientId", context.identity.ClientId);
    xml.element("Language", context.identity.Language);
}

void write_call(XmlWriter& xml, const SoapOperation& operation, const WriteData& data)
{
    const SoapFrame& frame = operation.frame;
    const QString name = frame.prefix + QString{':'} + operation.name;
    // With prefix `p` and name `Op` the element is `p:OpRequest` when rpc-encoded and `p:Op`
    // otherwise. The `SOAP-ENV` prefix written here must match the one that `soap_request` chooses
    // for such frames.
    const auto call = frame.rpc_encoded
                          ? xml.open(name + "Request", {{"SOAP-ENV:encodingStyle", namespaces::soap_encoding}})
                          : xml.open(name);
    // Unlike `write_data`, this calls `data` without a test, so a SOAP request needs a callback
    // that is not empty.
    if (!frame.wrapper)
        return data(xml);
    const auto wrapper = xml.open(frame.wrapper);
    data(xml);
}

} // namespace

Request servlet_request(const RequestContext& context, const ServletOperation& operation, const WriteData& data,
                        const FrameOverrides& overrides)
{
    const ServletFrame frame = overridden(operation.frame, overrides);
    // Nothing is put between base and name, so the base must end with its own separator: `base/`
    // and `GetCarSet` give `base/GetCarSet-1.0.0.xsd`. A schema named by the frame replaces the
    // operation's name.
    const QString schema_address = overrides.schema_base.value_or(context.settings.schema_base) +
                                   (frame.schema ? frame.schema : operation.name) + "-1.0.0.xsd";
    XmlWriter xml{declaration(frame.encoding)};
    {
        const auto root = xml.open("Zur:ROOT", root_attributes(frame, context.settings.zur_namespace, schema_address));
        const auto call = xml.open(QString{"Zur:"} + operation.name, operation_attributes(frame, context.now));
        write_identity(xml, context.identity);
        write_flags(xml, frame.flags);
        write_data(xml, frame, data);
    }
    // The inner document is finished before it is wrapped. The third member, `service`, stays
    // empty, which marks a servlet request.
    return {operation.name, servlet_envelope(xml.text(), frame.packing, overrides.comment)};
}

Request soap_request(const RequestContext& context, const SoapOperation& operation, const WriteData& data)
{
    const QString soap = operation.frame.rpc_encoded ? "SOAP-ENV" : "soapenv";
    XmlWriter xml;
    {
        const auto envelope = xml.open(soap + ":Envelope", soap_namespaces(operation.frame, soap, context.settings));
        {
            // The inner block closes the header before the body is opened; without it the body
            // would be nested in the header.
            const auto header = xml.open(soap + ":Header");
            write_client(xml, operation.frame, context);
        }
        const auto body = xml.open(soap + ":Body");
        write_call(xml, operation, data);
    }
    return {operation.name, xml.text(), operation.service};
}

} // namespace zur
