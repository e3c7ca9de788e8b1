#pragma once

// The opening that every parse method shares: from the reply text to a document that the operation reads, or to the
// failure that ends the call.

#include "platform/xml/document.h"
#include "transport/replies/reply.h"

#include <optional>

namespace zur {

/// Where operations differ in opening their replies.
struct Preamble {
    /// The element without which a reply is not readable, by the name it bears: `Zur:ROOT` for the servlet, the
    /// response element for a SOAP service.
    QString root = "Zur:ROOT";
    /// The reply text as received is archived as kind 'O' before anything else.
    bool archive_received = false;
    /// The parsed document is archived as kind 'T' before the root test, so that a fault is kept in both forms.
    bool archive_parsed_early = false;
    /// A text that still does not parse is read once more with every "&" as "+", the last resort for values that
    /// hold a bare "&".
    bool ampersand_as_plus = false;
    /// The prefixes "ns1:" to "ns4:" are removed before the text is parsed, so that elements are found by their bare
    /// names.
    bool strip_ns_prefixes = false;
    /// A return code 0 read from a reply that cannot be read completes the call. Only an operation that needs no more
    /// than the code may take it so; for every other one it is a failure.
    bool salvaged_success_counts = false;
};

/// The servlet's replies. Nothing when the preamble has ended the call: no reply text, or a reply without its root,
/// after which either a return code read from the raw text stands or the call has failed. Otherwise the document,
/// with the first `Zur:ReturnCode` in the result pair.
std::optional<XmlDocument> open_reply(Reply& reply, const Preamble& preamble = {});

/// The document of a servlet reply that holds both its root and a return code, whatever the code says: the replies
/// whose records are read.
std::optional<XmlDocument> open_records(Reply& reply, const Preamble& preamble = {});

/// A SOAP service's reply, which carries no return code.
struct SoapReply {
    /// Nothing when there was no text, or it did not parse.
    std::optional<XmlDocument> document;
    /// Whether the document holds the response element; the operation's fault rule applies when it does not.
    bool has_response = false;
    /// What was parsed, or was to be.
    QString text;
};

SoapReply open_soap_reply(Reply& reply, const Preamble& preamble);

/// For a reply that cannot be read: archives it as received, as kind 'E', and takes the result pair from the raw
/// text of its first `Zur:ReturnCode`, if it has one. Nothing happens for an empty text.
void err_not_xml(Reply& reply, const QString& text);
/// The end of a reply that cannot be read, or lacks its root: `err_not_xml`, then `servererror`. A return code 0 read
/// from the raw text is dropped first, unless the preamble lets it count.
void reject_reply(Reply& reply, const QString& text, const XmlDocument* document, const Preamble& preamble);
/// While the result pair is empty, the call fails with -95 and the SOAP fault that `document` holds, if any.
void servererror(Reply& reply, const XmlDocument* document);

/// `_additemcoll`: lists a result table in `UsedCursor`, once.
void _additemcoll(Reply& reply, const QString& name);

} // namespace zur
