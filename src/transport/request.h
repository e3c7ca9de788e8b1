#pragma once

// The two frames around every request. A caller writes only its own data:
//
//     servlet_request(context, operations::GetCarSet, [&](XmlWriter& xml) { xml.empty("Zur:CarSet", {{"VIN", vin}});
//     });

#include "platform/core/dates.h"
#include "platform/xml/writer.h"
#include "transport/operations.h"
#include "workstation/connection.h"

#include <functional>

namespace zur {

/// A complete request, ready for `ask`.
struct Request {
    QString operation;
    /// The whole envelope.
    QString text;
    /// The SOAP service; empty for the servlet.
    QString service;
};

/// Who asks, and when: `{workstation.settings, identity, workstation.clock.now()}`.
struct RequestContext {
    const Settings& settings;
    Identity identity;
    DateTime now;
};

/// Where one caller departs from the operation's usual frame. What is not given stays as it is.
struct FrameOverrides {
    std::optional<Packing> packing;
    std::optional<Encoding> encoding;
    std::optional<Version> version;
    std::optional<SearchFlags> flags;
    std::optional<int> count;
    /// In place of the setting `schema_base`.
    std::optional<QString> schema_base;
    /// An XML comment in front of `aStream`, with the blanks that are to surround it.
    std::optional<QString> comment;
};

using WriteData = std::function<void(XmlWriter&)>;

/// `data` writes the content of `Zur:InData`; without it that element is empty.
Request servlet_request(const RequestContext& context, const ServletOperation& operation, const WriteData& data = {},
                        const FrameOverrides& overrides = {});

/// `data` writes the content of the operation's element, or of its `wrapper`.
Request soap_request(const RequestContext& context, const SoapOperation& operation, const WriteData& data);

} // namespace zur
