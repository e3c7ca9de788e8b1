#pragma once

/// The namespaces of SOAP 1.1 and of XML Schema.
namespace zur::namespaces {

constexpr auto soap_envelope = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr auto soap_encoding = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr auto schema = "http://www.w3.org/2001/XMLSchema";
constexpr auto schema_instance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr auto schema_1999 = "http://www.w3.org/1999/XMLSchema";
constexpr auto schema_instance_1999 = "http://www.w3.org/1999/XMLSchema-instance";

} // namespace zur::namespaces
