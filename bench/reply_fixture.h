#pragma once

// A large reply of customers, as ZUR's servlet sends it, and the whole road from its bytes to filled tables.

#include "platform/core/clock.h"
#include "platform/tables/workspace.h"
#include "transport/archive.h"
#include "transport/replies/parse_methods.h"
#include "transport/senders.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace zur::bench {

/// The inner document: one `Zur:CustomerSet` of about 280 characters for each customer. It is made in room that
/// holds it, and never copied whole.
inline QString customer_document(int customers)
{
    QString document = R"(<?xml version="1.0" encoding="UTF-8"?><Zur:ROOT xmlns:Zur="urn:zur">)"
                       R"(<Zur:ReturnCode Val="0" Msg="OK"/>)";
    document.reserve(document.size() + qsizetype{customers} * 300 + 16);
    for (int number = 0; number < customers; ++number) {
        document += QString{R"(<Zur:CustomerSet Number="%1" CustId="%2" FirstName="Jaroslav" LastName="Dvořák" )"
                            R"(BirthDay="1971-04-%3" FirmName="Autodíly Dvořák &amp; syn" FirmICO="%4" )"
                            R"(FirmDIC="CZ%4" Street="Náměstí Míru" HouseNr="%5" City="České Budějovice" )"
                            R"(ZipCode="370 01" Agreement="1" CustomerTyp="2"/>)"}
                        .arg(number)
                        .arg(100000 + number)
                        .arg(1 + number % 28, 2, 10, QChar{'0'})
                        .arg(25000000 + number)
                        .arg(number % 300);
    }
    document += "</Zur:ROOT>";
    return document;
}

/// The body of the answer: the document escaped once inside the envelope. It is escaped and encoded a piece at a time,
/// so that making it holds the document no more than once besides.
inline QByteArray servlet_answer(const QString& inner)
{
    QByteArray body = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)"
                      "<doServiceResponse><doServiceReturn>";
    constexpr qsizetype piece = qsizetype{64} * 1024;
    for (qsizetype at = 0, end = 0; at < inner.size(); at = end) {
        end = std::min(at + piece, inner.size());
        if (end < inner.size() && inner[end - 1].isHighSurrogate())
            ++end;
        body += inner.sliced(at, end - at).toHtmlEscaped().toUtf8();
    }
    return body + "</doServiceReturn></doServiceResponse></soapenv:Body></soapenv:Envelope>";
}

/// From the bytes of an answer to the result tables and the archive files of its stages.
inline void read_customer_answer(benchmark::State& state, const QByteArray& body)
{
    const QTemporaryDir folder;
    SystemClock clock;
    const Archive archive{folder.path(), "GetCustomerSet", clock};
    for (auto _ : state) {
        Workspace workspace;
        Reply reply{workspace, StageStore{archive}};
        receive({200, "text/xml", body}, reply);
        getcustomerset(reply);
        if (workspace.table("x_GetCustomerSet").count() == 0)
            state.SkipWithError("no customers were read");
    }
}

} // namespace zur::bench
