#pragma once

// The business-case senders: one sender for the fourteen codes of business cases, driven by a table that says for
// each code what builds its case, what the queue row keeps of it, which open rows hold it back, which window sends it
// and which answers count as success.
//
// An attempt on a row, by the code's flow:
//
//   1. Only on interface version 2, for used cars and rentals: elsewhere the row is done unsent.
//   2. While the row has no payload: the builder describes the case, the payload is made of it and stored in the row
//      with the case's car and customer, and an earlier open row of the same case holds the attempt back.
//   3. The window sends the payload; its answer closes the row or counts a failed attempt.

#include "businesscase/case_windows.h"

#include <QString>

#include <vector>

namespace zur {

class PanelBase;

/// How one business-case code is sent.
struct CaseFlow {
    /// What describes the case on the first attempt.
    enum class Source {
        host_order,          ///< the brand module's `fep_zur_016_2._get_order_object`
        host_order_id,       ///< its `_get_order_id`
        host_order_v1,       ///< `fep_zur_016._get_order_object`
        host_invoice_v1,     ///< `reportdoc._get_invoice_data` with the document id
        host_credit_note_v1, ///< `reportdoc._get_creditnote_data`
        newcar_invoice,      ///< `reportdocibc2._get_invoice_data` with the order key
        newcar_credit_note,  ///< `reportdocibc2._get_creditnote_data`
        usedcar,             ///< `zib_zur2_016._get_usedcar_object` in the row's data folder
        rental,              ///< `zib_zur2_016._get_rentcar_object`
    };
    /// What the row keeps of the case.
    enum class Payload {
        serialised,         ///< the whole object, as the host's serialiser writes it
        deletion,           ///< what identifies the case for its deletion
        deletion_with_ids,  ///< the same with the ZUR car and customer ids
        parameter_record,   ///< the flat record of an insert of interface version 1
        parameter_deletion, ///< and of a deletion
    };
    /// Which earlier open rows of the code and its opposite hold a first attempt back.
    enum class Guard {
        same_document,          ///< of the same order key
        same_car_and_customer,  ///< of the same host car and customer
        opposite_same_document, ///< of the opposite code only and the same key: a repeated counter sale goes at once
    };

    QString code;
    /// The panel's name of the sender.
    QString sender;
    /// The deal kind that the window is told.
    QString TypeOrder;
    bool insert = true;
    Source source = Source::host_order;
    Payload payload = Payload::serialised;
    Guard guard = Guard::same_document;
    /// The text of -91, when the builder cannot be made.
    QString missing;
    /// Sent only by an establishment on interface version 2; done unsent elsewhere.
    bool only_version_2 = false;
    /// `DO` gets the document id rather than the order key.
    bool keyed_by_document = false;
    /// ZUR's -122 sends a location update for the car at once.
    bool location_after_refusal = false;
    /// A sale that made the buyer the car's holder queues the car's assignment.
    bool assigns_car = false;
    /// The window family that sends it.
    CaseWindow CaseWindows::*window = nullptr;
};

/// The fourteen codes.
const std::vector<CaseFlow>& case_flows();

/// The flow of `code` (trimmed); null for a code that is no business case.
const CaseFlow* find_flow(const QString& code);

/// Sends the business case of the context's row by the flow of its code. Raises when the code's window family is
/// empty.
void send_business_case(PanelBase& panel);

} // namespace zur
