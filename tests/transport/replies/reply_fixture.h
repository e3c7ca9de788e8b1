#pragma once

// A reply as the senders leave it for a parse method, made from the inner document that ZUR would send.

#include "platform/tables/workspace.h"
#include "tests/support/printing.h"
#include "transport/replies/parse_methods.h"
#include "transport/senders.h"

#include <gmock/gmock.h>

namespace zur {

/// How ZUR's servlet packs its document into the envelope of its answer.
enum class Packed { escaped_once, escaped_twice, cdata };

class ReplyTest : public testing::Test {
protected:
    /// The whole body of an answer, which the sender parses and writes out again.
    void answer(const QByteArray& body) { receive({200, "text/xml", body}, reply); }

    /// A servlet answer around `inner`.
    void answer(const QString& inner, Packed packed)
    {
        QString content = inner;
        const auto escape = [](QString text) {
            return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
        };
        if (packed == Packed::cdata)
            content = "<![CDATA[" + inner + "]]>";
        else
            content = packed == Packed::escaped_once ? escape(inner) : escape(escape(inner));
        answer(R"(<?xml version="1.0" encoding="UTF-8"?>)"
               R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)"
               "<doServiceResponse><doServiceReturn>" +
               content.toUtf8() + "</doServiceReturn></doServiceResponse></soapenv:Body></soapenv:Envelope>");
    }

    /// A servlet document with a return code around `records`.
    static QString zur_document(const QString& records, const QString& code = R"(Val="0" Msg="OK")")
    {
        return R"(<?xml version="1.0" encoding="UTF-8"?><Zur:ROOT xmlns:Zur="urn:zur"><Zur:ReturnCode )" + code + "/>" +
               records + "</Zur:ROOT>";
    }

    Table table(const QString& name) const { return workspace.table(name); }

    /// The values of one field in every visible row, as texts.
    std::vector<QString> column(const QString& name, const QString& field) const
    {
        std::vector<QString> values;
        for (const TableRow& row : table(name).rows())
            values.push_back(row[field].text());
        return values;
    }

    /// The kinds of the archive files in the order of their writing.
    std::string archived() const
    {
        std::string kinds;
        for (const auto& [kind, text] : archive)
            kinds += kind;
        return kinds;
    }
    QString archived(char kind) const
    {
        for (const auto& [stored, text] : archive)
            if (stored == kind)
                return text;
        return {};
    }

    Workspace workspace;
    std::vector<std::pair<char, QString>> archive;
    Reply reply{workspace, [this](const QString& text, char kind) { archive.emplace_back(kind, text); }};
};

} // namespace zur
