/*
 * Checks how a customer's contacts are sorted into a fixed set of lines and how consents are put
 * into words, colours and stamps. Both work on plain values, so the tests need no host, service or
 * window.
 */
#include "customer/consents.h"
#include "customer/contact_slots.h"

#include <gmock/gmock.h>

namespace zur {

// GoogleTest finds this through the namespace of ContactValue, so it must stay in zur and outside
// the unnamed namespace below.
void PrintTo(const ContactValue& value, std::ostream* out)
{
    *out << '"' << value.value.toStdString() << "\" of " << value.zs_ID;
}

namespace {

using enum ContactLine;
namespace types = contact_types;

// Marks a contact as the person's own; the entries with 0 belong to the company, which sends a
// mobile to the firm lines.
constexpr int personal = 1;

TEST(ContactSlots, EachContactFillsTheFirstFreeLineOfItsRule)
{
    const ContactSlots slots{{
                                 {1, types::mobile, personal, "602 111 111"},
                                 {2, types::mobile, personal, "602 222 222"},
                                 {3, types::mobile, personal, "602 333 333"}, // both mobile lines are full
                                 {4, types::mobile, 0, "+420 777-444/444"},   // a company mobile is a firm phone
                                 {5, types::phone, personal, "547 55 55 55 (doma)"},
                                 {6, types::fax, personal, "547.666.666"},
                                 {7, types::fax, 0, "547 777 777"}, // one fax line
                                 {8, types::email, 0, "bez zavináče"},
                                 {9, types::email, 0, " jitka, reznickova@posta.example"},
                                 {10, 99, 0, "unknown"},
                             },
                             EmailCleaning::shown};
    // Phones lose blanks, letters, dots, hyphens and slashes but keep the plus and brackets, so
    // "547 55 55 55 (doma)" becomes "547555555()". Contact 8 has no @ and is passed over, leaving
    // the email line to contact 9.
    const std::vector<std::pair<ContactLine, ContactValue>> expected{
        {mobile1, {"602111111", 1}},          {mobile2, {"602222222", 2}},
        {firm1, {"+420777444444", 4}},        {firm2, {}},
        {private1, {"547555555()", 5}},       {private2, {}},
        {ContactLine::fax, {"547666666", 6}}, {ContactLine::email, {"jitkareznickova@posta.example", 9}},
    };
    for (const auto& [line, value] : expected)
        EXPECT_EQ(slots[line], value) << kind_of(line).attribute.toStdString();
}

// The stricter cleaning also drops the semicolon and brackets, while accented letters remain.
TEST(ContactSlots, TheRequestCleansTheEmailToItsCharacters)
{
    const ContactSlots sent{{{1, types::email, 0, "j.r-x_y@posta.example; (práce)"}}, EmailCleaning::sent};
    EXPECT_EQ(sent[ContactLine::email].value, "j.r-x_y@posta.examplepráce");
}

TEST(Consents, LinesShowStateOriginAndStamp)
{
    const DateTime now{2024, 7, 2, 8, 30, 15};
    HostConsents host;
    // The origin -99 marks a consent that came from ZUR. Its stamp is complete and is reformatted;
    // "2024" in the next one is too short, so the current time takes its place.
    host.consents[0] = Consent{2, -99, "20240115101112"};
    host.consents[1] = Consent{1, 3, "2024"};
    host.Agreement_count = 2;
    const auto lines = host_consent_lines(host, now);
    EXPECT_EQ(lines[0],
              (ConsentLine{"Poskytovat", consent_colours::granted, "2024-01-15T10:11:12", ConsentOrigin::zur}));
    EXPECT_EQ(lines[1],
              (ConsentLine{"Neposkytovat", consent_colours::refused, "2024-07-02T08:30:15", ConsentOrigin::host}));

    // With one present the other row stays empty; with none both read "...Neurčeno".
    HostConsents one;
    one.consents[1] = Consent{2, 0, ""};
    one.Agreement_count = 1;
    EXPECT_EQ(host_consent_lines(one, now)[0], ConsentLine{});
    EXPECT_EQ(host_consent_lines(HostConsents{}, now)[1].status, "...Neurčeno");
    EXPECT_EQ(zur_consent_lines(ZurConsents{})[0].status, "...Neurčeno");
}

} // namespace
} // namespace zur
