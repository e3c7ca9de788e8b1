#pragma once

// What the files of this folder share. Each holds a family of operations together with its sample records.

#include "standin/service/ledger.h"
#include "standin/service/received.h"
#include "standin/service/response.h"

namespace zur::standin {

/// A sound request that is being answered.
struct Call {
    const Received& request;
    /// The first element of `Zur:InData`, or the operation's element of a request to a SOAP service.
    const Node& data;
    Ledger& ledger;
};

struct Operation {
    QString name;
    Response (*answer)(const Call&);
    /// The SOAP service that offers it; empty for the servlet.
    QString service;
};

/// What is stored: customers, cars, assignments, locations and business cases.
std::vector<Operation> storing_operations();
std::vector<Operation> customer_look_ups();
/// Cars, their prices and descriptions, configurations and prepaid service.
std::vector<Operation> car_look_ups();
/// Service packets, code books, dealers and the version.
std::vector<Operation> reference_look_ups();
/// Fleet contracts, offers, commissions and cars on the road.
std::vector<Operation> fleet_operations();

/// `markup` with each "{Name}" replaced by that attribute of `values`, escaped.
QString filled(QString markup, const Node& values);
/// The markup of a list of `element`s, numbered from 0, each with the attributes and children of its record.
QString listed(const QString& element, std::vector<Node> records);

/// A customer's surname, or a firm's name.
QString name_of(const Node& customer);
/// Whether a stored text meets a search criterion under the request's search flags.
bool matches(const QString& stored, const QString& wanted, const Received& request);

/// The attributes of each sample car, with a `Number` from 0 and those of its order and the customer it is for.
std::vector<Node> sample_orders(const Ledger& ledger);

Response car_not_found();

} // namespace zur::standin
