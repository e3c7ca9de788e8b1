#include "platform/core/files.h"
#include "standin/user/simulated_clock.h"
#include "transport/archive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zur {
namespace {

// A text of over a million characters, as a large reply is: every bare declaration in it is widened, and each character
// has its one Windows-1250 byte, "?" for one that the code page lacks and for a surrogate pair.
TEST(Archive, WritesALargeTextWholeInWindows1250)
{
    const QTemporaryDir root;
    const standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    const Archive archive{root.path(), "GetCustomerSet", clock};
    const QString bare = R"(<?xml version="1.0"?>)";
    const QByteArray widened = R"(<?xml version="1.0"  encoding="Windows-1250"?>)";

    QString text = bare + "\n<customers>";
    QByteArray expected = widened + "\n<customers>";
    // 17 characters, so that over a million of them every place in a record comes at some multiple of 64K.
    for (int at = 0; at < 70'000; ++at) {
        text += QString::fromUtf8("Řeky čisté, 中 \U0001F697 ");
        expected += "\xD8"
                    "eky \xE8ist\xE9, ? ? ";
    }
    text += "</customers>" + bare + bare;
    expected += "</customers>" + widened + widened;
    archive.savearch(text, 'T');

    EXPECT_EQ(read_file(root.path() + "/GetCusSet/T_20240702083015.xml"), expected);
}

} // namespace
} // namespace zur
