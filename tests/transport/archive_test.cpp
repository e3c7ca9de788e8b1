#include "platform/core/files.h"
#include "platform/xml/document.h"
#include "standin/user/simulated_clock.h"
#include "transport/archive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zur {
namespace {

/// One operation's folder of the archive, at a moment that names every file.
class ArchiveFolder : public ::testing::Test {
protected:
    QByteArray file(const QString& name) const { return read_file(root.path() + "/GetCusSet/" + name); }

    const QTemporaryDir root;
    const standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    const Archive archive{root.path(), "GetCustomerSet", clock};
    const QString bare = R"(<?xml version="1.0"?>)";
    const QByteArray widened = R"(<?xml version="1.0"  encoding="Windows-1250"?>)";
};

// A text of over a million characters, as a large reply is: every bare declaration in it is widened, and each character
// has its one Windows-1250 byte, "?" for one that the code page lacks and for a surrogate pair.
TEST_F(ArchiveFolder, WritesALargeTextWholeInWindows1250)
{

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

    EXPECT_EQ(file("T_20240702083015.xml"), expected);
}

// A text is written a piece of 64K characters at a time: a declaration that two pieces share is widened all the same,
// and so is each of two that follow each other across the end of a piece.
TEST_F(ArchiveFolder, WidensADeclarationThatTheEndOfAPieceCuts)
{
    constexpr qsizetype piece = qsizetype{64} * 1024;
    for (qsizetype before = 0; before <= 2 * bare.size(); ++before) {
        const QString filler{piece - before, u'x'};
        archive.savearch(filler + bare + bare + "<?xml", 'R');
        EXPECT_EQ(file("R_20240702083015.xml"), filler.toLatin1() + widened + widened + "<?xml") << before;
    }
}

// A document is written out a piece at a time, to the bytes of its whole text.
TEST_F(ArchiveFolder, WritesADocumentAsItsText)
{
    QString records;
    for (int number = 0; number < 20'000; ++number)
        records += QString{R"(<c n="%1" name="Dvořák &amp; syn &lt;a&gt;">Řeky &#x1F697; ]]&gt;</c>)"}.arg(number);
    const auto document = XmlDocument::parse(R"(<?xml version="1.0" encoding="UTF-8"?><r>)" + records + "</r>");
    ASSERT_TRUE(document);
    archive.savearch(document->to_text(), 'R');
    archive.savearch(*document, 'T');
    const QByteArray written = file("T_20240702083015.xml");
    EXPECT_GT(written.size(), 10 * XmlDocument::reading_piece);
    EXPECT_EQ(written, file("R_20240702083015.xml"));
    EXPECT_TRUE(written.startsWith(R"(<?xml version="1.0"  encoding="Windows-1250"?>)"));
}

} // namespace
} // namespace zur
